#pragma once

#include <QStringView>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"

namespace sarnel {

class ShapeMeasurer;
class RunStyleTable;

// The stand-in shapes of estimated hard lines, one per style and length, so
// that estimates of a whole book cost a handful of shapes.
class EstimateShapes {
public:
    // `advance`: the estimated length of one code unit along the line.
    EstimateShapes(const RunStyleTable& styles, double advance) : m_styles(styles), m_advance(advance) {}
    std::shared_ptr<const RunShape> shape(int length, int styleId);

private:
    const RunStyleTable& m_styles;
    double m_advance;
    std::map<std::pair<int, int>, std::shared_ptr<const RunShape>> m_shapes;
};

// A measured unbreakable piece of a hard line. It starts where the run before
// it ends (the first at 0: they cover the hard line), and ends at `end`,
// which counts a final line feed that the shape's text leaves out. Offsets
// are relative to the hard line. (No start of its own: a book has millions.)
struct HardLineRun {
    int end = 0;
    bool isRotated = false;  // one grapheme cluster standing upright
    // No line may start with this run (mayBreakBefore): it goes on the line
    // of the run before it, past the line's end if need be.
    bool keepsWithPrevious = false;
    std::shared_ptr<const RunShape> shape;
};

// One vertical line filled from a hard line's runs, indices relative to it.
struct FilledLine {
    int runStart = 0;
    int runEnd = 0;
    double length = 0;     // sum of the run widths
    double thickness = 0;  // greatest run height
    double longestRun = 0; // greatest run width
    // The greatest ascent and descent of its runs, which place its baseline.
    double ascent = 0;
    double descent = 0;
};

// The text between two line feeds (the first one included), cut into break
// segments, joined across style changes inside words, and measured into runs.
// A very long hard line comes as several HardLines, its blocks, cut where the
// line breaker would cut the whole (see blockEnd()), so that an edit re-cuts
// and re-measures one block; `fillBlocks` fills their lines as one hard line.
// Immutable once built apart from the remembered line filling, so paragraphs
// share it as long as its text and styles are unchanged.
class HardLine {
public:
    // Cuts and measures `text` in the layout of `pieces` (their colours aside).
    HardLine(QStringView text, std::span<const StylePiece> pieces, ShapeMeasurer& measurer);
    // An estimate of the hard line `text` styled by `pieces`, standing in for
    // it until it is measured: runs of a few code units of stand-in shapes in
    // the first piece's style, nothing drawn. Cheap to make for a whole book.
    static std::shared_ptr<const HardLine> estimate(QStringView text, std::span<const StylePiece> pieces,
                                                    EstimateShapes& shapes);

    int length() const { return m_length; }
    bool isEstimate() const { return m_isEstimate; }
    const std::vector<HardLineRun>& runs() const { return m_runs; }
    // Where the run `index` starts in the hard line.
    int runStart(std::size_t index) const { return index == 0 ? 0 : m_runs[index - 1].end; }

    // Vertical lines of length `height` filled greedily, first fit, a run
    // with the runs that keep with it as one; the last line is closed at the
    // end of the hard line. Remembered for the last height.
    struct Fill {
        std::vector<FilledLine> lines;
        double longestRun = 0;
        double lastLineLength = 0;
        // The shortest length at which a line would take its next run too.
        double minSoftLength = std::numeric_limits<double>::infinity();
    };
    const Fill& fill(double height) const;
    // The lines of `blocks`, the blocks of one hard line in order, filled as
    // one hard line; run indices count from the first block's first run.
    static Fill fillBlocks(std::span<const std::shared_ptr<const HardLine>> blocks, double height);

private:
    HardLine() = default;

    int m_length = 0;
    bool m_isEstimate = false;
    std::vector<HardLineRun> m_runs;
    mutable double m_filledHeight = -1;
    mutable Fill m_fill;
};

}  // namespace sarnel
