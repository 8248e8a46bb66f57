/*
 * Shows one message at a time over the bottom of the parent. showMessage() sets the text before it
 * measures, places and shows the bar, then starts the one-shot timer whose end hides it. An event
 * filter on the parent keeps the bar at the bottom edge when the parent is resized.
 */
#include "app/views/snackbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "app/core/app_theme.h"
#include "app/views/notice_colors.h"

namespace sarnel {

Snackbar::Snackbar(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Snackbar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(m_label);
    m_label->setWordWrap(true);
    QFont font = m_label->font();
    font.setPixelSize(14);
    m_label->setFont(font);
    m_timer->setSingleShot(true);
    m_timer->setInterval(displayMs);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    // The parent must not be null: the filter goes on it, and place() reads its size.
    parent->installEventFilter(this);
    hide();
}

void Snackbar::showMessage(const QString& message, NoticeKind kind) {
    m_kind = kind;
    m_label->setText(message);
    applyColors();
    place();
    show();
    raise();
    // Starting a running timer begins it again, so a second message also gets its full 4000 ms.
    m_timer->start();
}

QString Snackbar::message() const { return isHidden() ? QString() : m_label->text(); }

void Snackbar::place() {
    const QWidget* area = parentWidget();
    // The label wraps its words, so the height depends on the parent's width and the current text.
    const int height = heightForWidth(area->width());
    setGeometry(0, area->height() - height, area->width(), height);
}

void Snackbar::applyColors() {
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, snackbarColors(m_kind, themeOf(this).colorScheme).foreground);
    m_label->setPalette(palette);
    update();
}

void Snackbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), snackbarColors(m_kind, themeOf(this).colorScheme).background);
}

void Snackbar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyColors();
    QWidget::changeEvent(event);
}

void Snackbar::mousePressEvent(QMouseEvent*) { hide(); }

bool Snackbar::eventFilter(QObject* watched, QEvent* event) {
    // A hidden bar is left where it is, since showMessage() places it anew.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QWidget::eventFilter(watched, event);
}

}  // namespace sarnel
