#pragma once

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/hard_line_cutter.h"
#include "vertical_text/base/mongol_line_metrics.h"
#include "vertical_text/base/mongol_text_align.h"
#include "vertical_text/base/text_position.h"
#include "vertical_text/base/text_run.h"

namespace sarnel {

class HardLine;
class TextRunCache;

// Where a vertical line starts and ends in the text, for inspection and export.
// The empty line after a final line feed has start and end -1.
struct MongolLineSummary {
    int start = -1;
    int end = -1;
    double thickness = 0;
    double length = 0;
};

// Which hard line (text between line feeds, the line feed with it) holds
// an offset: its index from 0 and where it starts.
struct MongolHardLinePosition {
    int index = 0;
    int start = 0;
};

// A vertical paragraph: measured runs stacked top to bottom into vertical
// lines of a given length, the lines following one another left to right.
// x grows to the right across lines, y downward along a line.
// Built by MongolParagraphBuilder; lay it out before drawing or asking.
// Its hard lines sit in a LineTree that sums up their lines, so that an
// edit makes anew only the hard lines it touched, and finding the line of an
// offset or a point, and drawing what is on screen, cost the lines found.
class MongolParagraph {
public:
    MongolParagraph(const MongolParagraph&) = delete;
    MongolParagraph& operator=(const MongolParagraph&) = delete;
    ~MongolParagraph();

    void layout(MongolParagraphConstraints constraints);

    double width() const { return m_width; }
    std::optional<double> height() const { return m_height; }
    double minIntrinsicHeight() const { return m_minIntrinsicHeight; }
    double maxIntrinsicHeight() const { return m_maxIntrinsicHeight; }
    bool didExceedMaxLines() const { return m_didExceedMaxLines; }
    double alphabeticBaseline() const;
    double ideographicBaseline() const;
    const TextRope& plainText() const { return m_text; }
    // Whether some of the text is only estimated, not measured yet (see
    // MongolParagraphBuilder::setProgressiveFocus); its runs draw nothing.
    bool isEstimated() const { return m_tree.sums().estimates > 0; }
    // Whether the hard line holding `offset` is only estimated.
    bool isEstimatedAt(int offset) const;

    // Draws the lines that meet the painter's visible area, top-left corner at `offset`.
    void draw(QPainter& painter, QPointF offset) const;

    QList<QRectF> getBoxesForRange(int start, int end) const;
    TextPosition getPositionForOffset(QPointF offset) const;
    TextRange getWordBoundary(TextPosition position) const;
    TextRange getLineBoundary(TextPosition position) const;
    // Every line's metrics; lineCount() and lineMetrics() give one line's.
    std::vector<MongolLineMetrics> computeLineMetrics() const;
    std::vector<MongolLineSummary> lineSummaries() const;
    // The vertical lines after layout, the empty one after a final line feed included.
    int lineCount() const { return m_lineCount; }
    MongolLineMetrics lineMetrics(int line) const;
    // The first line whose baseline lies beyond `x`; lineCount() when none does.
    int firstLineWithBaselineBeyond(double x) const;
    // The hard line holding `offset` (the one after a final line feed for the text's end).
    MongolHardLinePosition hardLineAt(int offset) const;

    // Releases the runs and their layouts.
    void dispose();

private:
    friend class MongolParagraphBuilder;
    struct LineRef;

    MongolParagraph(TextRope text, std::shared_ptr<TextRunCache> cache, LineTree tree,
                    std::vector<HardLineCutter::Stretch> stretches, std::shared_ptr<const RunShape> ellipsisShape,
                    std::vector<StylePiece> ellipsisPieces, std::optional<int> maxLines, MongolTextAlign textAlign);

    // The vertical line `index` (below lineCount()), and the one after `line`.
    LineRef lineAt(int index) const;
    LineRef nextLine(const LineRef& line) const;
    // The first visible line whose right edge reaches `x`; none beyond the last.
    std::optional<LineRef> lineReaching(double x) const;
    // The line holding the code unit `offset`, or the empty last line at the text's end.
    std::optional<LineRef> lineHolding(int offset) const;
    // The run `index` of a hard line (counted across its blocks), with offsets into the text.
    static detail::TextRun runOf(const LineTree::Found& hardLine, int index);
    // The first and the last run of a line.
    detail::TextRun firstRun(const LineRef& line) const;
    detail::TextRun lastRun(const LineRef& line) const;
    bool endsWithLineFeed(const detail::TextRun& run) const;
    double alignmentShift(double lineLength) const;
    void calculateIntrinsicHeight();
    void drawLine(QPainter& painter, const LineRef& line, bool drawEllipsis, double visibleTop, double visibleBottom) const;
    QRectF boxFromLine(const LineRef& line, int start, int end) const;
    MongolLineMetrics metricsOf(const LineRef& line, double baselineBefore) const;

    TextRope m_text;
    std::shared_ptr<TextRunCache> m_cache;
    // The runs live in the hard lines, shared with earlier paragraphs, so a
    // paragraph costs its hard lines rather than its runs; the tree itself
    // is shared too, but for the hard lines an edit made anew.
    LineTree m_tree;
    // The styles of the text as the cutter took them, and the cache's
    // estimates generation its estimates were last looked at in (for the next build).
    std::vector<HardLineCutter::Stretch> m_stretches;
    std::uint64_t m_estimatesCheckedAt = 0;
    std::shared_ptr<const RunShape> m_ellipsisShape;
    std::optional<detail::TextRun> m_ellipsisRun;
    std::vector<StylePiece> m_ellipsisPieces;
    std::optional<int> m_maxLines;
    MongolTextAlign m_textAlign;

    int m_lineCount = 0;  // the lines shown, at most maxLines
    bool m_hasEmptyLastLine = false;
    double m_width = 0;
    std::optional<double> m_height;
    double m_minIntrinsicHeight = 0;
    double m_maxIntrinsicHeight = 0;
    bool m_didExceedMaxLines = false;
};

}  // namespace sarnel
