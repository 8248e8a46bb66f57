#include "vertical_text/editing/sideline_input_border.h"

#include <QPainter>
#include <algorithm>

namespace sarnel {

namespace {

double lerpDouble(double a, double b, double t) { return a + (b - a) * t; }

QColor lerpColor(const QColor& a, const QColor& b, double t) {
    // BorderSide::lerp() calls this only with t strictly between 0 and 1, which keeps each channel
    // within the range fromRgbF() accepts.
    return QColor::fromRgbF(float(lerpDouble(a.redF(), b.redF(), t)), float(lerpDouble(a.greenF(), b.greenF(), t)),
                            float(lerpDouble(a.blueF(), b.blueF(), t)), float(lerpDouble(a.alphaF(), b.alphaF(), t)));
}

}  // namespace

BorderSide BorderSide::scale(double t) const {
    // A width of 2 at t = 0.25 becomes 0.5. At t <= 0 the style changes too, so that isNone()
    // holds for the result.
    return {color, std::max(0.0, width * t), t <= 0 ? Style::none : style};
}

BorderSide BorderSide::lerp(const BorderSide& a, const BorderSide& b, double t) {
    // The ends are returned unchanged, which keeps a style of none; the mixed case below would
    // turn it into solid.
    if (t <= 0) return a;
    if (t >= 1) return b;
    const double width = lerpDouble(a.width, b.width, t);
    if (a.style == b.style) return {lerpColor(a.color, b.color, t), width, a.style};
    // A side that draws nothing fades from or to the other side's colour.
    const QColor transparentA = a.style == Style::none ? QColor(b.color.red(), b.color.green(), b.color.blue(), 0) : a.color;
    const QColor transparentB = b.style == Style::none ? QColor(a.color.red(), a.color.green(), a.color.blue(), 0) : b.color;
    // From none() to an opaque red side 2 wide, t = 0.5 gives red at half alpha and width 1. The
    // style must be solid for the fading line to be drawn.
    return {lerpColor(transparentA, transparentB, t), width, Style::solid};
}

BorderCorners BorderCorners::lerp(const BorderCorners& a, const BorderCorners& b, double t) {
    return {lerpDouble(a.topLeft, b.topLeft, t), lerpDouble(a.topRight, b.topRight, t),
            lerpDouble(a.bottomLeft, b.bottomLeft, t), lerpDouble(a.bottomRight, b.bottomRight, t)};
}

QMarginsF SidelineInputBorder::dimensions() const {
    return {0, 0, isNone() ? 0.0 : m_side.width, 0};
}

QPainterPath SidelineInputBorder::getOuterPath(const QRectF& rect) const {
    // No radius exceeds half the shorter side, so corners cannot overlap: a box 6 wide and 100
    // high cuts a radius of 4 to 3. The rectangle must not have a negative size, since std::clamp
    // needs ordered bounds.
    const auto clampRadius = [&](double r) { return std::clamp(r, 0.0, std::min(rect.width(), rect.height()) / 2); };
    const double tl = clampRadius(m_radius.topLeft);
    const double tr = clampRadius(m_radius.topRight);
    const double bl = clampRadius(m_radius.bottomLeft);
    const double br = clampRadius(m_radius.bottomRight);
    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    // Qt measures arc angles counter-clockwise from the right, so each sweep of -90 turns
    // clockwise, here from the top (90) to the right (0).
    path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

void SidelineInputBorder::paint(QPainter& painter, const QRectF& rect) const {
    // The width test matters because Qt draws a pen of width 0 as a one-pixel line.
    if (isNone() || m_side.width <= 0) return;
    painter.save();
    if (m_radius.topRight != 0 || m_radius.bottomRight != 0) painter.setClipPath(getOuterPath(rect), Qt::IntersectClip);
    // The line lies inside the box, so that a widget's own clip keeps all of it.
    const double x = rect.right() - m_side.width / 2;
    QPen pen(m_side.color, m_side.width);
    // The default square cap would run past the top and bottom by half the width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    painter.restore();
}

SidelineInputBorder SidelineInputBorder::scale(double t) const {
    return SidelineInputBorder(m_side.scale(t));
}

std::optional<SidelineInputBorder> SidelineInputBorder::lerp(const std::optional<SidelineInputBorder>& a,
                                                             const std::optional<SidelineInputBorder>& b, double t) {
    if (!a && !b) return std::nullopt;
    if (!a) return b->scale(t);
    // An absent end fades the other out: at t = 0.25 a width of 2 becomes 1.5.
    if (!b) return a->scale(1.0 - t);
    return SidelineInputBorder(BorderSide::lerp(a->m_side, b->m_side, t),
                               BorderCorners::lerp(a->m_radius, b->m_radius, t));
}

}  // namespace sarnel
