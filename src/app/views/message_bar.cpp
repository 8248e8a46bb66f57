/*
 * Shows one message with its icon, text and action buttons. Being hidden is the state for no
 * message: dismissing only hides the bar, and the queries check for that before looking at what it
 * still holds. Buttons find their actions by index, so showMessage() replaces the buttons and the
 * action list together, then colours and shows the bar. Colours come from the theme each time a
 * message arrives or the palette changes.
 */
#include "app/views/message_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/material_icon.h"
#include "app/views/notice_colors.h"

namespace sarnel {

namespace {
constexpr int kIconSize = 20;
}  // namespace

MessageBar::MessageBar(QWidget* parent)
    : QWidget(parent),
      m_icon(new QLabel(this)),
      m_label(new QLabel(this)),
      m_buttons(new QHBoxLayout),
      m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("MessageBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 8, 6);
    row->setSpacing(8);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Must follow the interaction flags, because making a label selectable also gives it a focus
    // policy that accepts clicks.
    m_label->setFocusPolicy(Qt::NoFocus);
    QFont font = m_label->font();
    font.setPixelSize(14);
    m_label->setFont(font);
    row->addWidget(m_label, 1);
    m_buttons->setSpacing(4);
    row->addLayout(m_buttons);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setToolTip(tr("关闭"));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setIconSize(QSize(kIconSize, kIconSize));
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    connect(m_close, &QToolButton::clicked, this, &MessageBar::dismiss);
    // An explicit hide also keeps the bar from appearing along with its parent when that is first
    // shown.
    hide();
}

void MessageBar::showMessage(NoticeKind kind, const QString& text, std::vector<Action> actions) {
    m_kind = kind;
    m_actions = std::move(actions);
    m_label->setText(text);
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        // The button pressed may be the one that brought this message.
        item->widget()->hide();
        // Its clicked signal may still be running, so the button goes only once control returns to
        // the event loop. The layout item does not own the button and can be deleted at once.
        item->widget()->deleteLater();
        delete item;
    }
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        auto* button = new QPushButton(m_actions[i].label, this);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons->addWidget(button);
        // The function is copied out before it runs: an action that calls showMessage() replaces
        // m_actions and would destroy the function while it executes. Hiding comes first for a
        // like reason, or the bar would hide the message the action has just shown.
        connect(button, &QPushButton::clicked, this, [this, i] {
            // The action may show the next message; this one is answered.
            const std::function<void()> run = m_actions[i].run;
            dismiss();
            if (run) run();
        });
    }
    // Comes after the buttons are made, since it also sets their style.
    applyColors();
    show();
}

void MessageBar::dismiss() { hide(); }

// The label keeps its old text after a dismissal, hence the check. isHidden() concerns the bar's
// own state, so a message is still reported while the window around it is not shown.
QString MessageBar::message() const { return isHidden() ? QString() : m_label->text(); }

QPushButton* MessageBar::button(const QString& label) const {
    if (isHidden()) return nullptr;
    for (int i = 0; i < m_buttons->count(); ++i) {
        auto* button = qobject_cast<QPushButton*>(m_buttons->itemAt(i)->widget());
        if (button && button->text() == label) return button;
    }
    return nullptr;
}

void MessageBar::applyColors() {
    const NoticeColors colors = messageBarColors(m_kind, themeOf(this).colorScheme);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, colors.foreground);
    m_label->setPalette(palette);
    m_icon->setPixmap(materialIcon(noticeIcon(m_kind), colors.foreground).pixmap(kIconSize));
    m_close->setIcon(materialIcon(QStringLiteral("close"), colors.foreground));
    QColor hover = colors.foreground;
    // The hover fill is the text colour at a tenth of its strength, so it suits each kind of
    // notice without a colour of its own.
    hover.setAlphaF(0.1f);
    for (int i = 0; i < m_buttons->count(); ++i) {
        m_buttons->itemAt(i)->widget()->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1;"
                           " border-radius: 12px; padding: 4px 14px; font-size: 14px; }"
                           "QPushButton:hover { background: %2; }")
                .arg(cssColor(colors.foreground), cssColor(hover)));
    }
    // The background is not stored but looked up in paintEvent(), so new colours need a repaint.
    update();
}

void MessageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), messageBarColors(m_kind, themeOf(this).colorScheme).background);
}

void MessageBar::changeEvent(QEvent* event) {
    // The palette set on the label is the label's own and does not bring this event back to the
    // bar.
    if (event->type() == QEvent::PaletteChange) applyColors();
    // The message and button labels stay as the caller passed them; only the bar's own text is
    // translated again.
    if (event->type() == QEvent::LanguageChange) m_close->setToolTip(tr("关闭"));
    QWidget::changeEvent(event);
}

}  // namespace sarnel
