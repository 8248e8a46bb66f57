/*
 * Holds a text tree with its settings and the paragraph laid out from them, and answers size,
 * caret, selection and painting requests from that paragraph. A change of geometry drops the
 * layout cache through markNeedsLayout(), which keeps the old paragraph so that the next layout()
 * can build from it; a change of paint alone leaves the layout and is caught up with in paint().
 * The paragraph may be laid out at another height than the content height reported, so its
 * coordinates are moved by paintOffset(). Without a layout paint() throws, while size, box and
 * caret queries give empty or default results.
 */
#include "vertical_text/base/mongol_text_painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "vertical_text/base/mongol_paragraph_builder.h"
#include "vertical_text/base/run_style.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

namespace {

constexpr double kDefaultFontSize = 14.0;

// The share of the free height that goes above the text; justify starts at the top as well.
double alignmentFactor(MongolTextAlign align) {
    switch (align) {
        case MongolTextAlign::bottom: return 1.0;
        case MongolTextAlign::center: return 0.5;
        case MongolTextAlign::top:
        case MongolTextAlign::justify: return 0.0;
    }
    return 0.0;
}

bool isSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// These invisible marks may get no box of their own, so the caret search widens its range around
// them.
bool isDirectionMark(char16_t c) {
    return c == 0x200E || c == 0x200F;
}

constexpr char16_t kZeroWidthJoiner = 0x200D;

// A span's own text comes before its children, and push and pop hang on the same condition, so a
// style ends with its span. The order has to match TextSpan::toPlainText(), because offsets and
// shared ends counted in plainText() are applied to the paragraph built from this.
void addToBuilder(const TextSpan& span, MongolParagraphBuilder& builder) {
    if (span.style) builder.pushStyle(*span.style);
    if (span.text) builder.addText(*span.text);
    for (const TextSpan& child : span.children) addToBuilder(child, builder);
    if (span.style) builder.pop();
}

}  // namespace

// The painter starts with a run cache of its own, and setRunCache() ignores null, so m_runCache is
// there for every build.
MongolTextPainter::MongolTextPainter(std::optional<TextSpan> text, MongolTextAlign textAlign, double textScaleFactor,
                                     std::optional<int> maxLines, std::optional<QString> ellipsis)
    : m_text(std::move(text)),
      m_textAlign(textAlign),
      m_textScaleFactor(textScaleFactor),
      m_maxLines(maxLines),
      m_ellipsis(std::move(ellipsis)),
      m_runCache(std::make_shared<TextRunCache>()) {}

MongolTextPainter::~MongolTextPainter() = default;

void MongolTextPainter::setText(std::optional<TextSpan> text) {
    m_thread.check("MongolTextPainter::setText");
    // One comparison of the trees serves both questions: it walks the whole text.
    const RenderComparison comparison =
        (m_text && text) ? m_text->compareTo(*text)
                         : (m_text.has_value() == text.has_value() ? RenderComparison::identical
                                                                   : RenderComparison::layout);
    if (comparison == RenderComparison::identical) return;
    const std::optional<TextStyle> oldRoot = m_text ? m_text->style : std::nullopt;
    const std::optional<TextStyle> newRoot = text ? text->style : std::nullopt;
    // preferredLineWidth() measures its template in the root style, so the template goes when that
    // style changes, even if the text's layout can stay.
    if (compareStyles(oldRoot, newRoot) != RenderComparison::identical) dropLayoutTemplate();
    if (comparison == RenderComparison::layout) {
        // Without a record of what changed, nothing is taken from the last build by position.
        m_editsSinceBuild.lose();
        markNeedsLayout();
    } else if (comparison == RenderComparison::paint) {
        // The lines stay as they are; paint() builds the paragraph again with the new styles
        // before drawing.
        m_rebuildParagraphForPaint = true;
    }
    m_text = std::move(text);
    m_plainText.reset();
}

