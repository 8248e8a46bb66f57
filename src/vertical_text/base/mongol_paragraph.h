#pragma once

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/hard_line_cutter.h"
#include "vertical_text/base/mongol_line_metrics.h"
#include "vertical_text/base/mongol_text_align.h"
#include "vertical_text/base/text_position.h"
#include "vertical_text/base/text_run.h"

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

// A vertical paragraph: measured runs stacked top to bottom into vertical
// lines of a given length, the lines following one another left to right.
// x grows to the right across lines, y downward along a line.
// Built by MongolParagraphBuilder; lay it out before drawing or asking.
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
    const QString& plainText() const { return m_text; }
    // Whether some of the text is only estimated, not measured yet (see
    // MongolParagraphBuilder::setProgressiveFocus); its runs draw nothing.
    bool isEstimated() const { return m_isEstimated; }
    // Whether the hard line (block) holding `offset` is only estimated.
    bool isEstimatedAt(int offset) const;

    // Draws the lines that meet the painter's visible area, top-left corner at `offset`.
    void draw(QPainter& painter, QPointF offset) const;

    QList<QRectF> getBoxesForRange(int start, int end) const;
    TextPosition getPositionForOffset(QPointF offset) const;
    TextRange getWordBoundary(TextPosition position) const;
    TextRange getLineBoundary(TextPosition position) const;
    std::vector<MongolLineMetrics> computeLineMetrics() const;
    std::vector<MongolLineSummary> lineSummaries() const;

    // Releases the runs and their layouts.
    void dispose();

private:
    friend class MongolParagraphBuilder;

    // One vertical line; textRunStart = textRunEnd = -1 for the empty line after a final line feed.
    struct LineInfo {
        int textRunStart = -1;
        int textRunEnd = -1;
        double length = 0;
        double thickness = 0;
        double longestRun = 0;
    };

    MongolParagraph(QString text, std::shared_ptr<TextRunCache> cache, HardLineBuild build,
                    std::shared_ptr<const RunShape> ellipsisShape, std::vector<StylePiece> ellipsisPieces,
                    std::optional<int> maxLines, MongolTextAlign textAlign);

    bool addLine(const LineInfo& line);
    void calculateLineBreaks(double height);
    void calculateIntrinsicHeight();
    bool endsWithLineFeed(const detail::TextRun& run) const;
    std::size_t hardLineOfRun(int runIndex) const;
    double alignmentShift(const LineInfo& line) const;
    void drawLine(QPainter& painter, int lineIndex, bool drawEllipsis, double visibleTop, double visibleBottom) const;
    QRectF boxFromLine(const LineInfo& line, double x, int start, int end) const;
    int runIndexAt(int offset) const;
    // The run `index` of the whole paragraph, counted across hard lines, with
    // offsets into the paragraph's text.
    detail::TextRun run(int index) const;
    int runCount() const { return m_runCount; }

    QString m_text;
    std::shared_ptr<TextRunCache> m_cache;
    // The runs live in the hard lines, shared with earlier paragraphs, so a
    // paragraph costs its hard lines rather than its runs. A very long hard
    // line comes as several entries, its blocks; the other vectors here go by
    // these entries too.
    HardLineBuild m_build;
    std::vector<int> m_hardLineRunStart;  // index of each hard line's first run
    // The entry of each whole hard line's first block, then the entry count.
    std::vector<std::size_t> m_wholeLineStart;
    int m_runCount = 0;
    bool m_isEstimated = false;
    std::shared_ptr<const RunShape> m_ellipsisShape;
    std::optional<detail::TextRun> m_ellipsisRun;
    std::vector<StylePiece> m_ellipsisPieces;
    std::optional<int> m_maxLines;
    MongolTextAlign m_textAlign;

    std::vector<LineInfo> m_lines;
    std::vector<double> m_lineLefts;  // x of each line's left edge
    double m_width = 0;
    std::optional<double> m_height;
    double m_minIntrinsicHeight = 0;
    double m_maxIntrinsicHeight = 0;
    bool m_didExceedMaxLines = false;
    // What the fills of the whole hard lines found, for the intrinsic heights.
    double m_fillLongestRun = 0;
    double m_fillLastLineLength = 0;
    double m_fillMinSoftLength = 0;
};
