/*
 * Runs a number between 0 and 1 on one QVariantAnimation, which is created at the first timed run
 * and then reused. forward() and reverse() set the direction and go through animateTo(), which
 * starts from the current value, so a run can be turned round midway. Changes pass through
 * apply(), which stores the value before it emits valueChanged().
 */
#include "vertical_text/editing/animation_controller.h"

#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace sarnel {

AnimationController::AnimationController(int durationMs, std::optional<QEasingCurve> curve, double value,
                                         QObject* parent)
    : QObject(parent), m_durationMs(durationMs), m_curve(std::move(curve)), m_value(std::clamp(value, 0.0, 1.0)) {}

double AnimationController::curvedValue() const {
    if (!m_curve) return m_value;
    // In reverse the curve is read from its other end: at a value of 0.25 the result is 1 minus
    // the curve at 0.75.
    return m_reversing ? 1.0 - m_curve->valueForProgress(1.0 - m_value) : m_curve->valueForProgress(m_value);
}

void AnimationController::setValue(double value) {
    if (m_animation) m_animation->stop();
    apply(std::clamp(value, 0.0, 1.0));
}

void AnimationController::forward() {
    m_reversing = false;
    animateTo(1.0);
}

void AnimationController::reverse() {
    m_reversing = true;
    animateTo(0.0);
}

bool AnimationController::isAnimating() const {
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void AnimationController::animateTo(double target) {
    if (m_animation) m_animation->stop();
    // The time shrinks with the distance left: with 200 ms and a value of 0.75, reverse() takes
    // 150 ms and forward() 50 ms. At the target it is 0, and no animation starts.
    const int duration = int(std::lround(m_durationMs * std::abs(target - m_value)));
    if (duration <= 0) {
        apply(target);
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { apply(value.toDouble()); });
    }
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(target);
    m_animation->setDuration(duration);
    m_animation->start();
}

void AnimationController::apply(double value) {
    if (value == m_value) return;
    m_value = value;
    emit valueChanged();
}

}  // namespace sarnel
