/*
 * Lays a paragraph out in vertical lines stacked from left to right, then draws them and answers
 * questions about boxes, positions, words and metrics. layout() has to run first: it fills the
 * line tree for one line length and sets the height and line count that line lookups and drawing
 * read. A line is passed around as a LineRef, found by index, x or text offset and stepped by
 * nextLine(), while runOf() turns its runs into paragraph offsets. Lines beyond the maximum stay
 * in the tree, so loops compare the index with m_lineCount. The empty line after a final line feed
 * is not in the tree; its LineRef has no hard line and no runs, which is tested before runs are
 * read.
 */
#include "vertical_text/base/mongol_paragraph.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <limits>

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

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
        // mapRect() gives the bounding rectangle, so under a rotated painter the area may come out
        // larger than what shows, but not smaller.
        area = toLogical.mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    if (painter.hasClipping()) area = area.intersected(painter.clipBoundingRect());
    return area;
}

// Aligning or justifying in a line of unbounded length gives an infinite shift or gap, which would
// put every run nowhere; zero leaves them at the start.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace

// A vertical line of the paragraph, found in the tree.
struct MongolParagraph::LineRef {
    LineTree::Found hardLine;           // none for the empty line after a final line feed
    // Borrowed from the leaf's fill, so a LineRef must not outlive the tree's leaves or be kept
    // across a layout at another height.
    const FilledLine* filled = nullptr; // its runs and measures (none for the empty line)
    int local = 0;                      // among its hard line's lines
    int index = 0;                      // among the paragraph's
    double left = 0;                    // x of its left edge
    double baselinesBefore = 0;         // the ascents and descents of the lines before it
    double thickness = 0;
    double length = 0;
};

MongolParagraph::MongolParagraph(TextRope text, std::shared_ptr<TextRunCache> cache, LineTree tree,
                                 std::vector<HardLineCutter::Stretch> stretches, std::shared_ptr<const RunShape> ellipsisShape,
                                 std::vector<StylePiece> ellipsisPieces, std::optional<int> maxLines,
                                 MongolTextAlign textAlign)
    : m_text(std::move(text)),
      m_cache(std::move(cache)),
      m_tree(std::move(tree)),
      m_stretches(std::move(stretches)),
      m_ellipsisShape(std::move(ellipsisShape)),
      m_ellipsisPieces(std::move(ellipsisPieces)),
      m_maxLines(maxLines),
      m_textAlign(textAlign) {
    // The ellipsis stands for no text of the paragraph, hence the range -1 to -1. The run only
    // borrows the shape, which m_ellipsisShape keeps alive.
    if (m_ellipsisShape) m_ellipsisRun = detail::TextRun{-1, -1, false, m_ellipsisShape.get()};
}

MongolParagraph::~MongolParagraph() = default;

// Adds up three starts to get paragraph offsets: the units before the hard line, the block's start
// in it and the run's place in the block. With 100 units before, a block at 10 and a run from 3 to
// 7, the result is 113 to 117. `index` counts runs across the hard line's blocks, and the returned
// run borrows its shape from the leaf.
detail::TextRun MongolParagraph::runOf(const LineTree::Found& hardLine, int index) {
    const LineTreeLeaf& leaf = *hardLine.leaf;
    const std::size_t block = leaf.blockOfRun(index);
    const HardLine& blockLine = *leaf.blocks()[block];
    const auto local = std::size_t(index - leaf.blockRunStart(block));
    const HardLineRun& run = blockLine.runs()[local];
    const int base = hardLine.before.units + leaf.blockStart(block);
    return {base + blockLine.runStart(local), base + run.end, run.isRotated, run.shape.get()};
}

// Needs a line with runs: `filled` is null for the empty last line, so callers check `hardLine`
// before asking.
detail::TextRun MongolParagraph::firstRun(const LineRef& line) const {
    return runOf(line.hardLine, line.filled->runStart);
}