// Takes the caller's word for what the edit left alone, instead of comparing the trees as
// setText() does. `sharedWithCurrent` is counted against the text held now, so each edit has to be
// reported in turn; too large a value would let the next build take changed text from the old
// paragraph by position.
void MongolTextPainter::setEditedText(TextSpan text, SharedEnds sharedWithCurrent) {
    m_thread.check("MongolTextPainter::setEditedText");
    const std::optional<TextStyle> oldRoot = m_text ? m_text->style : std::nullopt;
    if (compareStyles(oldRoot, text.style) != RenderComparison::identical) dropLayoutTemplate();
    m_editsSinceBuild.follow(sharedWithCurrent);
    markNeedsLayout();
    m_text = std::move(text);
    m_plainText.reset();
}

// The layout template stays, since it is built with top alignment and without a line limit or an
// ellipsis; the setters for those two leave it alone for the same reason.
void MongolTextPainter::setTextAlign(MongolTextAlign textAlign) {
    if (m_textAlign == textAlign) return;
    m_textAlign = textAlign;
    markNeedsLayout();
}

void MongolTextPainter::setTextScaleFactor(double factor) {
    if (m_textScaleFactor == factor) return;
    m_textScaleFactor = factor;
    markNeedsLayout();
    // The template's font size has the factor multiplied in.
    dropLayoutTemplate();
}

void MongolTextPainter::setMaxLines(std::optional<int> maxLines) {
    if (m_maxLines == maxLines) return;
    m_maxLines = maxLines;
    markNeedsLayout();
}

void MongolTextPainter::setEllipsis(std::optional<QString> ellipsis) {
    if (m_ellipsis == ellipsis) return;
    m_ellipsis = std::move(ellipsis);
    markNeedsLayout();
}

void MongolTextPainter::setRunCache(std::shared_ptr<TextRunCache> cache) {
    m_thread.check("MongolTextPainter::setRunCache");
    if (!cache || cache == m_runCache) return;
    m_runCache = std::move(cache);
    // The paragraph kept for the next build belongs to the old cache, so
    // MongolParagraphBuilder::build() will not reuse it.
    markNeedsLayout();
    dropLayoutTemplate();
    // The listener was registered with the old cache. Setting the same callback again registers it
    // with the new one; the parameter is taken by value, so the member is moved out and then back
    // in.
    setMeasuredCallback(std::move(m_measuredCallback));
}

void MongolTextPainter::setMeasuredCallback(std::function<void()> callback) {
    m_thread.check("MongolTextPainter::setMeasuredCallback");
    m_measuredCallback = std::move(callback);
    // The listener calls the member rather than a copy of the callback, and captures `this`, so it
    // must not outlive the painter. An empty callback puts an empty handle in place of the former
    // one.
    m_measuredListener = m_measuredCallback ? m_runCache->addMeasuredListener([this] { m_measuredCallback(); })
                                            : CallbackList::Handle();
}

// The size is scaled here because the builder scales only pushed styles. At a factor of 1.5 a root
// size of 20 becomes 30, and a root without a size gets 14 * 1.5 = 21. Root fields not copied
// here, such as the colour, reach the runs when addToBuilder() pushes the root style.
TextStyle MongolTextPainter::createParagraphStyle() const {
    TextStyle style;
    if (m_text && m_text->style) {
        const TextStyle& root = *m_text->style;
        style.fontFamily = root.fontFamily;
        style.fontFamilyFallback = root.fontFamilyFallback;
        style.fontWeight = root.fontWeight;
        style.italic = root.italic;
        style.height = root.height;
        style.fontSize = root.fontSize.value_or(kDefaultFontSize) * m_textScaleFactor;
    } else {
        style.fontSize = kDefaultFontSize * m_textScaleFactor;
    }
    return style;
}

std::unique_ptr<MongolParagraph> MongolTextPainter::createParagraph(const MongolParagraph* previous) {
    MongolParagraphBuilder builder(createParagraphStyle(), m_textAlign, m_textScaleFactor, m_maxLines, m_ellipsis,
                                   m_runCache);
    if (m_text) addToBuilder(*m_text, builder);
    builder.setProgressiveFocus(m_progressiveFocus);
    // There are no shared ends once the record of edits is lost; the build then runs without the
    // previous paragraph.
    const std::optional<SharedEnds> shared = m_editsSinceBuild.ends(plainText().size());
    if (previous && shared) builder.setPrevious(*previous, *shared);
    m_rebuildParagraphForPaint = false;
    std::unique_ptr<MongolParagraph> paragraph = builder.build();
    // From here on edits are counted against the text of this paragraph. This has to follow the
    // reading of the shared ends above, which describe the way from the previous one.
    m_editsSinceBuild.restart();
    return paragraph;
}

