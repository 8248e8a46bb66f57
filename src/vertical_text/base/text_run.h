#pragma once

#include <QPainter>
#include <QPointF>
#include <optional>
#include <span>
#include <utility>

#include "vertical_text/base/run_shape.h"

namespace sarnel {

class TextRunCache;

namespace detail {

// A measured, unbreakable piece of a paragraph: [start, end) of its plain text
// (a final line feed counted but not drawn), drawn with a shared shape.
struct TextRun {
    int start = 0;
    int end = 0;
    bool isRotated = false;  // drawn upright
    const RunShape* shape = nullptr;

    double width() const { return shape->width(); }
    double height() const { return shape->height(); }

    // Draws the run in the styles `pieces` (covering the shape's text) into a
    // line frame that is rotated a quarter turn clockwise: upright runs are
    // turned back so that their glyphs stand, `offset` at their top right.
    void draw(QPainter& painter, QPointF offset, std::span<const StylePiece> pieces, TextRunCache& cache) const;

    // Along-run extent [left, right) of the local range [localStart, localEnd),
    // or nothing when the range holds nothing drawable (empty, past the drawn
    // text, splitting a surrogate pair, or of no width).
    std::optional<std::pair<double, double>> extentOfRange(int localStart, int localEnd, TextRunCache& cache) const;

    // Local offset of the character boundary nearest to `along` pixels down the run.
    int offsetAt(double along, TextRunCache& cache) const;
};

}  // namespace detail

}  // namespace sarnel