// runEnd is exclusive, so the last run is the one before it.
detail::TextRun MongolParagraph::lastRun(const LineRef& line) const {
    return runOf(line.hardLine, line.filled->runEnd - 1);
}

// Taken from the very first run of the text, not from the tallest in the first line; it needs no
// layout, as the tree knows its hard lines unfilled.
double MongolParagraph::alphabeticBaseline() const {
    return m_tree.isEmpty() ? 0.0 : runOf(m_tree.atIndex(0), 0).shape->ascent();
}

double MongolParagraph::ideographicBaseline() const {
    if (m_tree.isEmpty()) return 0.0;
    const RunShape& shape = *runOf(m_tree.atIndex(0), 0).shape;
    return shape.ascent() + shape.descent();
}

// The range checks keep the ellipsis run, whose end is -1, and an end beyond the text from being
// used as an index.
bool MongolParagraph::endsWithLineFeed(const detail::TextRun& run) const {
    return run.end > 0 && run.end <= m_text.size() && m_text[run.end - 1] == u'\n';
}

bool MongolParagraph::isEstimatedAt(int offset) const {
    if (!isEstimated()) return false;
    // Clamped to the last code unit, since atOffset() finds nothing at the end of the text; the
    // end thus answers for the last hard line.
    const LineTree::Found found = m_tree.atOffset(std::clamp(offset, 0, int(m_text.size()) - 1));
    return found && found.leaf->isEstimate();
}

MongolHardLinePosition MongolParagraph::hardLineAt(int offset) const {
    if (offset < m_text.size()) {
        const LineTree::Found found = m_tree.atOffset(std::max(offset, 0));
        return {found.before.hardLines, found.before.units};
    }
    if (m_text.isEmpty() || m_text.endsWith(u'\n')) return {m_tree.size(), int(m_text.size())};
    const LineTree::Found last = m_tree.atIndex(m_tree.size() - 1);
    return {last.before.hardLines, last.before.units};
}

// ---- Lines

namespace {

// The line `local` of a hard line, with what the lines before it in the paragraph sum up to.
template <typename LineRef>
LineRef lineOf(const LineTree::Found& hardLine, int local, double height) {
    // LineRef is a template parameter because the real type is a private member of
    // MongolParagraph, which a free function may not name; the member functions that call this
    // pass it in.
    const std::vector<FilledLine>& lines = hardLine.leaf->fill(height).lines;
    LineRef line;
    line.hardLine = hardLine;
    line.local = local;
    line.index = hardLine.before.lines + local;
    line.left = hardLine.before.thickness;
    line.baselinesBefore = hardLine.before.baselines;
    // The tree sums whole hard lines only, so the lines before this one within its own hard line
    // are added here. The cost grows with `local`, which is why walks use nextLine() instead.
    for (int j = 0; j < local; ++j) {
        line.left += lines[std::size_t(j)].thickness;
        line.baselinesBefore += lines[std::size_t(j)].ascent + lines[std::size_t(j)].descent;
    }
    line.filled = &lines[std::size_t(local)];
    line.thickness = line.filled->thickness;
    line.length = line.filled->length;
    return line;
}

}  // namespace

MongolParagraph::LineRef MongolParagraph::lineAt(int index) const {
    const LineTreeSums& sums = m_tree.sums();
    // Compared with the tree's own count and not with m_lineCount, so lines cut off by the maximum
    // can still be looked up. Any index from the count on gives the empty line, whether or not the
    // text has one.
    if (index < sums.lines) {
        const LineTree::Found hardLine = m_tree.atLine(index);
        return lineOf<LineRef>(hardLine, index - hardLine.before.lines, *m_height);
    }
    // The empty line after a final line feed, as thick as the line before it.
    LineRef empty;
    empty.index = sums.lines;
    empty.left = sums.thickness;
    empty.baselinesBefore = sums.baselines;
    // The inner call asks for an index below the tree's count, so it takes the branch above and
    // the recursion ends there.
    empty.thickness = sums.lines > 0 ? lineAt(sums.lines - 1).thickness : 0;
    return empty;
}

