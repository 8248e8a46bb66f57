#pragma once

#include <QEasingCurve>
#include <QObject>
#include <optional>

class QVariantAnimation;

namespace sarnel {

// A value from 0 to 1 that runs forward to 1 or in reverse to 0 over a fixed
// duration (a shorter way takes proportionally less time). The curved value
// follows the curve when running forward and its flipped form in reverse, so
// a fade out mirrors the fade in.
class AnimationController : public QObject {
    Q_OBJECT
public:
    AnimationController(int durationMs, std::optional<QEasingCurve> curve = std::nullopt, double value = 0,
                        QObject* parent = nullptr);

    double value() const { return m_value; }
    // The value through the curve (the value itself without one).
    double curvedValue() const;
    // Moves at once, stopping any run.
    void setValue(double value);
    void forward();
    void reverse();
    bool isAnimating() const;

signals:
    void valueChanged();

private:
    void animateTo(double target);
    void apply(double value);

    int m_durationMs;
    std::optional<QEasingCurve> m_curve;
    double m_value;
    bool m_reversing = false;
    QVariantAnimation* m_animation = nullptr;
};

}  // namespace sarnel
