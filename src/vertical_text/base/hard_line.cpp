#include "vertical_text/base/hard_line.h"

#include <algorithm>

#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

namespace {

// The length of the runs of an estimated hard line: short enough that its
// lines fill about as the measured ones will, long enough to be cheap.
constexpr int kEstimateRunLength = 32;

struct Segment {
    int start = 0;
    int end = 0;
    bool isRotatable = false;
    bool endsPiece = false;  // the last segment of its style piece
};

bool isBreakUnit(QChar c) {
    return c == u' ' || c == u'\n';
}

// Length of the text a run's layout holds: a final line break is not drawn.
int drawnLength(QStringView text, int start, int end) {
    return end - start - trailingLineBreakLength(text.mid(start, end - start));
}

}  // namespace

HardLine::HardLine(QStringView text, std::span<const StylePiece> drawnPieces, ShapeMeasurer& measurer)
    : m_length(int(text.size())) {
    // Each piece of one layout is cut separately, so a segment also ends
    // where the layout changes; a change of colour alone cuts nothing.
    const StylePieces pieces = layoutPieces(drawnPieces, measurer.styles());
    std::vector<Segment> segments;
    int pieceStart = 0;
    for (const StylePiece& piece : pieces) {
        if (piece.length > 0) {
            LineBreaker breaker(text.mid(pieceStart, piece.length).toString());
            while (breaker.moveNext()) {
                segments.push_back({pieceStart + breaker.currentStart(), pieceStart + breaker.currentEnd(),
                                    breaker.currentIsRotatable()});
            }
            if (!segments.empty()) segments.back().endsPiece = true;
        }
        pieceStart += piece.length;
    }

    // Segments are joined where a word continues across a style change (and
    // nowhere else: a segment cut because it grew long stays apart).
    const auto joinsNext = [&](std::size_t i) {
        if (i + 1 >= segments.size()) return false;
        const Segment& a = segments[i];
        const Segment& b = segments[i + 1];
        return a.endsPiece && !a.isRotatable && !isBreakUnit(text[a.end - 1]) && !b.isRotatable &&
               !isBreakUnit(text[b.start]);
    };
    m_runs.reserve(segments.size());
    std::vector<StylePiece> runPieces;
    int runStart = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (joinsNext(i)) continue;
        const int runEnd = segments[i].end;
        const int length = drawnLength(text, runStart, runEnd);
        if (pieces.size() == 1) {
            // A hard line in one style, the common case: every run has that style.
            runPieces.assign(1, {std::max(length, 0), pieces.front().styleId});
        } else {
            runPieces = piecesBetween(pieces, runStart, runStart + std::max(length, 0));
        }
        HardLineRun run;
        run.end = runEnd;
        run.keepsWithPrevious = !mayBreakBefore(text, runStart);
        run.shape = measurer.shape(text.mid(runStart, length), runPieces, segments[i].isRotatable);
        // A cluster that stands only in a vertical form the font lacks is turned.
        run.isRotated = segments[i].isRotatable && run.shape->isUpright();
        m_runs.push_back(std::move(run));
        runStart = runEnd;
    }
}

std::shared_ptr<const RunShape> EstimateShapes::shape(int length, int styleId) {
    std::shared_ptr<const RunShape>& shape = m_shapes[{length, styleId}];
    if (!shape) {
        const StylePiece piece{0, styleId};
        shape = std::make_shared<const RunShape>(length * m_advance, std::span(&piece, 1), m_styles);
    }
    return shape;
}

std::shared_ptr<const HardLine> HardLine::estimate(QStringView text, std::span<const StylePiece> pieces,
                                                   EstimateShapes& shapes) {
    auto line = std::shared_ptr<HardLine>(new HardLine);
    line->m_length = int(text.size());
    line->m_isEstimate = true;
    const int styleId = pieces.empty() ? 0 : pieces.front().styleId;
    const int length = line->m_length;
    line->m_runs.reserve(std::size_t(length / kEstimateRunLength + 1));
    for (int start = 0; start < length;) {
        int end = std::min(length, start + kEstimateRunLength);
        // A run never ends between a surrogate pair or a carriage return and its line feed.
        if (end < length && (text[end].isLowSurrogate() || text[end] == u'\n')) ++end;
        HardLineRun run;
        run.end = end;
        run.shape = shapes.shape(drawnLength(text, start, end), styleId);
        line->m_runs.push_back(std::move(run));
        start = end;
    }
    return line;
}

namespace {

// Fills vertical lines of one length greedily, first fit, from runs handed
// over one by one; a run longer than a line stands alone on its line.
class LineFiller {
public:
    explicit LineFiller(double height) : m_height(height) {}

    // Adds the runs of `runs` in order.
    void add(const std::vector<HardLineRun>& runs) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // A run starts a new line only with the runs that keep with it.
            double unitLength = runs[i].shape->width();
            for (std::size_t j = i + 1; !runs[i].keepsWithPrevious && j < runs.size() && runs[j].keepsWithPrevious; ++j) {
                unitLength += runs[j].shape->width();
            }
            add(*runs[i].shape, runs[i].keepsWithPrevious, unitLength);
        }
    }

    // The lines, the last one closed at the last run.
    HardLine::Fill finish() {
        if (m_line.runStart < m_runs) close();
        for (const FilledLine& filled : m_fill.lines) m_fill.longestRun = std::max(m_fill.longestRun, filled.longestRun);
        if (!m_fill.lines.empty()) m_fill.lastLineLength = m_fill.lines.back().length;
        return std::move(m_fill);
    }

private:
    // `unitLength`: of the run with the runs after it that keep with it.
    void add(const RunShape& shape, bool keepsWithPrevious, double unitLength) {
        const double width = shape.width();
        const double thickness = shape.height();
        if (!keepsWithPrevious && m_line.length + unitLength > m_height && m_runs > m_line.runStart) {
            m_fill.minSoftLength = std::min(m_fill.minSoftLength, m_line.length + unitLength);
            close();
        }
        m_line.length += width;
        m_line.thickness = std::max(m_line.thickness, thickness);
        m_line.longestRun = std::max(m_line.longestRun, width);
        m_line.ascent = std::max(m_line.ascent, shape.ascent());
        m_line.descent = std::max(m_line.descent, shape.descent());
        ++m_runs;
    }

    void close() {
        m_line.runEnd = m_runs;
        m_fill.lines.push_back(m_line);
        m_line = FilledLine{m_runs, m_runs};
    }

    double m_height;
    int m_runs = 0;
    FilledLine m_line;
    HardLine::Fill m_fill;
};

}  // namespace

const HardLine::Fill& HardLine::fill(double height) const {
    if (height == m_filledHeight) return m_fill;
    LineFiller filler(height);
    filler.add(m_runs);
    m_fill = filler.finish();
    m_filledHeight = height;
    return m_fill;
}

HardLine::Fill HardLine::fillBlocks(std::span<const std::shared_ptr<const HardLine>> blocks, double height) {
    // Blocks are cut where a line may break, so no run keeps with a run of
    // the block before.
    LineFiller filler(height);
    for (const auto& block : blocks) filler.add(block->runs());
    return filler.finish();
}

}  // namespace sarnel