// The maximum is applied last, so it wins when the minimum is larger. With limits 100 to 300 an
// intrinsic height of 80 gives 100, and one of 500 gives 300.
double MongolTextPainter::contentHeightFor(double minHeight, double maxHeight) const {
    const double intrinsic = m_layoutCache->paragraph->maxIntrinsicHeight();
    return std::min(std::max(intrinsic, minHeight), maxHeight);
}

QPointF MongolTextPainter::paintOffset() const {
    if (!m_layoutCache || m_layoutCache->paintOffsetAlignment == 0) return {0, 0};
    const double paragraphHeight = m_layoutCache->paragraph->height().value_or(kUnbounded);
    // There is no finite height to align in, so callers test the result with isfinite() before
    // using it.
    if (!std::isfinite(paragraphHeight)) return {0, kUnbounded};
    // Moves the alignment from the laid-out height to the content height. Centred text laid out at
    // 300 and shown in 100 gets 0.5 * (100 - 300) = -100, which brings the paragraph's middle from
    // 150 to 50.
    return {0, m_layoutCache->paintOffsetAlignment * (m_layoutCache->contentHeight - paragraphHeight)};
}

// Tries to keep the present lines under new limits and returns false when the paragraph has to be
// laid out again. Needs a layout cache.
bool MongolTextPainter::resizeToFit(double minHeight, double maxHeight) {
    const double newContentHeight = contentHeightFor(minHeight, maxHeight);
    // Equal content heights mean the same lines: a content height below the intrinsic one is the
    // maximum itself, and otherwise the text fits within both the old and the new maximum.
    if (newContentHeight == m_layoutCache->contentHeight) return true;
    const MongolParagraph& paragraph = *m_layoutCache->paragraph;
    const double laidOutHeight = paragraph.height().value_or(kUnbounded);
    // Text aligned in an unbounded height could not be placed; with a finite minimum layout() can
    // now lay it out at its intrinsic height.
    if (!std::isfinite(paintOffset().y()) && !std::isfinite(laidOutHeight) && std::isfinite(minHeight)) return false;
    const double intrinsic = paragraph.maxIntrinsicHeight();
    // When both the old and the new height hold the longest line, no line breaks differently and
    // only the content height changes. Laid out at 300 with an intrinsic height of 120, limits of
    // 150 to 200 just set it to 150, while a maximum of 100 needs a new layout. The small
    // tolerance absorbs rounding.
    if (laidOutHeight - intrinsic > -1e-10 && maxHeight - intrinsic > -1e-10) {
        m_layoutCache->contentHeight = newContentHeight;
        return true;
    }
    return false;
}

void MongolTextPainter::layout(double minHeight, double maxHeight) {
    m_thread.check("MongolTextPainter::layout");
    if (m_layoutCache && resizeToFit(minHeight, maxHeight)) return;
    if (!m_text) {
        throw std::logic_error("MongolTextPainter.text must be set to a non-null value before using the MongolTextPainter.");
    }
    const double alignment = alignmentFactor(m_textAlign);
    bool secondPassDue = false;
    double inputHeight = maxHeight;
    // Bottom and centre need a finite height to align in, so the intrinsic height takes the place
    // of an unbounded one. A paragraph already laid out knows it; a new one has to be laid out
    // once to find it.
    if (!std::isfinite(maxHeight) && alignment != 0) {
        if (m_layoutCache) {
            inputHeight = m_layoutCache->paragraph->maxIntrinsicHeight();
        } else {
            secondPassDue = true;
        }
    }
    std::unique_ptr<MongolParagraph> paragraph;
    // A cache that is still here means no setter asked for a new layout, so the paragraph's runs
    // are kept and only its lines are made again. Until the new cache is stored below,
    // m_layoutCache holds a null paragraph.
    if (m_layoutCache) {
        paragraph = std::move(m_layoutCache->paragraph);
    } else {
        // The builder reads the previous paragraph during the build, so it is disposed of only
        // afterwards.
        paragraph = createParagraph(m_previous.get());
        if (m_previous) m_previous->dispose();
        m_previous.reset();
    }
    paragraph->layout({inputHeight});
    // Starting from a fresh cache drops the line metrics and the caret remembered for the old
    // lines. The serial does not move when resizeToFit() was enough.
    LayoutCache cache;
    cache.paragraph = std::move(paragraph);
    cache.paintOffsetAlignment = alignment;
    cache.serial = ++m_layoutSerial;
    m_layoutCache = std::move(cache);
    // contentHeightFor() reads the paragraph through m_layoutCache, so this has to follow the
    // assignment.
    m_layoutCache->contentHeight = contentHeightFor(minHeight, maxHeight);
    // The first pass has found the intrinsic height, say 180; the second lays the lines out in
    // 180, so that paintOffset() has a finite height to work with.
    if (secondPassDue && std::isfinite(minHeight)) {
        inputHeight = m_layoutCache->paragraph->maxIntrinsicHeight();
        m_layoutCache->paragraph->layout({inputHeight});
    }
    // paint() lays a rebuilt paragraph out at this height to get the same lines.
    m_inputHeight = inputHeight;
}

