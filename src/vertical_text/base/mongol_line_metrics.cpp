/*
 * Writes the constraints and metrics of vertical lines out as text, and hashes a line's metrics
 * over the same nine fields that its defaulted equality compares, so equal metrics hash alike.
 */
#include "vertical_text/base/mongol_line_metrics.h"

#include <QHashFunctions>

namespace sarnel {

QString MongolParagraphConstraints::toString() const {
    return QStringLiteral("MongolParagraphConstraints(height: %1)").arg(height);
}

QString MongolLineMetrics::toString() const {
    return QStringLiteral(
               "MongolLineMetrics(hardBreak: %1, ascent: %2, descent: %3, unscaledAscent: %4, height: %5, "
               "width: %6, top: %7, baseline: %8, lineNumber: %9)")
        .arg(hardBreak ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(ascent)
        .arg(descent)
        .arg(unscaledAscent)
        .arg(height)
        .arg(width)
        .arg(top)
        .arg(baseline)
        .arg(lineNumber);
}

using ::qHash;

// A field added to the struct has to be added here as well: left out, metrics that differ in it
// alone would all share one hash.
std::size_t qHash(const MongolLineMetrics& m, std::size_t seed) {
    return qHashMulti(seed, m.hardBreak, m.ascent, m.descent, m.unscaledAscent, m.height, m.width, m.top,
                      m.baseline, m.lineNumber);
}

}  // namespace sarnel
