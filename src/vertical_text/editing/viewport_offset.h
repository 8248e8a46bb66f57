#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantAnimation>
#include <optional>

namespace sarnel {

// The scroll position of the field's viewport: how many pixels the content is
// scrolled, the viewport's extent along the scroll axis and the range the
// content allows. Announces every change of the pixels.
class ViewportOffset : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The standard fast-out-slow-in curve (cubic 0.4, 0.0, 0.2, 1.0).
    static QEasingCurve fastOutSlowIn();

    // False until the first viewport dimension arrives.
    bool hasPixels() const { return m_viewportDimension.has_value(); }
    double pixels() const { return m_pixels; }
    double viewportDimension() const { return m_viewportDimension.value_or(0); }
    double minScrollExtent() const { return m_minScrollExtent; }
    double maxScrollExtent() const { return m_maxScrollExtent; }

    void applyViewportDimension(double dimension);
    // Keeps the pixels inside the new range, and where an animation ends.
    void applyContentDimensions(double minScrollExtent, double maxScrollExtent);

    // Moves at once, stopping any animation.
    void jumpTo(double pixels);
    // Moves over `durationMs` along `curve`; a zero duration jumps.
    void animateTo(double pixels, int durationMs, const QEasingCurve& curve = fastOutSlowIn());
    bool isAnimating() const;

signals:
    void changed();

private:
    void setPixels(double pixels);
    double clamped(double pixels) const;

    double m_pixels = 0;
    std::optional<double> m_viewportDimension;
    double m_minScrollExtent = 0;
    double m_maxScrollExtent = 0;
    QVariantAnimation* m_animation = nullptr;
};

}  // namespace sarnel
