/*
 * Supplies the parts that dialogs are put together from: the rounded card with its shadow,
 * buttons, labels, a scrolling body and the arrangement of the action buttons. addAlertSurface()
 * comes first and returns the column to fill; addActionButtons() later reads the width and margins
 * set there to see whether the buttons fit side by side. Theme colours reach the style sheets as
 * text through cssColor().
 */
#include "app/views/dialogs/dialog_widgets.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QScrollBar>

#include "app/core/app_theme.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

namespace {

// Mixes each channel linearly: 0 gives `base`, 1 gives `over`. With 0.08, a red of 1.0 under a red
// of 0.0 becomes 0.92. The alpha of both is dropped and the result is opaque.
QColor blend(const QColor& base, const QColor& over, double amount) {
    return QColor::fromRgbF(float(base.redF() * (1 - amount) + over.redF() * amount),
                            float(base.greenF() * (1 - amount) + over.greenF() * amount),
                            float(base.blueF() * (1 - amount) + over.blueF() * amount));
}

}  // namespace

// Alpha is written from 0 to 255 like the other channels, so a tint with an alpha of 0.08 ends in
// 20.
QString cssColor(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QColor DialogSurface::color(const ThemeData& theme) {
    // The dark theme's cards are navy like its bars; the light one tints its surface.
    if (theme.isDark()) return theme.cardColor;
    return blend(theme.colorScheme.surface, theme.colorScheme.primary, 0.08);
}

DialogSurface::DialogSurface(const ThemeData& theme, int radius, bool roundBottom, QWidget* parent)
    : QFrame(parent) {
    // The style rule selects by this name, so the background and corners don't spread to the
    // widgets inside.
    setObjectName(QStringLiteral("DialogSurface"));
    const QString bottom = roundBottom ? QString::number(radius) : QStringLiteral("0");
    setStyleSheet(QStringLiteral("#DialogSurface { background: %1; border-top-left-radius: %2px;"
                                 " border-top-right-radius: %2px; border-bottom-left-radius: %3px;"
                                 " border-bottom-right-radius: %3px; }")
                      .arg(cssColor(color(theme)))
                      .arg(radius)
                      .arg(bottom));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
}

QVBoxLayout* addAlertSurface(ModalOverlay* overlay) {
    // The theme is looked up from the window below, so the overlay must have been given a parent.
    auto* surface = new DialogSurface(themeOf(overlay->parentWidget()), 28);
    // Fixing the width also resizes the surface at once, which lets addActionButtons() read 360
    // before the dialog is ever shown.
    surface->setFixedWidth(360);
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(24, 24, 24, 24);
    overlay->setContent(surface);
    return column;
}

// `fill` counts only for the filled kind; a text button is transparent and takes its hover and
// pressed tints from its text colour.
DialogButton::DialogButton(const QString& label, Kind kind, const QColor& textColor, const QColor& fill,
                           QWidget* parent)
    : QPushButton(label, parent) {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(40);
    QColor hover = textColor;
    hover.setAlphaF(0.08f);
    QColor focusRing = kind == Kind::filled ? fill.darker(150) : textColor;
    const QString background = kind == Kind::filled ? cssColor(fill) : QStringLiteral("transparent");
    const QString hoverBackground = kind == Kind::filled ? cssColor(fill.lighter(110)) : cssColor(hover);
    QColor pressed = textColor;
    pressed.setAlphaF(0.16f);
    const QString pressedBackground = kind == Kind::filled ? cssColor(fill.darker(110)) : cssColor(pressed);
    // The border is there from the start, only transparent, so gaining the focus colours it
    // without moving the label. A radius of 20 is half the minimum height of 40, which makes the
    // ends round.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid transparent;"
                                 " border-radius: 20px; padding: 0 20px; font-weight: 500; font-size: 14px; }"
                                 "QPushButton:hover { background: %3; }"
                                 "QPushButton:pressed { background: %4; }"
                                 "QPushButton:focus { border-color: %5; }")
                      .arg(background, cssColor(textColor), hoverBackground, pressedBackground, cssColor(focusRing)));
}

// Lays the buttons out side by side at the right, or one above the other when they are too wide
// for the column. The column must already be set on a widget of its final width.
void addActionButtons(QVBoxLayout* column, const QList<QPushButton*>& buttons) {
    constexpr int kSpacing = 8;
    const QMargins margins = column->contentsMargins();
    // For an alert surface this is 360 - 24 - 24 = 312. Buttons of 120 and 160 want 288 with the
    // gap and share a row; 160 and 180 want 348 and are stacked.
    const int room = column->parentWidget()->width() - margins.left() - margins.right();
    int wanted = kSpacing * int(buttons.size() - 1);
    for (const QPushButton* button : buttons) wanted += button->sizeHint().width();
    if (wanted <= room) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kSpacing);
        row->addStretch(1);
        for (QPushButton* button : buttons) row->addWidget(button);
        column->addLayout(row);
        return;
    }
    auto* stack = new QVBoxLayout;
    stack->setSpacing(kSpacing);
    // Goes backwards, so the last button, at the far right of a row, comes out on top of the
    // stack.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) stack->addWidget(*button, 0, Qt::AlignRight);
    column->addLayout(stack);
}

DialogScrollBody::DialogScrollBody(QWidget* content, int width, QWidget* parent)
    : QScrollArea(parent), m_width(width) {
    setWidget(content);
    // Lets the content follow the width of the view, so that its labels wrap instead of being cut
    // off, as there is no horizontal scroll bar.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The dialog's surface shows through; the scroll bar is a thin handle.
    viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which turns this filling on.
    content->setAutoFillBackground(false);
    QColor handle = palette().color(QPalette::WindowText);
    handle.setAlphaF(0.3f);
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
            .arg(cssColor(handle)));
}

// The height of wrapped text depends on its width, so it is asked for at the width the body will
// have; content without such a dependence gives its plain hint.
QSize DialogScrollBody::sizeHint() const {
    const QWidget* content = widget();
    const int height = content->hasHeightForWidth() ? content->heightForWidth(m_width) : content->sizeHint().height();
    return {m_width, height};
}

// The small height allows a low window to squeeze the body, which then scrolls.
QSize DialogScrollBody::minimumSizeHint() const { return {m_width, 48}; }

QLabel* dialogLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    // Wrapping also makes the label's height depend on its width, which
    // DialogScrollBody::sizeHint() relies on.
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace sarnel