MongolParagraph::LineRef MongolParagraph::nextLine(const LineRef& line) const {
    // Nothing follows the empty line. The largest int is at or above any line count, so a loop
    // testing `index < m_lineCount` ends.
    if (!line.hardLine) return LineRef{{}, nullptr, 0, std::numeric_limits<int>::max()};
    const std::vector<FilledLine>& lines = line.hardLine.leaf->fill(*m_height).lines;
    // Within one hard line the sums are carried on from the current line, which saves a search of
    // the tree and adding up the earlier lines again.
    if (std::size_t(line.local + 1) < lines.size()) {
        LineRef next = line;
        ++next.local;
        ++next.index;
        next.left += line.thickness;
        next.baselinesBefore += line.filled->ascent + line.filled->descent;
        next.filled = &lines[std::size_t(next.local)];
        next.thickness = next.filled->thickness;
        next.length = next.filled->length;
        return next;
    }
    const LineTree::Found hardLine = m_tree.atIndex(line.hardLine.before.hardLines + 1);
    if (hardLine) return lineOf<LineRef>(hardLine, 0, *m_height);
    // Beyond the last hard line an empty line comes back even when the text has no final line
    // feed. Its index then equals the number of lines laid out, so callers must check it against
    // m_lineCount before using it.
    LineRef empty;
    empty.index = line.index + 1;
    empty.left = line.left + line.thickness;
    empty.baselinesBefore = line.baselinesBefore + line.filled->ascent + line.filled->descent;
    empty.thickness = line.thickness;
    return empty;
}

std::optional<MongolParagraph::LineRef> MongolParagraph::lineReaching(double x) const {
    if (m_lineCount == 0) return std::nullopt;
    const LineTree::Found hardLine = m_tree.atX(x);
    std::optional<LineRef> found;
    if (hardLine) {
        const std::vector<FilledLine>& lines = hardLine.leaf->fill(*m_height).lines;
        double right = hardLine.before.thickness;
        int local = 0;
        while (local + 1 < int(lines.size()) && (right += lines[std::size_t(local)].thickness) < x) ++local;
        found = lineOf<LineRef>(hardLine, local, *m_height);
    } else if (m_hasEmptyLastLine) {
        // The tree's sums leave the empty line out, so whether it reaches `x` is tested by hand.
        const LineRef empty = lineAt(m_tree.sums().lines);
        if (empty.left + empty.thickness >= x) found = empty;
    }
    // The tree also finds lines that the maximum hides; to callers these count as no line at all.
    if (found && found->index >= m_lineCount) return std::nullopt;
    return found;
}

std::optional<MongolParagraph::LineRef> MongolParagraph::lineHolding(int offset) const {
    // The end of the text is held by the empty line if there is one, and otherwise by none. The
    // result may lie beyond m_lineCount, which is left to the callers to check.
    if (offset >= m_text.size()) {
        if (m_hasEmptyLastLine) return lineAt(m_tree.sums().lines);
        return std::nullopt;
    }
    const LineTree::Found hardLine = m_tree.atOffset(std::max(offset, 0));
    if (!hardLine) return std::nullopt;
    const std::vector<FilledLine>& lines = hardLine.leaf->fill(*m_height).lines;
    // A run's end is exclusive, so a line whose last run ends at 12 does not hold offset 12: the
    // search goes on to the next line.
    int local = 0;
    while (local + 1 < int(lines.size()) && runOf(hardLine, lines[std::size_t(local)].runEnd - 1).end <= offset) ++local;
    return lineOf<LineRef>(hardLine, local, *m_height);
}

// ---- Layout