bool MongolTextPainter::isEstimated() const {
    return m_layoutCache && m_layoutCache->paragraph->isEstimated();
}

bool MongolTextPainter::isEstimatedAt(int offset) const {
    return m_layoutCache && m_layoutCache->paragraph->isEstimatedAt(offset);
}

QSizeF MongolTextPainter::size() const {
    return {width(), height()};
}

double MongolTextPainter::width() const {
    return m_layoutCache ? m_layoutCache->paragraph->width() : 0.0;
}

// This is the height after the limits are applied, not the one the paragraph was laid out at.
double MongolTextPainter::height() const {
    return m_layoutCache ? m_layoutCache->contentHeight : 0.0;
}

double MongolTextPainter::minIntrinsicHeight() const {
    return m_layoutCache ? m_layoutCache->paragraph->minIntrinsicHeight() : 0.0;
}

double MongolTextPainter::maxIntrinsicHeight() const {
    return m_layoutCache ? m_layoutCache->paragraph->maxIntrinsicHeight() : kUnbounded;
}

bool MongolTextPainter::didExceedMaxLines() const {
    return m_layoutCache && m_layoutCache->paragraph->didExceedMaxLines();
}

double MongolTextPainter::computeDistanceToActualBaseline(TextBaseline baseline) const {
    if (!m_layoutCache) return 0.0;
    const MongolParagraph& paragraph = *m_layoutCache->paragraph;
    return baseline == TextBaseline::ideographic ? paragraph.ideographicBaseline() : paragraph.alphabeticBaseline();
}

// The cached metrics are kept without the shift, because resizeToFit() can change the content
// height, and with it the shift, while the lines stay. A shift other than zero is therefore
// applied to a copy.
std::shared_ptr<const std::vector<MongolLineMetrics>> MongolTextPainter::computeLineMetrics() {
    if (!m_layoutCache) return std::make_shared<const std::vector<MongolLineMetrics>>();
    const QPointF shift = paintOffset();
    if (!std::isfinite(shift.x()) || !std::isfinite(shift.y())) {
        return std::make_shared<const std::vector<MongolLineMetrics>>();
    }
    if (!m_layoutCache->lineMetrics) {
        m_layoutCache->lineMetrics =
            std::make_shared<const std::vector<MongolLineMetrics>>(m_layoutCache->paragraph->computeLineMetrics());
    }
    if (shift == QPointF(0, 0)) return m_layoutCache->lineMetrics;
    auto shifted = std::make_shared<std::vector<MongolLineMetrics>>(*m_layoutCache->lineMetrics);
    for (MongolLineMetrics& metrics : *shifted) {
        metrics.top += shift.y();
        metrics.baseline += shift.x();
    }
    return shifted;
}

// Gives 0 without a layout or a finite shift, which lets lineMetrics() and
// firstLineWithBaselineBeyond() rely on this one test before they use the cache.
int MongolTextPainter::lineCount() const {
    if (!m_layoutCache) return 0;
    const QPointF shift = paintOffset();
    if (!std::isfinite(shift.x()) || !std::isfinite(shift.y())) return 0;
    return m_layoutCache->paragraph->lineCount();
}

