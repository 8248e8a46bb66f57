/*
 * Describes the range of sizes a box may take and clamps a wanted size into it, width and height
 * independently; maxima left unset are infinite and so set no limit.
 */
#pragma once

#include <QSizeF>
#include <algorithm>
#include <limits>

namespace sarnel {

// The sizes a parent allows a box: a width range and a height range.
struct BoxConstraints {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    double minWidth = 0;
    double maxWidth = kInfinity;
    double minHeight = 0;
    double maxHeight = kInfinity;

    static BoxConstraints tight(QSizeF size) {
        return {size.width(), size.width(), size.height(), size.height()};
    }
    static BoxConstraints loose(QSizeF size) { return {0, size.width(), 0, size.height()}; }

    // std::clamp needs a lower bound no greater than the upper one, so the maximum is first raised
    // to the minimum. The minimum therefore wins: with minWidth 50 and maxWidth 30, a width of 40
    // becomes 50.
    double constrainWidth(double width) const { return std::clamp(width, minWidth, std::max(minWidth, maxWidth)); }
    double constrainHeight(double height) const {
        return std::clamp(height, minHeight, std::max(minHeight, maxHeight));
    }
    QSizeF constrain(QSizeF size) const { return {constrainWidth(size.width()), constrainHeight(size.height())}; }

    bool operator==(const BoxConstraints&) const = default;
};

}  // namespace sarnel
