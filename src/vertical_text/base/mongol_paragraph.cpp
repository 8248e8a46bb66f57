#include "vertical_text/base/mongol_paragraph.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <limits>

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_run_cache.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The part of the painter's surface that can show anything, in its current
// logical coordinates; unbounded when the device has no size.
QRectF visibleArea(const QPainter& painter) {
    QRectF area(-kInfinity / 4, -kInfinity / 4, kInfinity, kInfinity);
    const QPaintDevice* device = painter.device();
    bool invertible = false;
    const QTransform toLogical = painter.combinedTransform().inverted(&invertible);
    if (device && device->width() > 0 && device->height() > 0 && invertible) {
        area = toLogical.mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    if (painter.hasClipping()) area = area.intersected(painter.clipBoundingRect());
    return area;
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace

MongolParagraph::MongolParagraph(QString text, std::shared_ptr<TextRunCache> cache, HardLineBuild build,
                                 std::shared_ptr<const RunShape> ellipsisShape,
                                 std::vector<StylePiece> ellipsisPieces, std::optional<int> maxLines,
                                 MongolTextAlign textAlign)
    : m_text(std::move(text)),
      m_cache(std::move(cache)),
      m_build(std::move(build)),
      m_ellipsisShape(std::move(ellipsisShape)),
      m_ellipsisPieces(std::move(ellipsisPieces)),
      m_maxLines(maxLines),
      m_textAlign(textAlign) {
    const std::vector<std::shared_ptr<const HardLine>>& lines = m_build.lines;
    m_hardLineRunStart.reserve(lines.size());
    m_wholeLineStart.reserve(lines.size() + 1);
    for (std::size_t h = 0; h < lines.size(); ++h) {
        // Only the last block of a hard line ends with its line feed.
        if (h == 0 || m_text.at(m_build.starts[h] - 1) == u'\n') m_wholeLineStart.push_back(h);
        m_hardLineRunStart.push_back(m_runCount);
        m_runCount += int(lines[h]->runs().size());
    }
    m_isEstimated = !m_build.estimates.empty();
    m_wholeLineStart.push_back(lines.size());
    if (m_ellipsisShape) m_ellipsisRun = detail::TextRun{-1, -1, false, m_ellipsisShape.get()};
}

MongolParagraph::~MongolParagraph() = default;

std::size_t MongolParagraph::hardLineOfRun(int runIndex) const {
    return std::size_t(std::upper_bound(m_hardLineRunStart.begin(), m_hardLineRunStart.end(), runIndex) -
                       m_hardLineRunStart.begin() - 1);
}

detail::TextRun MongolParagraph::run(int index) const {
    const std::size_t h = hardLineOfRun(index);
    const auto local = std::size_t(index - m_hardLineRunStart[h]);
    const HardLineRun& run = m_build.lines[h]->runs()[local];
    const int base = int(m_build.starts[h]);
    return {base + m_build.lines[h]->runStart(local), base + run.end, run.isRotated, run.shape.get()};
}

double MongolParagraph::alphabeticBaseline() const {
    return m_runCount == 0 ? 0.0 : run(0).shape->ascent();
}

double MongolParagraph::ideographicBaseline() const {
    return m_runCount == 0 ? 0.0 : run(0).shape->ascent() + run(0).shape->descent();
}

bool MongolParagraph::endsWithLineFeed(const detail::TextRun& run) const {
    return run.end > 0 && run.end <= m_text.size() && m_text[run.end - 1] == u'\n';
}

bool MongolParagraph::isEstimatedAt(int offset) const {
    if (!m_isEstimated || m_build.lines.empty()) return false;
    const auto after = std::upper_bound(m_build.starts.begin(), m_build.starts.end(), offset);
    return m_build.lines[std::size_t(std::max<std::ptrdiff_t>(after - m_build.starts.begin() - 1, 0))]->isEstimate();
}

void MongolParagraph::layout(MongolParagraphConstraints constraints) {
    const double height = constraints.height;
    if (m_height && *m_height == height) return;
    calculateLineBreaks(height);
    m_width = 0;
    m_lineLefts.clear();
    m_lineLefts.reserve(m_lines.size());
    for (const LineInfo& line : m_lines) {
        m_lineLefts.push_back(m_width);
        m_width += line.thickness;
    }
    m_height = height;
    calculateIntrinsicHeight();
}

bool MongolParagraph::addLine(const LineInfo& line) {
    if (m_maxLines && int(m_lines.size()) >= *m_maxLines) {
        m_didExceedMaxLines = true;
        return false;
    }
    m_didExceedMaxLines = false;
    m_lines.push_back(line);
    return true;
}

void MongolParagraph::calculateLineBreaks(double height) {
    if (m_runCount == 0) return;
    m_lines.clear();
    m_didExceedMaxLines = false;
    m_fillLongestRun = 0;
    m_fillLastLineLength = 0;
    m_fillMinSoftLength = kInfinity;
    // Line feeds always end a line, so each hard line fills its own lines;
    // the blocks of a long one are filled together.
    // The fills first, to make room for all their lines at once: a book has
    // a great many. A hard line keeps its own fill; joined blocks are kept here.
    std::vector<HardLine::Fill> joined;
    std::size_t lineCount = 1;
    for (std::size_t w = 0; w + 1 < m_wholeLineStart.size(); ++w) {
        const std::size_t first = m_wholeLineStart[w];
        const std::size_t end = m_wholeLineStart[w + 1];
        if (end - first > 1) {
            joined.push_back(HardLine::fillBlocks(std::span(m_build.lines).subspan(first, end - first), height));
            lineCount += joined.back().lines.size();
        } else {
            lineCount += m_build.lines[first]->fill(height).lines.size();
        }
    }
    m_lines.reserve(m_maxLines ? std::min(lineCount, std::size_t(*m_maxLines)) : lineCount);
    auto nextJoined = joined.cbegin();
    for (std::size_t w = 0; w + 1 < m_wholeLineStart.size(); ++w) {
        const std::size_t first = m_wholeLineStart[w];
        const std::size_t end = m_wholeLineStart[w + 1];
        const HardLine::Fill& fill = end - first > 1 ? *nextJoined++ : m_build.lines[first]->fill(height);
        m_fillLongestRun = std::max(m_fillLongestRun, fill.longestRun);
        m_fillLastLineLength = std::max(m_fillLastLineLength, fill.lastLineLength);
        m_fillMinSoftLength = std::min(m_fillMinSoftLength, fill.minSoftLength);
        const int runBase = m_hardLineRunStart[first];
        for (const FilledLine& filled : fill.lines) {
            const LineInfo line{runBase + filled.runStart, runBase + filled.runEnd, filled.length, filled.thickness,
                                filled.longestRun};
            if (!addLine(line)) return;
        }
    }
    if (endsWithLineFeed(run(m_runCount - 1)) && !m_lines.empty()) {
        addLine(LineInfo{-1, -1, 0, m_lines.back().thickness, 0});
    }
}

void MongolParagraph::calculateIntrinsicHeight() {
    double longestRun = 0;
    double maxHardLength = 0;
    double minSoftLength = kInfinity;
    if (!m_maxLines) {
        // Every line is its hard line's: take what the hard lines' fills found.
        longestRun = m_fillLongestRun;
        maxHardLength = m_fillLastLineLength;
        minSoftLength = m_fillMinSoftLength;
    } else {
        // Lines may have been cut short: the last one kept ends the text.
        for (std::size_t k = 0; k < m_lines.size(); ++k) {
            const LineInfo& line = m_lines[k];
            longestRun = std::max(longestRun, line.longestRun);
            const bool isLast = k + 1 == m_lines.size();
            const bool hardEnd = line.textRunEnd > 0 && endsWithLineFeed(run(line.textRunEnd - 1));
            if (isLast || hardEnd || line.textRunEnd < 0 || line.textRunEnd >= m_runCount) {
                maxHardLength = std::max(maxHardLength, line.length);
            } else {
                minSoftLength = std::min(minSoftLength, line.length + run(line.textRunEnd).width());
            }
        }
    }
    m_minIntrinsicHeight = longestRun;
    m_maxIntrinsicHeight = std::max(maxHardLength, std::isinf(minSoftLength) ? 0.0 : minSoftLength);
}

double MongolParagraph::alignmentShift(const LineInfo& line) const {
    const double free = m_height.value_or(0) - line.length;
    switch (m_textAlign) {
        case MongolTextAlign::bottom: return free;
        case MongolTextAlign::center: return free / 2;
        case MongolTextAlign::top:
        case MongolTextAlign::justify: return 0;
    }
    return 0;
}

void MongolParagraph::draw(QPainter& painter, QPointF offset) const {
    if (m_lines.empty()) return;
    const bool drawEllipsis = m_didExceedMaxLines && m_ellipsisRun;
    const QRectF area = visibleArea(painter).translated(-offset);
    // The first line whose right edge reaches the visible area.
    const auto first = std::upper_bound(m_lineLefts.begin(), m_lineLefts.end(), area.left()) - m_lineLefts.begin();
    int k = std::max(0, int(first) - 1);
    if (m_lineLefts[std::size_t(k)] + m_lines[std::size_t(k)].thickness < area.left()) ++k;

    painter.save();
    painter.translate(offset);
    painter.rotate(90);
    if (k < int(m_lines.size())) painter.translate(0, -m_lineLefts[std::size_t(k)]);
    for (; k < int(m_lines.size()) && m_lineLefts[std::size_t(k)] <= area.right(); ++k) {
        painter.translate(0, -m_lines[std::size_t(k)].thickness);
        drawLine(painter, k, drawEllipsis, area.top(), area.bottom());
    }
    painter.restore();
}

void MongolParagraph::drawLine(QPainter& painter, int lineIndex, bool drawEllipsis, double visibleTop,
                               double visibleBottom) const {
    const LineInfo& line = m_lines[std::size_t(lineIndex)];
    if (line.textRunStart < 0) return;
    const bool isLastLine = lineIndex + 1 == int(m_lines.size());
    const int runCount = line.textRunEnd - line.textRunStart;
    double gap = 0;
    if (m_textAlign == MongolTextAlign::justify && runCount > 1 && !isLastLine) {
        gap = finiteOrZero((m_height.value_or(0) - line.length) / (runCount - 1));
    }
    double position = finiteOrZero(alignmentShift(line));
    // The hard line (or block) of each run gives the styles it is drawn in;
    // a line may run on across blocks.
    std::size_t hardLine = hardLineOfRun(line.textRunStart);
    // Upright runs reach up to a line thickness beyond their advance.
    const double margin = line.thickness;
    const auto visible = [&](double from, double length) {
        return from + length + margin >= visibleTop && from - margin <= visibleBottom;
    };
    // A run of no length drawn again where the same run was just drawn, as
    // the pieces of a letter under countless combining marks are, would draw
    // the same pixels again.
    const RunShape* lastShape = nullptr;
    double lastPosition = 0;
    std::vector<StylePiece> lastPieces;
    const auto drawRun = [&](const detail::TextRun& run) {
        if (visible(position, run.width())) {
            QPointF runOffset(position, 0);
            // Upright glyphs are centred across the line.
            if (run.isRotated) runOffset.ry() += (line.thickness - run.shape->uprightAdvance()) / 2;
            const int start = run.start - int(m_build.starts[hardLine]);
            std::vector<StylePiece> pieces =
                piecesBetween(m_build.pieces[hardLine], start, start + int(run.shape->text().size()));
            if (run.shape != lastShape || run.width() != 0 || position != lastPosition || pieces != lastPieces) {
                run.draw(painter, runOffset, pieces, *m_cache);
                lastShape = run.shape;
                lastPosition = position;
                lastPieces = std::move(pieces);
            }
        }
        position += run.width();
    };
    for (int i = line.textRunStart; i < line.textRunEnd; ++i) {
        const detail::TextRun run = this->run(i);
        while (hardLine + 1 < m_build.lines.size() && i >= m_hardLineRunStart[hardLine + 1]) ++hardLine;
        if (drawEllipsis && isLastLine && i == line.textRunEnd - 1) {
            if (m_maxIntrinsicHeight + m_ellipsisRun->height() < m_height.value_or(kInfinity)) drawRun(run);
            if (visible(position, m_ellipsisRun->width())) m_ellipsisRun->draw(painter, QPointF(position, 0), m_ellipsisPieces, *m_cache);
        } else {
            drawRun(run);
        }
        position += gap;
        if (position - margin > visibleBottom) break;
    }
}

QList<QRectF> MongolParagraph::getBoxesForRange(int start, int end) const {
    QList<QRectF> boxes;
    const int length = int(m_text.size());
    if (start < 0 || start > length) return boxes;
    const int clampedEnd = std::min(end, length);
    // Lines ending before `start` give nothing; skip them by binary search.
    std::size_t k = 0;
    {
        std::size_t lo = 0;
        std::size_t hi = m_lines.size();
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            const LineInfo& line = m_lines[mid];
            if (line.textRunStart >= 0 && run(line.textRunEnd - 1).end - 1 < start) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        k = lo;
    }
    for (; k < m_lines.size(); ++k) {
        const LineInfo& line = m_lines[k];
        const double x = m_lineLefts[k];
        if (line.textRunStart < 0) {
            if (end > length) boxes << QRectF(QPointF(x, 0), QPointF(x + line.thickness, 0));
            continue;
        }
        const int lastUnit = run(line.textRunEnd - 1).end - 1;
        if (lastUnit < start) continue;
        if (run(line.textRunStart).start >= start && lastUnit < clampedEnd) {
            boxes << QRectF(QPointF(x, 0), QPointF(x + line.thickness, line.length));
            continue;
        }
        const QRectF box = boxFromLine(line, x, start, clampedEnd);
        if (!box.isNull()) boxes << box;
        if (lastUnit >= clampedEnd - 1) break;
    }
    return boxes;
}

QRectF MongolParagraph::boxFromLine(const LineInfo& line, double x, int start, int end) const {
    double position = 0;
    double length = 0;
    double thickness = 0;
    for (int i = line.textRunStart; i < line.textRunEnd; ++i) {
        const detail::TextRun run = this->run(i);
        if (run.start >= end) break;
        if (run.end <= start) {
            position += run.width();
            continue;
        }
        if (start <= run.start && run.end <= end) {
            length += run.width();
            thickness = std::max(thickness, run.height());
            if (run.end == end) break;
            continue;
        }
        const auto extent =
            run.extentOfRange(std::max(start, run.start) - run.start, std::min(end, run.end) - run.start, *m_cache);
        if (!extent) {
            if (end > run.end) {
                position += run.width();
                continue;
            }
            break;
        }
        position += extent->first;
        length += extent->second - extent->first;
        thickness = std::max(thickness, run.height());
        if (end <= run.end) break;
    }
    if (thickness == 0 || length == 0) return QRectF();
    return QRectF(QPointF(x, position), QPointF(x + thickness, position + length));
}

TextPosition MongolParagraph::getPositionForOffset(QPointF offset) const {
    if (m_lines.empty()) return {0, TextAffinity::downstream};
    // The first line whose right edge is at or beyond the point, else the last.
    std::size_t k = 0;
    if (m_lines.size() > 1) {
        const auto right = [&](std::size_t i) { return m_lineLefts[i] + m_lines[i].thickness; };
        std::size_t lo = 0;
        std::size_t hi = m_lines.size() - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (right(mid) >= offset.x()) hi = mid; else lo = mid + 1;
        }
        k = lo;
    }
    const LineInfo& line = m_lines[k];
    detail::TextRun found;
    double runStart = 0;
    if (line.textRunStart < 0) {
        found = run(m_runCount - 1);
    } else {
        double along = 0;
        for (int i = line.textRunStart; i < line.textRunEnd; ++i) {
            const detail::TextRun candidate = run(i);
            if (along + candidate.width() >= offset.y() || i == line.textRunEnd - 1) {
                found = candidate;
                runStart = along;
                break;
            }
            along += candidate.width();
        }
    }
    const int textOffset = found.start + found.offsetAt(offset.y() - runStart, *m_cache);
    return {textOffset, textOffset == found.end ? TextAffinity::upstream : TextAffinity::downstream};
}

int MongolParagraph::runIndexAt(int offset) const {
    if (offset < 0 || m_runCount == 0) return -1;
    // The hard line holding `offset`, then its run.
    const auto h = std::size_t(std::upper_bound(m_build.starts.begin(), m_build.starts.end(), offset) -
                               m_build.starts.begin() - 1);
    const std::vector<HardLineRun>& runs = m_build.lines[h]->runs();
    const int local = offset - int(m_build.starts[h]);
    // The runs cover the hard line one after another: the first that ends after it.
    const auto holder = std::upper_bound(runs.begin(), runs.end(), local,
                                         [](int value, const HardLineRun& run) { return value < run.end; });
    return holder == runs.end() ? -1 : m_hardLineRunStart[h] + int(holder - runs.begin());
}

TextRange MongolParagraph::getWordBoundary(TextPosition position) const {
    const int offset = position.offset;
    const int length = int(m_text.size());
    if (offset >= length) return {length, offset};
    const int index = runIndexAt(offset);
    if (index < 0) return TextRange::empty();
    const detail::TextRun run = this->run(index);
    // A final space or line break is a word of its own.
    const int breakLength = m_text[run.end - 1] == u' '
                                ? 1
                                : trailingLineBreakLength(QStringView(m_text).mid(run.start, run.end - run.start));
    if (breakLength == 0) return {run.start, run.end};
    const int breakStart = run.end - breakLength;
    if (offset >= breakStart) return {breakStart, run.end};
    return {run.start, breakStart};
}

TextRange MongolParagraph::getLineBoundary(TextPosition position) const {
    const int offset = position.offset;
    const int length = int(m_text.size());
    if (offset > length || m_lines.empty()) return TextRange::empty();
    const auto span = [&](const LineInfo& line) -> TextRange {
        if (line.textRunStart < 0) return {length, length};
        return {run(line.textRunStart).start, run(line.textRunEnd - 1).end};
    };
    int lo = 0;
    int hi = int(m_lines.size()) - 1;
    int examined = 0;
    while (lo <= hi) {
        examined = (lo + hi) / 2;
        const TextRange candidate = span(m_lines[std::size_t(examined)]);
        if (offset < candidate.start) {
            hi = examined - 1;
        } else if (offset >= candidate.end) {
            lo = examined + 1;
        } else {
            break;
        }
    }
    TextRange result = span(m_lines[std::size_t(examined)]);
    result.end -= trailingLineBreakLength(QStringView(m_text).mid(result.start, result.end - result.start));
    return result;
}

std::vector<MongolLineMetrics> MongolParagraph::computeLineMetrics() const {
    std::vector<MongolLineMetrics> result;
    result.reserve(m_lines.size());
    const double available = m_height.value_or(0);
    const auto top = [&](double lineLength) {
        switch (m_textAlign) {
            case MongolTextAlign::center: return (available - lineLength) / 2;
            case MongolTextAlign::bottom: return available - lineLength;
            default: return 0.0;
        }
    };
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        const LineInfo& line = m_lines[k];
        MongolLineMetrics metrics;
        metrics.lineNumber = int(k);
        if (line.textRunStart < 0) {
            const MongolLineMetrics& previous = result.back();
            metrics.ascent = previous.ascent;
            metrics.descent = previous.descent;
            metrics.unscaledAscent = previous.unscaledAscent;
            metrics.width = previous.width;
            metrics.height = previous.height;
            metrics.hardBreak = true;
            metrics.baseline = previous.baseline + previous.ascent + previous.descent;
        } else {
            for (int i = line.textRunStart; i < line.textRunEnd; ++i) {
                const RunShape& shape = *run(i).shape;
                metrics.ascent = std::max(metrics.ascent, shape.ascent());
                metrics.descent = std::max(metrics.descent, shape.descent());
                metrics.unscaledAscent = std::max(metrics.unscaledAscent, shape.unscaledAscent());
                metrics.width = std::max(metrics.width, shape.height());
                metrics.height += shape.width();
            }
            metrics.hardBreak = endsWithLineFeed(run(line.textRunEnd - 1));
            metrics.baseline = k == 0 ? metrics.descent
                                      : result.back().baseline + result.back().ascent + metrics.descent;
        }
        metrics.top = top(metrics.height);
        result.push_back(metrics);
    }
    return result;
}

std::vector<MongolLineSummary> MongolParagraph::lineSummaries() const {
    std::vector<MongolLineSummary> result;
    result.reserve(m_lines.size());
    for (const LineInfo& line : m_lines) {
        if (line.textRunStart < 0) {
            result.push_back({-1, -1, line.thickness, line.length});
        } else {
            result.push_back({run(line.textRunStart).start, run(line.textRunEnd - 1).end, line.thickness,
                              line.length});
        }
    }
    return result;
}

void MongolParagraph::dispose() {
    m_runCount = 0;
    m_hardLineRunStart.clear();
    m_wholeLineStart.clear();
    m_build = {};
    m_ellipsisRun.reset();
    m_ellipsisShape.reset();
    m_lines.clear();
    m_lineLefts.clear();
}
