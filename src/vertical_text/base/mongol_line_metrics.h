#pragma once

#include <QString>
#include <cstddef>

namespace sarnel {

// The available length of a vertical line.
struct MongolParagraphConstraints {
    double height = 0;

    bool operator==(const MongolParagraphConstraints&) const = default;
    QString toString() const;
};

// Metrics of one vertical line. `height` is its length along the line,
// `width` its thickness, `top` where its text starts along the line and
// `baseline` the distance from the paragraph's left edge to its baseline.
struct MongolLineMetrics {
    bool hardBreak = false;
    double ascent = 0;
    double descent = 0;
    double unscaledAscent = 0;
    double height = 0;
    double width = 0;
    double top = 0;
    double baseline = 0;
    int lineNumber = 0;

    bool operator==(const MongolLineMetrics&) const = default;
    QString toString() const;
};

using ::qHash;

std::size_t qHash(const MongolLineMetrics& metrics, std::size_t seed = 0);

}  // namespace sarnel
