#include "vertical_text/base/hard_line.h"

#include <algorithm>

#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_run_cache.h"

namespace {

struct Segment {
    int start = 0;
    int end = 0;
    bool isRotatable = false;
};

bool isBreakUnit(QChar c) {
    return c == u' ' || c == u'\n';
}

// Length of the text a run's layout holds: a final line break is not drawn.
int drawnLength(QStringView text, int start, int end) {
    return end - start - trailingLineBreakLength(text.mid(start, end - start));
}

}  // namespace

HardLine::HardLine(QStringView text, std::span<const StylePiece> pieces, ShapeMeasurer& measurer)
    : m_length(int(text.size())) {
    // Each style piece is cut separately, so a segment also ends where the style changes.
    std::vector<Segment> segments;
    int pieceStart = 0;
    for (const StylePiece& piece : pieces) {
        if (piece.length > 0) {
            LineBreaker breaker(text.mid(pieceStart, piece.length).toString());
            while (breaker.moveNext()) {
                segments.push_back({pieceStart + breaker.currentStart(), pieceStart + breaker.currentEnd(),
                                    breaker.currentIsRotatable()});
            }
        }
        pieceStart += piece.length;
    }

    // Segments are joined where a word continues across a style change.
    const auto joinsNext = [&](std::size_t i) {
        if (i + 1 >= segments.size()) return false;
        const Segment& a = segments[i];
        const Segment& b = segments[i + 1];
        return !a.isRotatable && !isBreakUnit(text[a.end - 1]) && !b.isRotatable && !isBreakUnit(text[b.start]);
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
        run.start = runStart;
        run.end = runEnd;
        run.isRotated = segments[i].isRotatable;
        run.shape = measurer.shape(text.mid(runStart, length), runPieces, run.isRotated);
        m_runs.push_back(std::move(run));
        runStart = runEnd;
    }
}

const HardLine::Fill& HardLine::fill(double height) const {
    if (height == m_filledHeight) return m_fill;
    m_fill = Fill{};
    std::vector<FilledLine>& lines = m_fill.lines;
    FilledLine line;
    const auto close = [&](int runEnd) {
        line.runEnd = runEnd;
        lines.push_back(line);
        line = FilledLine{runEnd, runEnd, 0, 0, 0};
    };
    for (int i = 0; i < int(m_runs.size()); ++i) {
        const double width = m_runs[std::size_t(i)].shape->width();
        const double thickness = m_runs[std::size_t(i)].shape->height();
        if (line.length + width > height && i > line.runStart) {
            m_fill.minSoftLength = std::min(m_fill.minSoftLength, line.length + width);
            close(i);
            line.length = width;
            line.thickness = thickness;
            line.longestRun = width;
        } else {
            line.length += width;
            line.thickness = std::max(line.thickness, thickness);
            line.longestRun = std::max(line.longestRun, width);
        }
    }
    if (line.runStart < int(m_runs.size())) close(int(m_runs.size()));
    for (const FilledLine& filled : lines) m_fill.longestRun = std::max(m_fill.longestRun, filled.longestRun);
    if (!lines.empty()) m_fill.lastLineLength = lines.back().length;
    m_filledHeight = height;
    return m_fill;
}
