#pragma once

#include <QSizeF>
#include <algorithm>
#include <limits>

// Bounds of a box's size, as a parent gives them to a render object.
struct BoxConstraints {
    double minWidth = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double minHeight = 0;
    double maxHeight = std::numeric_limits<double>::infinity();

    static BoxConstraints tight(QSizeF size) { return {size.width(), size.width(), size.height(), size.height()}; }

    QSizeF constrain(QSizeF size) const {
        return {std::clamp(size.width(), minWidth, std::max(minWidth, maxWidth)),
                std::clamp(size.height(), minHeight, std::max(minHeight, maxHeight))};
    }

    bool operator==(const BoxConstraints&) const = default;
};
