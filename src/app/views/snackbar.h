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

    explicit Snackbar(QWidget* parent);

    void showMessage(const QString& message);
    // The message on show; empty while hidden.
    QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QLabel* m_label;
    QTimer* m_timer;
};
