#pragma once

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "vertical_text/base/callback_list.h"
#include "vertical_text/base/mongol_line_metrics.h"
#include "vertical_text/base/mongol_paragraph.h"
#include "vertical_text/base/mongol_text_align.h"
#include "vertical_text/base/owning_thread.h"
#include "vertical_text/base/text_edit.h"
#include "vertical_text/base/text_position.h"
#include "vertical_text/base/text_span.h"

namespace sarnel {

class TextRunCache;

enum class TextBaseline { alphabetic, ideographic };

// The single entry to vertical text layout: builds a MongolParagraph from a
// styled-text tree, lays it out between a minimum and a maximum height (the
// line length), keeps it while new bounds cannot change its line breaking,
// places it inside the content height by the alignment, paints it and
// answers caret, selection, hit-test and boundary questions in its own
// coordinates (the paragraph's moved by the paint offset).
class MongolTextPainter {
public:
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    explicit MongolTextPainter(std::optional<TextSpan> text = std::nullopt,
                               MongolTextAlign textAlign = MongolTextAlign::top, double textScaleFactor = 1.0,
                               std::optional<int> maxLines = std::nullopt,
                               std::optional<QString> ellipsis = std::nullopt);
    ~MongolTextPainter();
    MongolTextPainter(const MongolTextPainter&) = delete;
    MongolTextPainter& operator=(const MongolTextPainter&) = delete;

    const std::optional<TextSpan>& text() const { return m_text; }
    void setText(std::optional<TextSpan> text);
    // Sets a text whose plain text is the current one edited: the two share
    // `sharedWithCurrent`. The next layout then makes anew only what the
    // edits touched.
    void setEditedText(TextSpan text, SharedEnds sharedWithCurrent);
    MongolTextAlign textAlign() const { return m_textAlign; }
    void setTextAlign(MongolTextAlign textAlign);
    double textScaleFactor() const { return m_textScaleFactor; }
    void setTextScaleFactor(double factor);
    std::optional<int> maxLines() const { return m_maxLines; }
    void setMaxLines(std::optional<int> maxLines);
    const std::optional<QString>& ellipsis() const { return m_ellipsis; }
    void setEllipsis(std::optional<QString> ellipsis);

    // What this painter has measured, kept across rebuilds of its paragraph.
    // Painters that show the same text may share one, so that each lays out
    // from what the other measured. Setting another drops the layout.
    const std::shared_ptr<TextRunCache>& runCache() const { return m_runCache; }
    void setRunCache(std::shared_ptr<TextRunCache> cache);
    // Called whenever text measured in the background came in for the cache
    // this painter lays out with (whichever it is at the time), while the
    // painter lives.
    void setMeasuredCallback(std::function<void()> callback);

    // Lays a long new text out progressively (MongolParagraphBuilder::
    // setProgressiveFocus) near `focus`; none lays everything out at once.
    // Only a hint: changing it does not need a new layout.
    void setProgressiveFocus(std::optional<qsizetype> focus) { m_progressiveFocus = focus; }
    // Whether the last layout holds estimated text not measured yet,
    // anywhere or at `offset`.
    bool isEstimated() const;
    bool isEstimatedAt(int offset) const;

    // Throws std::logic_error when no text is set.
    void layout(double minHeight = 0, double maxHeight = kUnbounded);

    // After layout (zero or empty before):
    QSizeF size() const;
    double width() const;
    double height() const;
    double minIntrinsicHeight() const;
    double maxIntrinsicHeight() const;
    bool didExceedMaxLines() const;
    double computeDistanceToActualBaseline(TextBaseline baseline) const;
    // The same list object until the layout changes, as long as the paint offset is (0, 0).
    std::shared_ptr<const std::vector<MongolLineMetrics>> computeLineMetrics();
    std::vector<MongolLineSummary> lineSummaries() const;
    // The lines one at a time, each found without the others: how many,
    // one line's metrics (as computeLineMetrics gives them), and the first
    // line whose baseline lies beyond `x` (lineCount() when none does).
    int lineCount() const;
    MongolLineMetrics lineMetrics(int line) const;
    int firstLineWithBaselineBeyond(double x) const;
    // Changes whenever a layout may have moved the lines.
    std::uint64_t layoutSerial() const { return m_layoutCache ? m_layoutCache->serial : 0; }
    // The hard line (text between line feeds) holding `offset`; needs a layout.
    MongolHardLinePosition hardLineAt(int offset) const;