void MongolParagraph::layout(MongolParagraphConstraints constraints) {
    const double height = constraints.height;
    // A repeated layout at the same length costs nothing, as everything below depends on that
    // length alone.
    if (m_height && *m_height == height) return;
    m_tree = m_tree.filledAt(height);
    m_height = height;
    // Read only once m_tree has been replaced, since the reference belongs to the tree it was
    // taken from. m_height is set by now too, because lineAt() below reads it.
    const LineTreeSums& sums = m_tree.sums();
    m_hasEmptyLastLine = sums.lines > 0 && m_text.endsWith(u'\n');
    // "ab\ncd\n" on long enough lines has 2 lines in the tree and the empty one, 3 in all; with a
    // maximum of 2, two are kept and the maximum counts as exceeded.
    const int total = sums.lines + (m_hasEmptyLastLine ? 1 : 0);
    m_lineCount = m_maxLines ? std::min(total, *m_maxLines) : total;
    m_didExceedMaxLines = m_maxLines && total > *m_maxLines;
    if (m_lineCount == 0) {
        m_width = 0;
    } else {
        const LineRef last = lineAt(m_lineCount - 1);
        m_width = last.left + last.thickness;
    }
    calculateIntrinsicHeight();
}

// The minimum is the longest single run. The maximum is the larger of the longest line that ends a
// hard line and the least length at which some softly broken line would also take the next run.
// With 80 for the first, and soft lines of 95 and 90 followed by runs of 12 and 30, it is max(80,
// min(107, 120)), so 107.
void MongolParagraph::calculateIntrinsicHeight() {
    double longestRun = 0;
    double maxHardLength = 0;
    double minSoftLength = kInfinity;
    if (!m_maxLines) {
        // Every line is its hard line's: take what the hard lines' fills found.
        const LineTreeSums& sums = m_tree.sums();
        longestRun = sums.longestRun;
        maxHardLength = sums.longestLastLine;
        minSoftLength = sums.minSoftLength;
    } else {
        // Lines may have been cut short: the last one kept ends the text.
        for (LineRef line = m_lineCount > 0 ? lineAt(0) : LineRef{}; line.index < m_lineCount; line = nextLine(line)) {
            if (!line.hardLine) continue;  // the empty last line adds nothing
            longestRun = std::max(longestRun, line.filled->longestRun);
            const bool isLast = line.index + 1 == m_lineCount;
            const bool endsHardLine = line.filled->runEnd >= line.hardLine.leaf->runCount();
            if (isLast || endsHardLine) {
                maxHardLength = std::max(maxHardLength, line.length);
            } else {
                // A line that does not end its hard line has a run after it, so runEnd is a valid
                // index here.
                minSoftLength = std::min(minSoftLength, line.length + runOf(line.hardLine, line.filled->runEnd).width());
            }
        }
    }
    m_minIntrinsicHeight = longestRun;
    // Without a soft break the minimum is still infinite and must not win over the hard lines'
    // lengths.
    m_maxIntrinsicHeight = std::max(maxHardLength, std::isinf(minSoftLength) ? 0.0 : minSoftLength);
}

// A line of 60 in a height of 100 moves by 40 for bottom and by 20 for center. Justified text does
// not move: drawLine() spreads the free length between its runs instead. The result is infinite
// for an infinite height, which the caller has to catch.
double MongolParagraph::alignmentShift(double lineLength) const {
    const double free = m_height.value_or(0) - lineLength;
    switch (m_textAlign) {
        case MongolTextAlign::bottom: return free;
        case MongolTextAlign::center: return free / 2;
        case MongolTextAlign::top:
        case MongolTextAlign::justify: return 0;
    }
    return 0;
}

// ---- Drawing

