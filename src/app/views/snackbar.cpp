/*
 * Shows one message at a time in a bar laid over the bottom of its parent. showMessage() sets text
 * and colours, places and raises the bar and starts a timer that hides it, as a click does. An
 * event filter on the parent places the bar again when the parent is resized.
 */
#include "app/views/snackbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "app/core/app_theme.h"

Snackbar::Snackbar(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Snackbar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_label);
    m_label->setWordWrap(true);
    m_timer->setSingleShot(true);
    m_timer->setInterval(displayMs);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    // The parent is used at once, so it must not be null.
    parent->installEventFilter(this);
    hide();
}

void Snackbar::showMessage(const QString& message, Kind kind) {
    const ColorScheme& s = themeOf(this).colorScheme;
    m_kind = kind;
    m_label->setText(message);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, kind == Kind::error ? s.onError : s.onInverseSurface);
    m_label->setPalette(palette);
    QFont font = m_label->font();
    font.setPixelSize(14);
    m_label->setFont(font);
    // The height depends on the wrapped text and its font, so both are set before this.
    place();
    show();
    raise();
    // Starting a running timer begins its 4000 ms anew, so a second message gets its full time.
    m_timer->start();
}

QString Snackbar::message() const { return isHidden() ? QString() : m_label->text(); }

void Snackbar::place() {
    const QWidget* area = parentWidget();
    const int height = heightForWidth(area->width());
    setGeometry(0, area->height() - height, area->width(), height);
}

void Snackbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ColorScheme& s = themeOf(this).colorScheme;
    painter.fillRect(rect(), m_kind == Kind::error ? s.error : s.inverseSurface);
}

void Snackbar::mousePressEvent(QMouseEvent*) { hide(); }

bool Snackbar::eventFilter(QObject* watched, QEvent* event) {
    // A hidden bar can wait, since showMessage() places it before showing it.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QWidget::eventFilter(watched, event);
}