    // The thickness of one line of the root style; needs no layout.
    double preferredLineWidth();
    const TextRope& plainText() const;

    // Throws std::logic_error before the first layout.
    void paint(QPainter& painter, QPointF offset);

    // Where the caret for `position` starts: the left edge of its line, at the
    // along-line position of the character boundary.
    QPointF getOffsetForCaret(TextPosition position);
    QList<QRectF> getBoxesForSelection(const TextSelection& selection) const;
    TextPosition getPositionForOffset(QPointF offset) const;
    TextRange getWordBoundary(TextPosition position) const;
    TextRange getLineBoundary(TextPosition position) const;
    // Neighbouring caret offsets that never split a surrogate pair nor a
    // carriage return and line feed; absent at the ends.
    std::optional<int> getOffsetAfter(int offset) const;
    std::optional<int> getOffsetBefore(int offset) const;

    void markNeedsLayout();
    void dispose();

private:
    struct LineCaretMetrics {
        QPointF offset;
    };
    struct EmptyLineCaretMetrics {
        double lineHorizontalOffset = 0;
    };
    using CaretMetrics = std::variant<LineCaretMetrics, EmptyLineCaretMetrics>;

    struct LayoutCache {
        std::unique_ptr<MongolParagraph> paragraph;
        double contentHeight = 0;
        double paintOffsetAlignment = 0;
        std::shared_ptr<const std::vector<MongolLineMetrics>> lineMetrics;
        std::optional<TextPosition> caretPosition;
        CaretMetrics caretMetrics = EmptyLineCaretMetrics{};
        std::uint64_t serial = 0;
    };

    TextStyle createParagraphStyle() const;
    // A paragraph of the current text, made from `previous` (the last one
    // built) where the text has not changed since.
    std::unique_ptr<MongolParagraph> createParagraph(const MongolParagraph* previous);
    bool resizeToFit(double minHeight, double maxHeight);
    double contentHeightFor(double minHeight, double maxHeight) const;
    QPointF paintOffset() const;
    CaretMetrics computeCaretMetrics(TextPosition position);
    std::optional<CaretMetrics> metricsFromDownstream(int offset) const;
    std::optional<CaretMetrics> metricsFromUpstream(int offset) const;
    void dropLayoutTemplate();

    std::optional<TextSpan> m_text;
    MongolTextAlign m_textAlign;
    double m_textScaleFactor;
    std::optional<int> m_maxLines;
    std::optional<QString> m_ellipsis;
    std::shared_ptr<TextRunCache> m_runCache;
    std::function<void()> m_measuredCallback;
    CallbackList::Handle m_measuredListener;  // on m_runCache
    OwningThread m_thread;
    std::optional<LayoutCache> m_layoutCache;
    // The last paragraph built, kept after its layout was dropped for the
    // next build to take from, and how the text has changed since it was built.
    std::unique_ptr<MongolParagraph> m_previous;
    EditTrail m_editsSinceBuild;
    double m_inputHeight = std::numeric_limits<double>::quiet_NaN();
    bool m_rebuildParagraphForPaint = true;
    mutable std::optional<TextRope> m_plainText;
    std::optional<qsizetype> m_progressiveFocus;
    std::unique_ptr<MongolParagraph> m_layoutTemplate;
    std::uint64_t m_layoutSerial = 0;  // the last one given to a layout cache
};

}  // namespace sarnel
