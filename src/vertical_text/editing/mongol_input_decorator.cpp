/*
 * Paints an animated border and a fading hint around an input widget holding vertical text.
 * Because lines run downwards, the sizing goes from a given height to the width needed, with the
 * input's own width supplied by a callback. The setters ignore unchanged values, then pass on to
 * the shared steps that recompute the border, the hint or the child geometry. Border and hint each
 * have their own animation controller, whose ticks repaint this widget or update the hint's
 * opacity.
 */
#include "vertical_text/editing/mongol_input_decorator.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "vertical_text/editing/animation_controller.h"
#include "vertical_text/editing/viewport_offset.h"
#include "vertical_text/text/mongol_text.h"

namespace sarnel {

namespace {

constexpr double kDensePadding = 8.0;
constexpr double kPadding = 12.0;
constexpr double kTitleMediumSize = 16.0;
constexpr int kMediumWeight = 500;

}  // namespace

MongolInputDecorator::MongolInputDecorator(QWidget* parent)
    : QWidget(parent),
      m_borderAnimation(new AnimationController(kBorderAnimationMs, ViewportOffset::fastOutSlowIn(), 1.0, this)),
      m_hintOpacity(new AnimationController(kHintFadeMs, ViewportOffset::fastOutSlowIn(), 1.0, this)) {
    connect(m_borderAnimation, &AnimationController::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_hintOpacity, &AnimationController::valueChanged, this, &MongolInputDecorator::applyHintOpacity);
    // Both ends start equal, so the first paint shows the resting border whatever the animation's
    // value.
    m_borderFrom = m_borderTo = effectiveBorder();
}

MongolInputDecorator::~MongolInputDecorator() = default;

TextStyle MongolInputDecorator::titleMediumStyle(const QWidget& widget) {
    TextStyle style;
    style.fontFamily = widget.font().family();
    style.fontSize = kTitleMediumSize;
    style.fontWeight = kMediumWeight;
    style.color = widget.palette().color(QPalette::Text);
    return style;
}

// An empty callback is allowed and counts as width 0. Qt hides a widget when setParent gives it a
// new parent, so an input added to a visible decorator needs showing afterwards.
void MongolInputDecorator::setInput(QWidget* input, std::function<double(double)> preferredWidthForHeight) {
    m_input = input;
    m_inputWidth = std::move(preferredWidthForHeight);
    if (m_input) {
        m_input->setParent(this);
        m_input->raise();
    }
    layoutChildren();
}

void MongolInputDecorator::setDecoration(const InputDecoration& decoration) {
    if (m_decoration == decoration) return;
    m_decoration = decoration;
    updateBorder();
    updateHint();
    layoutChildren();
    updateGeometry();
}

void MongolInputDecorator::setBaseStyle(std::optional<TextStyle> style) {
    if (m_baseStyle == style) return;
    m_baseStyle = std::move(style);
    updateHint();
}

void MongolInputDecorator::setFocused(bool focused) {
    if (m_focused == focused) return;
    m_focused = focused;
    updateBorder();
}

void MongolInputDecorator::setHovering(bool hovering) {
    if (m_hovering == hovering) return;
    m_hovering = hovering;
    updateBorder();
}

// The opacity is tracked even while no hint exists, so a hint created later starts at the right
// value.
void MongolInputDecorator::setEmpty(bool empty) {
    if (m_empty == empty) return;
    m_empty = empty;
    if (!isVisible()) {
        // Nothing to animate before the field is shown.
        m_hintOpacity->setValue(m_empty ? 1.0 : 0.0);
    } else if (m_empty) {
        m_hintOpacity->forward();
    } else {
        m_hintOpacity->reverse();
    }
}

// Collapsed wins over an explicit padding, which wins over the dense or normal default. The
// defaults pad only left and right: 8 each when dense, otherwise 12.
QMarginsF MongolInputDecorator::contentPadding() const {
    if (m_decoration.isCollapsed) return {};
    if (m_decoration.contentPadding) return *m_decoration.contentPadding;
    const double side = m_decoration.isDense ? kDensePadding : kPadding;
    return {side, 0, side, 0};
}

// With the default padding, an input answering 60 gives 60 + 12 + 12 = 84, raised to
// kMinContainerWidth if that is larger. Vertical padding beyond the height clamps the input's
// height to 0.
double MongolInputDecorator::preferredWidthForHeight(double height) const {
    const QMarginsF padding = contentPadding();
    const double inputHeight = std::max(0.0, height - padding.top() - padding.bottom());
    const double inputWidth = m_inputWidth ? m_inputWidth(inputHeight) : 0.0;
    const double minWidth = m_decoration.isDense || m_decoration.isCollapsed ? 0.0 : kMinContainerWidth;
    return std::max(minWidth, inputWidth + padding.left() + padding.right());
}

QSize MongolInputDecorator::sizeHint() const {
    // The width depends on the height, so a widget still flat or very short is measured as if 100
    // high.
    const int h = std::max(height(), 100);
    return {int(std::ceil(preferredWidthForHeight(h))), h};
}

// Focus outranks hovering, and a border of none stays none in either state.
SidelineInputBorder MongolInputDecorator::effectiveBorder() const {
    const SidelineInputBorder border = m_decoration.border.value_or(SidelineInputBorder());
    if (border.isNone()) return border;
    const QPalette& colors = palette();
    if (m_focused) return border.copyWithSide({colors.color(QPalette::Highlight), 2.0, BorderSide::Style::solid});
    if (m_hovering) return border.copyWithSide({colors.color(QPalette::Text), 1.0, BorderSide::Style::solid});
    return border.copyWithSide({colors.color(QPalette::Mid), 1.0, BorderSide::Style::solid});
}

SidelineInputBorder MongolInputDecorator::paintedBorder() const {
    return SidelineInputBorder::lerp(m_borderFrom, m_borderTo, m_borderAnimation->curvedValue())
        .value_or(SidelineInputBorder::none());
}

// Compares with the target, not with what is painted, so a repeated call during an animation
// doesn't restart it. The radius is checked separately so that a change of radius alone also
// counts.
void MongolInputDecorator::updateBorder() {
    const SidelineInputBorder next = effectiveBorder();
    if (next == m_borderTo && next.borderRadius() == m_borderTo.borderRadius()) return;
    // A change restarts the animation from what is painted now.
    m_borderFrom = paintedBorder();
    // Must follow the paintedBorder() call, which still needs the old target and animation value;
    // otherwise the border would jump.
    m_borderTo = next;
    m_borderAnimation->setValue(0);
    m_borderAnimation->forward();
    update();
}

TextStyle MongolInputDecorator::hintStyle() const {
    TextStyle hintColor;
    hintColor.color = palette().color(QPalette::PlaceholderText);
    // The placeholder colour is merged after the base style, so only the decoration's hintStyle
    // can replace it.
    return titleMediumStyle(*this).merge(m_baseStyle).merge(hintColor).merge(m_decoration.hintStyle);
}

QWidget* MongolInputDecorator::hint() const {
    return m_hint;
}

double MongolInputDecorator::hintOpacity() const {
    return m_hint ? m_hintOpacity->curvedValue() : 0.0;
}

void MongolInputDecorator::updateHint() {
    if (!m_decoration.hintText) {
        delete m_hint;
        m_hint = nullptr;
        return;
    }
    if (!m_hint) {
        m_hint = new MongolText(*m_decoration.hintText, hintStyle(), MongolTextAlign::top, TextOverflow::ellipsis, this);
        m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The hint owns this effect, and applyHintOpacity casts to exactly this type without
        // checking.
        m_hint->setGraphicsEffect(new QGraphicsOpacityEffect(m_hint));
        m_hint->lower();
        layoutChildren();
    } else {
        m_hint->setData(*m_decoration.hintText);
        m_hint->setStyle(hintStyle());
    }
    applyHintOpacity();
}

void MongolInputDecorator::applyHintOpacity() {
    if (!m_hint) return;
    const double opacity = m_hintOpacity->curvedValue();
    static_cast<QGraphicsOpacityEffect*>(m_hint->graphicsEffect())->setOpacity(opacity);
    // Also does the first show: Qt doesn't show a child by itself when it is added to a visible
    // parent.
    m_hint->setVisible(opacity > 0);
}

void MongolInputDecorator::layoutChildren() {
    const QMarginsF padding = contentPadding();
    // Fractional padding rounds outwards: a width of 100 with 8.5 on each side gives content from
    // 8 to 92.
    const QRect content = QRectF(rect()).marginsRemoved(padding).toAlignedRect();
    if (m_input) m_input->setGeometry(content);
    // The hint stands where the input's text begins.
    if (m_hint) m_hint->setGeometry(content);
}

void MongolInputDecorator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void MongolInputDecorator::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Border colours come from the palette, and the hint takes its family and colours from the
    // widget, so both are derived again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        updateBorder();
        updateHint();
    }
}

void MongolInputDecorator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintedBorder().paint(painter, QRectF(rect()));
}

}  // namespace sarnel
