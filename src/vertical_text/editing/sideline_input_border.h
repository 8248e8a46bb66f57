#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>
#include <optional>

class QPainter;

namespace sarnel {

// One side of a border: its colour, its width, and whether it is drawn at all.
struct BorderSide {
    enum class Style { none, solid };

    QColor color = Qt::black;
    double width = 1.0;
    Style style = Style::solid;

    // The side that draws nothing and takes no width.
    static BorderSide none() { return {Qt::black, 0.0, Style::none}; }
    // The width scaled by `t`; nothing is drawn at or below 0.
    BorderSide scale(double t) const;
    static BorderSide lerp(const BorderSide& a, const BorderSide& b, double t);

    bool operator==(const BorderSide&) const = default;
};

// The corner radii of a border box.
struct BorderCorners {
    double topLeft = 0;
    double topRight = 0;
    double bottomLeft = 0;
    double bottomRight = 0;

    static BorderCorners lerp(const BorderCorners& a, const BorderCorners& b, double t);
    bool operator==(const BorderCorners&) const = default;
};

// The border of a vertical text field: one line down its right side, the
// vertical counterpart of an underline. The left corners are rounded so that
// a fill follows the shape. A border whose side draws nothing is the empty
// border: it paints nothing and takes no width.
class SidelineInputBorder {
public:
    static constexpr double kDefaultRadius = 4.0;

    SidelineInputBorder() = default;
    explicit SidelineInputBorder(BorderSide side, BorderCorners radius = defaultRadius())
        : m_side(side), m_radius(radius) {}

    // The empty border.
    static SidelineInputBorder none() { return SidelineInputBorder(BorderSide::none()); }
    static BorderCorners defaultRadius() { return {kDefaultRadius, 0, kDefaultRadius, 0}; }

    const BorderSide& borderSide() const { return m_side; }
    const BorderCorners& borderRadius() const { return m_radius; }
    bool isNone() const { return m_side.style == BorderSide::Style::none; }
    bool isOutline() const { return false; }
    // Only the right side takes room: the side's width.
    QMarginsF dimensions() const;
    // The rounded box of `rect`.
    QPainterPath getOuterPath(const QRectF& rect) const;
    // Draws the line along the right edge of `rect`, inside it.
    void paint(QPainter& painter, const QRectF& rect) const;

    SidelineInputBorder copyWithSide(BorderSide side) const { return SidelineInputBorder(side, m_radius); }
    // The side scaled by `t`, the radius kept.
    SidelineInputBorder scale(double t) const;
    // Between two borders; an absent one is the other scaled to nothing.
    static std::optional<SidelineInputBorder> lerp(const std::optional<SidelineInputBorder>& a,
                                                   const std::optional<SidelineInputBorder>& b, double t);

    // Borders compare by their side.
    bool operator==(const SidelineInputBorder& other) const { return m_side == other.m_side; }

private:
    BorderSide m_side;
    BorderCorners m_radius = defaultRadius();
};

}  // namespace sarnel