void MongolParagraph::draw(QPainter& painter, QPointF offset) const {
    if (m_lineCount == 0) return;
    const bool drawEllipsis = m_didExceedMaxLines && m_ellipsisRun;
    // Moved into the paragraph's own coordinates, where x runs across the lines and y along them.
    // Left and right therefore choose the lines, top and bottom the runs within each.
    const QRectF area = visibleArea(painter).translated(-offset);
    const std::optional<LineRef> first = lineReaching(area.left());
    if (!first) return;
    painter.save();
    painter.translate(offset);
    // After the turn the painter's x axis points down the line and its y axis to the left, so
    // moving right across the page means a negative y.
    painter.rotate(90);
    painter.translate(0, -first->left);
    for (LineRef line = *first; line.index < m_lineCount && line.left <= area.right(); line = nextLine(line)) {
        // Moves to the line's right edge, from which its thickness reaches back to the left. With
        // left at 40 and a thickness of 10 the origin stands at 50 and the line covers 50 down to
        // 40. The moves add up, so a line that draws nothing, like the empty one, must make its
        // move too.
        painter.translate(0, -line.thickness);
        drawLine(painter, line, drawEllipsis, area.top(), area.bottom());
    }
    painter.restore();
}

void MongolParagraph::drawLine(QPainter& painter, const LineRef& line, bool drawEllipsis, double visibleTop,
                               double visibleBottom) const {
    if (!line.hardLine) return;
    const bool isLastLine = line.index + 1 == m_lineCount;
    const int runStart = line.filled->runStart;
    const int runEnd = line.filled->runEnd;
    double gap = 0;
    if (m_textAlign == MongolTextAlign::justify && runEnd - runStart > 1 && !isLastLine) {
        // The free length is shared among the gaps between the runs: 100 for a line of 88 with 4
        // runs gives 12 / 3, so 4 each.
        gap = finiteOrZero((m_height.value_or(0) - line.length) / (runEnd - runStart - 1));
    }
    double position = finiteOrZero(alignmentShift(line.length));
    const LineTreeLeaf& leaf = *line.hardLine.leaf;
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
    const auto drawRun = [&](const detail::TextRun& run, std::size_t block) {
        if (visible(position, run.width())) {
            QPointF runOffset(position, 0);
            // Upright glyphs are centred across the line.
            if (run.isRotated) runOffset.ry() += (line.thickness - run.shape->uprightAdvance()) / 2;
            // The block of each run gives the styles it is drawn in; a line
            // may run on across blocks.
            const int start = run.start - line.hardLine.before.units - leaf.blockStart(block);
            // Styles are kept per block, so the run's paragraph offset is first taken back to an
            // offset within its block, undoing what runOf() added.
            std::vector<StylePiece> pieces =
                piecesBetween(leaf.pieces(block), start, start + int(run.shape->text().size()));
            // Skipped only if shape, position and styles all match and the run has no length.
            // Where a justifying gap has moved the position, the run is drawn again.
            if (run.shape != lastShape || run.width() != 0 || position != lastPosition || pieces != lastPieces) {
                run.draw(painter, runOffset, pieces, *m_cache);
                lastShape = run.shape;
                lastPosition = position;
                lastPieces = std::move(pieces);
            }
        }
        // Advances for runs out of sight as well, or the visible ones after them would be drawn
        // too early in the line.
        position += run.width();
    };
    for (int i = runStart; i < runEnd; ++i) {
        const detail::TextRun run = runOf(line.hardLine, i);
        const std::size_t block = leaf.blockOfRun(i);
        if (drawEllipsis && isLastLine && i == runEnd - 1) {
            // If the test fails, the last run is left out and the ellipsis starts where it would
            // have; otherwise drawRun() moves the position on and the ellipsis follows the run.
            if (m_maxIntrinsicHeight + m_ellipsisRun->height() < m_height.value_or(kInfinity)) drawRun(run, block);
            if (visible(position, m_ellipsisRun->width())) {
                m_ellipsisRun->draw(painter, QPointF(position, 0), m_ellipsisPieces, *m_cache);
            }
        } else {
            drawRun(run, block);
        }
        position += gap;
        // Positions only grow along the line, so once past the visible end no later run can show.
        if (position - margin > visibleBottom) break;
    }
}

// ---- Geometry

