/*
 * Holds one scroll position that moves either at once or through a single reusable animation, both
 * ending in setPixels, which announces the change. Targets given to jumpTo and animateTo are taken
 * as they are. applyContentDimensions is what brings the position, or the end of a running
 * animation, inside the range.
 */
#include "vertical_text/editing/viewport_offset.h"

#include <QPointF>
#include <algorithm>

namespace sarnel {

QEasingCurve ViewportOffset::fastOutSlowIn() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void ViewportOffset::applyViewportDimension(double dimension) {
    m_viewportDimension = dimension;
}

void ViewportOffset::applyContentDimensions(double minScrollExtent, double maxScrollExtent) {
    m_minScrollExtent = minScrollExtent;
    // Keeps the range ordered, which std::clamp requires: 0 and -40 become 0 to 0.
    m_maxScrollExtent = std::max(minScrollExtent, maxScrollExtent);
    if (!isAnimating()) {
        setPixels(clamped(m_pixels));
        return;
    }
    // A scroll under way ends inside the new range, as when an estimated
    // text turns out shorter once it is measured.
    const double end = m_animation->endValue().toDouble();
    // With a range of 0 to 300, a scroll heading for 500 now ends at 300; an end already inside is
    // left alone.
    if (clamped(end) != end) m_animation->setEndValue(clamped(end));
}

double ViewportOffset::clamped(double pixels) const {
    return std::clamp(pixels, m_minScrollExtent, m_maxScrollExtent);
}

void ViewportOffset::jumpTo(double pixels) {
    // A running animation would overwrite the jump at its next step.
    if (m_animation) m_animation->stop();
    setPixels(pixels);
}

void ViewportOffset::animateTo(double pixels, int durationMs, const QEasingCurve& curve) {
    if (durationMs <= 0) {
        jumpTo(pixels);
        return;
    }
    if (!m_animation) {
        // Created and connected once, so each animated value reaches setPixels a single time.
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setPixels(value.toDouble()); });
    }
    m_animation->stop();
    // Starting from the current pixels lets a new target take over midway without a leap.
    m_animation->setStartValue(m_pixels);
    m_animation->setEndValue(pixels);
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(curve);
    m_animation->start();
}

bool ViewportOffset::isAnimating() const {
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void ViewportOffset::setPixels(double pixels) {
    if (pixels == m_pixels) return;
    m_pixels = pixels;
    emit changed();
}

}  // namespace sarnel
