#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vertical_text/base/text_style.h"

// A fully resolved style of runs: the paragraph style with a text style over
// it, scaled, turned into a font once.
struct RunStyle {
    TextStyle style;
    QFont font;
    QFontMetricsF metrics;
    std::optional<double> lineThickness;  // font size times the height multiplier, when one is set
    // The id of the first interned style that lays text out like this one
    // (differing at most in colours, decoration and metadata); measurements
    // are keyed by it so that such styles share them.
    int layoutId = 0;

    explicit RunStyle(TextStyle resolved);
};

// A stretch of a run's or hard line's text in one style.
struct StylePiece {
    int length = 0;
    int styleId = 0;

    bool operator==(const StylePiece&) const = default;
};

// The pieces covering [start, end) of a text styled by `pieces`, neighbours of
// one style joined; an empty range gets the style in force at `start`.
std::vector<StylePiece> piecesBetween(std::span<const StylePiece> pieces, int start, int end);

// Interns resolved styles so that runs and hard lines can name them by a small id.
class RunStyleTable {
public:
    int intern(const TextStyle& resolved);
    const RunStyle& at(int id) const { return *m_styles[std::size_t(id)]; }

private:
    std::vector<std::unique_ptr<RunStyle>> m_styles;
};

// `style` with its size-dependent fields multiplied by `factor`.
TextStyle scaledTextStyle(TextStyle style, double factor);