QList<QRectF> MongolParagraph::getBoxesForRange(int start, int end) const {
    QList<QRectF> boxes;
    const int length = int(m_text.size());
    if (start < 0 || start > length || m_lineCount == 0) return boxes;
    // `end` itself is kept, as a range reaching beyond the text is what asks for a box on the
    // empty last line.
    const int clampedEnd = std::min(end, length);
    // Lines ending before `start` give nothing: begin at the one holding it.
    for (std::optional<LineRef> line = lineHolding(start); line && line->index < m_lineCount;
         line = nextLine(*line)) {
        const double x = line->left;
        if (!line->hardLine) {
            // The empty line has thickness but no length, so its box is a flat one at the top.
            if (end > length) boxes << QRectF(QPointF(x, 0), QPointF(x + line->thickness, 0));
            break;
        }
        const int lastUnit = lastRun(*line).end - 1;
        if (lastUnit < start) continue;
        if (firstRun(*line).start >= start && lastUnit < clampedEnd) {
            boxes << QRectF(QPointF(x, 0), QPointF(x + line->thickness, line->length));
            // Goes on even if the range ends with this line, as the empty line may follow and want
            // its box. If a line with runs follows, it begins at or after the end, gives a null
            // box and stops the loop.
            continue;
        }
        const QRectF box = boxFromLine(*line, start, clampedEnd);
        if (!box.isNull()) boxes << box;
        if (lastUnit >= clampedEnd - 1) break;
    }
    return boxes;
}

