#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// A floating message along the bottom edge of its parent, on the theme's
// error colour; it hides itself after a few seconds or when clicked.
class Snackbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int displayMs = 4000;

    // A failure shows in the error colours, a plain notice in the inverse surface colours.
    enum class Kind { error, notice };

    explicit Snackbar(QWidget* parent);

    void showMessage(const QString& message, Kind kind = Kind::error);
    // The message on show; empty while hidden.
    QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QLabel* m_label;
    Kind m_kind = Kind::error;
    QTimer* m_timer;
};