MongolLineMetrics MongolTextPainter::lineMetrics(int line) const {
    if (line < 0 || line >= lineCount()) return {};
    const QPointF shift = paintOffset();
    MongolLineMetrics metrics = m_layoutCache->paragraph->lineMetrics(line);
    metrics.top += shift.y();
    metrics.baseline += shift.x();
    return metrics;
}

int MongolTextPainter::firstLineWithBaselineBeyond(double x) const {
    if (lineCount() == 0) return 0;
    // `x` is in the painter's coordinates, so the shift is taken off before the paragraph is
    // asked.
    return m_layoutCache->paragraph->firstLineWithBaselineBeyond(x - paintOffset().x());
}

MongolHardLinePosition MongolTextPainter::hardLineAt(int offset) const {
    return m_layoutCache ? m_layoutCache->paragraph->hardLineAt(offset) : MongolHardLinePosition{};
}

std::vector<MongolLineSummary> MongolTextPainter::lineSummaries() const {
    return m_layoutCache ? m_layoutCache->paragraph->lineSummaries() : std::vector<MongolLineSummary>{};
}

// The width of a line holding one space in the root style, which needs neither text nor a layout.
// The template is kept until the root style, the scale factor or the run cache changes.
double MongolTextPainter::preferredLineWidth() {
    if (!m_layoutTemplate) {
        MongolParagraphBuilder builder(createParagraphStyle(), MongolTextAlign::top, m_textScaleFactor, std::nullopt,
                                       std::nullopt, m_runCache);
        const bool hasRootStyle = m_text && m_text->style;
        if (hasRootStyle) builder.pushStyle(*m_text->style);
        builder.addText(QStringLiteral(" "));
        if (hasRootStyle) builder.pop();
        m_layoutTemplate = builder.build();
        m_layoutTemplate->layout({kUnbounded});
    }
    return m_layoutTemplate->width();
}

// Made on first use after a change of text. The reference ends with the next change or dispose(),
// so callers should not keep it.
const TextRope& MongolTextPainter::plainText() const {
    if (!m_plainText) m_plainText = m_text ? m_text->toPlainText() : TextRope();
    return *m_plainText;
}

void MongolTextPainter::paint(QPainter& painter, QPointF offset) {
    m_thread.check("MongolTextPainter::paint");
    if (!m_layoutCache) {
        throw std::logic_error(
            "MongolTextPainter.paint called when text geometry was not yet calculated.\n"
            "Please call layout() before paint() to position the text before painting it.");
    }
    const QPointF shift = paintOffset();
    if (!std::isfinite(shift.x()) || !std::isfinite(shift.y())) return;
    // The current paragraph is the source for the new one, so it is disposed of only after the
    // build. The cached line metrics and caret stay, as this flag is set only for changes that
    // leave the layout alone.
    if (m_rebuildParagraphForPaint) {
        std::unique_ptr<MongolParagraph> paragraph = createParagraph(m_layoutCache->paragraph.get());
        paragraph->layout({m_inputHeight});
        std::unique_ptr<MongolParagraph> old = std::move(m_layoutCache->paragraph);
        m_layoutCache->paragraph = std::move(paragraph);
        old->dispose();
    }
    m_layoutCache->paragraph->draw(painter, offset + shift);
}

QPointF MongolTextPainter::getOffsetForCaret(TextPosition position) {
    if (!m_layoutCache) return {0, 0};
    // A negative offset is placed like a caret on an empty line at x = 0.
    const CaretMetrics metrics =
        position.offset < 0 ? CaretMetrics(EmptyLineCaretMetrics{0}) : computeCaretMetrics(position);
    const double contentHeight = m_layoutCache->contentHeight;
    if (const auto* empty = std::get_if<EmptyLineCaretMetrics>(&metrics)) {
        const double alignment = m_layoutCache->paintOffsetAlignment;
        // An empty line has no text to stand beside, so the alignment alone gives y: in a content
        // height of 200 that is 0 for top, 100 for centre and 200 for bottom.
        return {empty->lineHorizontalOffset, alignment == 0 ? 0.0 : alignment * contentHeight};
    }
    const QPointF caret = std::get<LineCaretMetrics>(metrics).offset;
    const QPointF shift = paintOffset();
    const double y = caret.y() + shift.y();
    // Infinite values of opposite sign add up to NaN, which std::clamp would pass through, so that
    // case is caught first. The clamp keeps the caret within the content height.
    return {caret.x() + shift.x(), std::isnan(y) ? 0.0 : std::clamp(y, 0.0, std::max(0.0, contentHeight))};
}

