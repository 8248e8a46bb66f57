#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/text_style.h"

// A fully resolved style of runs: the paragraph style with a text style over
// it, scaled, turned into a font once.
struct RunStyle {
    TextStyle style;
    QFont font;
    QFontMetricsF metrics;
    std::optional<double> lineThickness;  // font size times the height multiplier, when one is set

    explicit RunStyle(TextStyle resolved);
};

// A stretch of a run's or hard line's text in one style.
struct StylePiece {
    int length = 0;
    int styleId = 0;

    bool operator==(const StylePiece&) const = default;
};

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
