#pragma once

#include <QWidget>

#include "app/models/notice_kind.h"

class QLabel;
class QTimer;

namespace sarnel {

// A floating message along the bottom edge of its parent, in its kind's
// colours (a failure in the theme's error colours, news in the inverse
// surface's), which follow a change of theme; it hides itself after a few
// seconds or when clicked.
class Snackbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int displayMs = 4000;

    explicit Snackbar(QWidget* parent);

    void showMessage(const QString& message, NoticeKind kind = NoticeKind::error);
    // The message on show; empty while hidden.
    QString message() const;
    NoticeKind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void applyColors();

    QLabel* m_label;
    NoticeKind m_kind = NoticeKind::error;
    QTimer* m_timer;
};

}  // namespace sarnel