// Where a line wraps, one offset is both the end of a line and the start of the next. Downstream
// affinity asks for the character after it first, upstream for the one before, and each falls back
// on the other. The last answer is remembered without the paint shift, so a new content height
// does not outdate it.
MongolTextPainter::CaretMetrics MongolTextPainter::computeCaretMetrics(TextPosition position) {
    if (m_layoutCache->caretPosition == position) return m_layoutCache->caretMetrics;
    std::optional<CaretMetrics> metrics;
    if (position.affinity == TextAffinity::downstream) {
        metrics = metricsFromDownstream(position.offset);
        if (!metrics) metrics = metricsFromUpstream(position.offset);
    } else {
        metrics = metricsFromUpstream(position.offset);
        if (!metrics) metrics = metricsFromDownstream(position.offset);
    }
    m_layoutCache->caretPosition = position;
    m_layoutCache->caretMetrics = metrics.value_or(EmptyLineCaretMetrics{0});
    return m_layoutCache->caretMetrics;
}

// The caret stands at the top of the first box at or after `offset`. At the end of the text the
// last character decides whether to search, as there is none at the offset.
std::optional<MongolTextPainter::CaretMetrics> MongolTextPainter::metricsFromDownstream(int offset) const {
    const TextRope& text = plainText();
    const int length = int(text.size());
    if (length == 0) return std::nullopt;
    const char16_t c = text[std::min(offset, length - 1)].unicode();
    const bool needsSearch = isSurrogate(c) || c == kZeroWidthJoiner || isDirectionMark(c);
    // Widen the range until it holds a whole character (a surrogate pair, a
    // joined sequence) that the layout can give a box for.
    for (long long clusterLength = needsSearch ? 2 : 1;; clusterLength *= 2) {
        // The sum is made in long long and capped, since the offset plus a doubled length could
        // pass the range of int.
        const long long end = std::min<long long>(offset + clusterLength, std::numeric_limits<int>::max());
        const QList<QRectF> boxes = m_layoutCache->paragraph->getBoxesForRange(offset, int(end));
        if (!boxes.isEmpty()) return LineCaretMetrics{boxes.front().topLeft()};
        // An ordinary character gets one try. Otherwise the range doubles until its end reaches
        // twice the text's length: with length 5 and offset 3 the ends are 5, 7 and 11, and 11 is
        // the last one tried.
        if (!needsSearch || offset + clusterLength >= 2LL * length) return std::nullopt;
    }
}

// The counterpart of metricsFromDownstream(): the caret stands at the bottom of the last box
// before `offset`. Here an ordinary character widens the range too.
std::optional<MongolTextPainter::CaretMetrics> MongolTextPainter::metricsFromUpstream(int offset) const {
    const TextRope& text = plainText();
    const int length = int(text.size());
    if (length == 0 || offset > length) return std::nullopt;
    const char16_t previous = text[std::max(offset - 1, 0)].unicode();
    const bool joinerAtOffset = offset < length && text[offset].unicode() == kZeroWidthJoiner;
    const bool needsSearch = isSurrogate(previous) || joinerAtOffset || isDirectionMark(previous);
    for (long long clusterLength = needsSearch ? 2 : 1;; clusterLength *= 2) {
        const int start = int(std::max<long long>(offset - clusterLength, 0));
        const QList<QRectF> boxes = m_layoutCache->paragraph->getBoxesForRange(start, offset);
        if (!boxes.isEmpty()) {
            const QRectF& last = boxes.back();
            // After a line feed the caret belongs to the following line, which begins at the right
            // edge of this box; getOffsetForCaret() takes y from the alignment.
            if (previous == u'\n') return EmptyLineCaretMetrics{last.right()};
            return LineCaretMetrics{last.bottomLeft()};
        }
        // A wider range would take some earlier character's box for that of the line feed.
        if (!needsSearch && previous == u'\n') return std::nullopt;
        // Ends the doubling even if no box turns up. With length 5 and offset 0 the range reaches
        // back to -1, -2, -4 and -8, each cut to 0 above, and stops as -8 is below -5.
        if (offset - clusterLength < -static_cast<long long>(length)) return std::nullopt;
    }
}