// `position` gathers the widths before the range and `length` those inside it. With two runs of 4
// units, each unit 10 long, the range 2 to 6 takes 20 to 40 of the first run and 0 to 20 of the
// second, giving a box from 20 to 60. The box is as thick as the tallest run it touches, not as
// the line.
QRectF MongolParagraph::boxFromLine(const LineRef& line, int start, int end) const {
    double position = 0;
    double length = 0;
    double thickness = 0;
    for (int i = line.filled->runStart; i < line.filled->runEnd; ++i) {
        const detail::TextRun run = runOf(line.hardLine, i);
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
        // Without an extent the run adds nothing to the box: it is stepped over if the range goes
        // on beyond it, and ends the search otherwise.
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
    const double x = line.left;
    return QRectF(QPointF(x, position), QPointF(x + thickness, position + length));
}

TextPosition MongolParagraph::getPositionForOffset(QPointF offset) const {
    if (m_lineCount == 0) return {0, TextAffinity::downstream};
    // The first line whose right edge is at or beyond the point, else the last.
    const LineRef line = lineReaching(offset.x()).value_or(lineAt(m_lineCount - 1));
    // The empty line after a final line feed holds only the end of the text.
    if (!line.hardLine) return {int(m_text.size()), TextAffinity::downstream};
    detail::TextRun found;
    double runStart = 0;
    double along = 0;
    for (int i = line.filled->runStart; i < line.filled->runEnd; ++i) {
        const detail::TextRun candidate = runOf(line.hardLine, i);
        // The last run takes every point beyond the line's end, so a run is found wherever the
        // point lies.
        if (along + candidate.width() >= offset.y() || i == line.filled->runEnd - 1) {
            found = candidate;
            runStart = along;
            break;
        }
        along += candidate.width();
    }
    const int textOffset = found.start + found.offsetAt(offset.y() - runStart, *m_cache);
    // An offset at the run's end may also begin the next line; upstream affinity ties it to the
    // run that was hit. For a run from 5 to 9, offset 9 is upstream and 7 downstream.
    return {textOffset, textOffset == found.end ? TextAffinity::upstream : TextAffinity::downstream};
}

TextRange MongolParagraph::getWordBoundary(TextPosition position) const {
    const int offset = position.offset;
    const int length = int(m_text.size());
    // At exactly the end of the text this is an empty range there.
    if (offset >= length) return {length, offset};
    if (offset < 0) return TextRange::empty();
    // The hard line holding `offset`, its block, then the run: the first that ends after it.
    const LineTree::Found hardLine = m_tree.atOffset(offset);
    if (!hardLine) return TextRange::empty();
    const LineTreeLeaf& leaf = *hardLine.leaf;
    const int local = offset - hardLine.before.units;
    const std::size_t block = leaf.blockAt(local);
    const std::vector<HardLineRun>& runs = leaf.blocks()[block]->runs();
    const int inBlock = local - leaf.blockStart(block);
    // Ends are exclusive, so the search is for the first end greater than the offset: with ends 3,
    // 7 and 9, offset 3 falls in the run from 3 to 7.
    const auto holder = std::upper_bound(runs.begin(), runs.end(), inBlock,
                                         [](int value, const HardLineRun& run) { return value < run.end; });
    if (holder == runs.end()) return TextRange::empty();
    const detail::TextRun run = runOf(hardLine, leaf.blockRunStart(block) + int(holder - runs.begin()));
    // A final space or line break is a word of its own.
    const int breakLength = m_text[run.end - 1] == u' '
                                ? 1
                                : trailingLineBreakLength(m_text, run.start, run.end);
    if (breakLength == 0) return {run.start, run.end};
    const int breakStart = run.end - breakLength;
    // For a run "abc " from 5 to 9 the space starts at 8: offset 6 gives 5 to 8, and offset 8
    // gives 8 to 9.
    if (offset >= breakStart) return {breakStart, run.end};
    return {run.start, breakStart};
}

TextRange MongolParagraph::getLineBoundary(TextPosition position) const {
    const int offset = position.offset;
    const int length = int(m_text.size());
    if (offset > length || m_lineCount == 0) return TextRange::empty();
    // The line holding the offset; at the end, or beyond the lines shown, the last one shown.
    std::optional<LineRef> line = offset < length ? lineHolding(offset) : std::nullopt;
    if (!line || line->index >= m_lineCount) line = lineAt(m_lineCount - 1);
    if (!line->hardLine) return {length, length};
    TextRange result{firstRun(*line).start, lastRun(*line).end};
    // The line break is left out of the range, so a line holding "ab\n" from 0 ends at 2.
    result.end -= trailingLineBreakLength(m_text, result.start, result.end);
    return result;
}

// Takes the largest measures among the runs and adds up their widths as the length. The descent
// lies on the left of the baseline: a line beginning at 30 with a descent of 4 has its baseline at
// 34. `top` stays 0 here and is left to the callers, which know the alignment.
MongolLineMetrics MongolParagraph::metricsOf(const LineRef& line, double baselineBefore) const {
    MongolLineMetrics metrics;
    metrics.lineNumber = line.index;
    for (int i = line.filled->runStart; i < line.filled->runEnd; ++i) {
        const RunShape& shape = *runOf(line.hardLine, i).shape;
        metrics.ascent = std::max(metrics.ascent, shape.ascent());
        metrics.descent = std::max(metrics.descent, shape.descent());
        metrics.unscaledAscent = std::max(metrics.unscaledAscent, shape.unscaledAscent());
        metrics.width = std::max(metrics.width, shape.height());
        metrics.height += shape.width();
    }
    metrics.hardBreak = endsWithLineFeed(lastRun(line));
    metrics.baseline = baselineBefore + metrics.descent;
    return metrics;
}

namespace {

// The along-line start of a line of `length` in a paragraph laid out at `available`.
double topOf(MongolTextAlign align, double available, double length) {
    switch (align) {
        case MongolTextAlign::center: return (available - length) / 2;
        case MongolTextAlign::bottom: return available - length;
        default: return 0.0;
    }
}

// The metrics of the empty line after a final line feed, which follows `previous`.
MongolLineMetrics emptyLineAfter(const MongolLineMetrics& previous) {
    // All else is copied from the line before, so the empty line looks as tall as that one. With
    // its baseline at 34, ascent 10 and descent 4, the new one is at 48: the next line begins at
    // 44 and has the same descent.
    MongolLineMetrics metrics = previous;
    metrics.lineNumber = previous.lineNumber + 1;
    metrics.hardBreak = true;
    metrics.baseline = previous.baseline + previous.ascent + previous.descent;
    return metrics;
}

}  // namespace

MongolLineMetrics MongolParagraph::lineMetrics(int index) const {
    if (index < 0 || index >= m_lineCount) return {};
    const LineRef line = lineAt(index);
    // The empty line exists only after at least one line with runs, so index - 1 is valid and the
    // recursion goes one step deep.
    MongolLineMetrics metrics = line.hardLine ? metricsOf(line, line.baselinesBefore) : emptyLineAfter(lineMetrics(index - 1));
    metrics.top = topOf(m_textAlign, m_height.value_or(0), metrics.height);
    return metrics;
}

std::vector<MongolLineMetrics> MongolParagraph::computeLineMetrics() const {
    std::vector<MongolLineMetrics> result;
    result.reserve(std::size_t(m_lineCount));
    // With no lines the default LineRef has index 0, which is not below a count of 0, so the body
    // never runs. The first line always has runs, so back() is not called on an empty list for the
    // empty line.
    for (LineRef line = m_lineCount > 0 ? lineAt(0) : LineRef{}; line.index < m_lineCount; line = nextLine(line)) {
        // Each baseline follows the one before, as a sum of the lines' own.
        MongolLineMetrics metrics =
            line.hardLine ? metricsOf(line, result.empty() ? 0.0 : result.back().baseline + result.back().ascent)
                          : emptyLineAfter(result.back());
        metrics.top = topOf(m_textAlign, m_height.value_or(0), metrics.height);
        result.push_back(metrics);
    }
    return result;
}

int MongolParagraph::firstLineWithBaselineBeyond(double x) const {
    if (m_lineCount == 0) return 0;
    // Baselines grow line by line: the hard line where the ascents and
    // descents summed up pass `x` holds the first beyond it, or the next one does.
    const LineTree::Found hardLine = m_tree.atBaselines(x);
    int index = m_tree.sums().lines;
    if (hardLine) {
        const std::vector<FilledLine>& lines = hardLine.leaf->fill(*m_height).lines;
        double before = hardLine.before.baselines;
        // Stands if no baseline in this hard line passes `x`, when `x` falls in the ascent of its
        // last line. A line beginning at 30 with descent 4 and ascent 10 reaches 44 but has its
        // baseline at 34; for x = 40 the answer is the line after it.
        index = hardLine.before.lines + int(lines.size());
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (before + lines[j].descent > x) {
                index = hardLine.before.lines + int(j);
                break;
            }
            before += lines[j].ascent + lines[j].descent;
        }
    } else if (m_hasEmptyLastLine && lineMetrics(index).baseline <= x) {
        index = m_lineCount;
    }
    return std::min(index, m_lineCount);
}

std::vector<MongolLineSummary> MongolParagraph::lineSummaries() const {
    std::vector<MongolLineSummary> result;
    result.reserve(std::size_t(m_lineCount));
    for (LineRef line = m_lineCount > 0 ? lineAt(0) : LineRef{}; line.index < m_lineCount; line = nextLine(line)) {
        if (!line.hardLine) {
            // The empty line has no runs to take offsets from; -1 for both marks it.
            result.push_back({-1, -1, line.thickness, 0});
        } else {
            result.push_back({firstRun(line).start, lastRun(line).end, line.thickness, line.length});
        }
    }
    return result;
}

// Leaves a paragraph without lines, so that drawing, boxes and metrics come back empty. The
// ellipsis run goes before the shape it points to. m_height is kept, so a later layout at the same
// height returns at once.
void MongolParagraph::dispose() {
    m_tree = {};
    m_lineCount = 0;
    m_hasEmptyLastLine = false;
    m_ellipsisRun.reset();
    m_ellipsisShape.reset();
}

}  // namespace sarnel