QList<QRectF> MongolTextPainter::getBoxesForSelection(const TextSelection& selection) const {
    if (!m_layoutCache) return {};
    const QPointF shift = paintOffset();
    if (!std::isfinite(shift.x()) || !std::isfinite(shift.y())) return {};
    QList<QRectF> boxes = m_layoutCache->paragraph->getBoxesForRange(selection.start(), selection.end());
    if (shift != QPointF(0, 0)) {
        for (QRectF& box : boxes) box.translate(shift);
    }
    return boxes;
}

TextPosition MongolTextPainter::getPositionForOffset(QPointF offset) const {
    if (!m_layoutCache) return {0, TextAffinity::downstream};
    const QPointF shift = paintOffset();
    // An infinite shift would make y useless, so the point's own y is kept then.
    const QPointF local(offset.x() - shift.x(), std::isfinite(shift.y()) ? offset.y() - shift.y() : offset.y());
    return m_layoutCache->paragraph->getPositionForOffset(local);
}

TextRange MongolTextPainter::getWordBoundary(TextPosition position) const {
    if (!m_layoutCache) return TextRange::empty();
    return m_layoutCache->paragraph->getWordBoundary(position);
}

TextRange MongolTextPainter::getLineBoundary(TextPosition position) const {
    if (!m_layoutCache) return TextRange::empty();
    return m_layoutCache->paragraph->getLineBoundary(position);
}

// Steps over a surrogate pair or a CR LF as one: in "a\r\nb" offset 1 leads to 3. Joined sequences
// are not kept together here. There is nothing after the end of the text.
std::optional<int> MongolTextPainter::getOffsetAfter(int offset) const {
    const TextRope& text = plainText();
    if (offset < 0 || offset >= text.size()) return std::nullopt;
    const bool crlf = offset + 1 < text.size() && text[offset] == u'\r' && text[offset + 1] == u'\n';
    return text[offset].isHighSurrogate() || crlf ? offset + 2 : offset + 1;
}

// The mirror of getOffsetAfter(): in "a\r\nb" offset 3 leads back to 1. The text's end is a valid
// start, offset 0 is not.
std::optional<int> MongolTextPainter::getOffsetBefore(int offset) const {
    const TextRope& text = plainText();
    if (offset - 1 < 0 || offset - 1 >= text.size()) return std::nullopt;
    const bool crlf = offset >= 2 && text[offset - 2] == u'\r' && text[offset - 1] == u'\n';
    return text[offset - 1].isLowSurrogate() || crlf ? offset - 2 : offset - 1;
}

void MongolTextPainter::markNeedsLayout() {
    // Several changes before one layout() end here after the first, so the paragraph kept stays
    // the one the record of edits is counted from.
    if (!m_layoutCache) return;
    // Kept for the next build, which takes from it what did not change.
    if (m_layoutCache->paragraph) {
        if (m_previous) m_previous->dispose();
        m_previous = std::move(m_layoutCache->paragraph);
    }
    m_layoutCache.reset();
}

void MongolTextPainter::dropLayoutTemplate() {
    if (m_layoutTemplate) m_layoutTemplate->dispose();
    m_layoutTemplate.reset();
}

void MongolTextPainter::dispose() {
    dropLayoutTemplate();
    // This moves the laid-out paragraph into m_previous, so the disposal of m_previous has to come
    // after it. The run cache and the measured callback stay.
    markNeedsLayout();
    if (m_previous) m_previous->dispose();
    m_previous.reset();
    m_editsSinceBuild.lose();
    m_text.reset();
    m_plainText.reset();
}

}  // namespace sarnel
