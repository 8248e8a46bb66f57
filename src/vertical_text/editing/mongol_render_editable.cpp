/*
 * Turns vertical text, a selection and a scroll position into a laid out, painted box with caret
 * and highlight. Setters store a value, often in one of three helper painters, and then ask the
 * host through callbacks for a layout, a repaint or a semantics update. Text layout passes through
 * one step that remembers the last height limits, so geometry queries can ask for it freely and
 * pay only after a change. The host calls layout() first, which fixes the constraints, the size
 * and the scroll range that painting and hit testing then rely on. Selection commands change
 * nothing here: they hand a new editing value to the delegate, and the stored selection changes
 * only through setSelection().
 */
#include "vertical_text/editing/mongol_render_editable.h"

#include <QObject>
#include <algorithm>
#include <cmath>

#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_run_cache.h"
#include "vertical_text/editing/editable_painters.h"
#include "vertical_text/editing/horizontal_caret_movement_run.h"
#include "vertical_text/editing/text_selection_delegate.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

namespace {

// The painter needs a tree to lay out; an absent text shows as empty.
TextSpan orEmpty(const std::optional<TextSpan>& text) {
    return text ? *text : TextSpan(QString());
}

}  // namespace

// The painters exist from the start, so setters and getters need no null checks before a text is
// set. The measured callback captures this object, which owns the painter holding it.
MongolRenderEditable::MongolRenderEditable()
    : m_textPainter(std::make_unique<MongolTextPainter>(TextSpan(QString()), MongolTextAlign::top, 1.0)),
      m_caretPainter(std::make_unique<detail::CaretPainter>()),
      m_highlightPainter(std::make_unique<detail::TextHighlightPainter>()) {
    // More of an estimated text measured: lay it out again to show it.
    m_textPainter->setMeasuredCallback([this] {
        // Once the layout holds no estimated part, new measurements cannot move anything, so no
        // further layout is asked for.
        if (!m_textPainter->isEstimated()) return;
        m_textPainter->markNeedsLayout();
        markNeedsTextLayout();
        if (m_layoutProgress) m_layoutProgress();
    });
}

MongolRenderEditable::~MongolRenderEditable() {
    // The connection's lambda captures this object without a context object, so Qt would not break
    // it when the editable dies before the offset. Disconnecting an empty connection does nothing.
    QObject::disconnect(m_offsetConnection);
}

double MongolRenderEditable::layoutProgress() const {
    // The background progress counts only while the layout is partly estimated; a fully measured
    // text reports 1.0.
    return isLayingOut() ? m_textPainter->runCache()->backgroundProgress() : 1.0;
}

void MongolRenderEditable::setLayoutProgressCallback(std::function<void()> callback) {
    m_layoutProgress = std::move(callback);
}

// ---- Properties

const std::optional<TextSpan>& MongolRenderEditable::text() const {
    return m_text;
}

void MongolRenderEditable::setText(std::optional<TextSpan> text) {
    // Two absent texts count as equal, as do two present ones with equal spans. An absent text and
    // an empty one differ here, though both are drawn as empty.
    if (m_text.has_value() == text.has_value() && (!text || *m_text == *text)) return;
    // The count belongs to the old text and is made again on demand by countHardLineBreaks().
    m_cachedHardLineBreaks.reset();
    m_text = std::move(text);
    m_textPainter->setText(orEmpty(m_text));
    // The view focus is an offset into the old text, so it would point at an unrelated place in
    // the new one. Layout falls back to the caret.
    m_viewFocus.reset();
    markNeedsTextLayout();
    requestSemanticsUpdate();
}

void MongolRenderEditable::setEditedText(TextSpan text, SharedEnds sharedWithCurrent) {
    // Without a current text there is nothing to share ends with, so the text takes the full path.
    if (!m_text) {
        setText(std::move(text));
        return;
    }
    m_cachedHardLineBreaks.reset();
    // The copy must come before the move in the next step, which leaves `text` without a
    // dependable content.
    m_text = text;
    m_textPainter->setEditedText(std::move(text), sharedWithCurrent);
    m_viewFocus.reset();
    markNeedsTextLayout();
    requestSemanticsUpdate();
}

std::optional<QColor> MongolRenderEditable::cursorColor() const {
    return m_caretPainter->caretColor();
}

void MongolRenderEditable::setCursorColor(std::optional<QColor> color) {
    // The caret painter's setter answers whether a repaint is due, so setting the same colour
    // again costs nothing.
    if (m_caretPainter->setCaretColor(color)) repaintCaret();
}

bool MongolRenderEditable::showCursor() const {
    return m_caretPainter->shouldPaint();
}

void MongolRenderEditable::setShowCursor(bool show) {
    if (m_caretPainter->setShouldPaint(show)) repaintCaret();
}

void MongolRenderEditable::setForceLine(bool forceLine) {
    if (m_forceLine == forceLine) return;
    m_forceLine = forceLine;
    requestLayout();
}

void MongolRenderEditable::setReadOnly(bool readOnly) {
    // Neither layout nor painting here reads this flag, so a semantics update is enough.
    if (m_readOnly == readOnly) return;
    m_readOnly = readOnly;
    requestSemanticsUpdate();
}

void MongolRenderEditable::setHasFocus(bool hasFocus) {
    if (m_hasFocus == hasFocus) return;
    m_hasFocus = hasFocus;
    requestSemanticsUpdate();
}

void MongolRenderEditable::setMaxLines(std::optional<int> maxLines) {
    // Zero and negative counts become 1, which also makes the field single-line and turns its
    // scrolling from sideways to vertical. An absent value means no limit.
    if (maxLines && *maxLines < 1) maxLines = 1;
    if (m_maxLines == maxLines) return;
    m_maxLines = maxLines;
    m_textPainter->setMaxLines(maxLines);
    markNeedsTextLayout();
}

std::optional<QColor> MongolRenderEditable::selectionColor() const {
    return m_highlightPainter->highlightColor();
}

void MongolRenderEditable::setSelectionColor(std::optional<QColor> color) {
    // The colour shows only in a highlight. With none on screen it is stored without a repaint.
    if (m_highlightPainter->setHighlightColor(color) && m_highlightPainter->hasHighlight()) requestPaint();
}

double MongolRenderEditable::textScaleFactor() const {
    return m_textPainter->textScaleFactor();
}

void MongolRenderEditable::setTextScaleFactor(double factor) {
    // The bad value is replaced before the comparison below. A NaN never equals itself, so it
    // would otherwise ask for a new layout at every call.
    if (!std::isfinite(factor) || factor <= 0) factor = 1.0;
    if (m_textPainter->textScaleFactor() == factor) return;
    m_textPainter->setTextScaleFactor(factor);
    markNeedsTextLayout();
}

MongolTextAlign MongolRenderEditable::textAlign() const {
    return m_textPainter->textAlign();
}

void MongolRenderEditable::setTextAlign(MongolTextAlign align) {
    if (m_textPainter->textAlign() == align) return;
    m_textPainter->setTextAlign(align);
    markNeedsTextLayout();
}

void MongolRenderEditable::setSelection(const TextSelection& selection) {
    if (m_selection == selection) return;
    const TextSelection old = m_selection;
    // The cheap path needs a valid caret both before and after, and no highlight. If a range is
    // involved on either side, the old or new highlight may cover many lines and the whole box is
    // repainted.
    const bool caretOnly = old.isValid() && old.isCollapsed() && selection.isValid() && selection.isCollapsed() &&
                           !m_highlightPainter->hasHighlight();
    std::optional<QRectF> oldCaret;
    // Taken before m_selection changes, because caretRepaintRect() reads the stored selection and
    // would otherwise give the new place twice, leaving the old caret on screen.
    if (caretOnly && m_size) oldCaret = caretRepaintRect();
    m_selection = selection;
    m_highlightPainter->setHighlightedRange(selection);
    if (caretOnly && m_size) {
        // Moving a caret repaints only where the caret was and where it is.
        requestPaint(*oldCaret);
        requestPaint(caretRepaintRect());
    } else {
        requestPaint();
    }
    requestSemanticsUpdate();
}

void MongolRenderEditable::setOffset(ViewportOffset* offset) {
    if (m_offset == offset) return;
    // The former offset must stop reporting to this object before the new one takes its place in
    // the single stored connection.
    QObject::disconnect(m_offsetConnection);
    m_offset = offset;
    if (m_offset) {
        // Scrolling only shifts the finished lines, so it asks for a repaint without a layout. The
        // repaint is for the whole box, which also drops the kept caret backdrop.
        m_offsetConnection = QObject::connect(m_offset, &ViewportOffset::changed, [this] { requestPaint(); });
    }
    // A new offset does not know the viewport and content sizes yet; layout() passes them to it.
    requestLayout();
}

void MongolRenderEditable::setCursorHeight(double height) {
    // Zero is accepted as a height; only negative and non-finite values fall back to the default.
    if (!std::isfinite(height) || height < 0) height = kDefaultCursorHeight;
    if (m_cursorHeight == height) return;
    m_cursorHeight = height;
    requestLayout();
}

std::optional<double> MongolRenderEditable::cursorRadius() const {
    return m_caretPainter->cursorRadius();
}

void MongolRenderEditable::setCursorRadius(std::optional<double> radius) {
    if (m_caretPainter->setCursorRadius(radius)) repaintCaret();
}

QPointF MongolRenderEditable::cursorOffset() const {
    return m_caretPainter->cursorOffset();
}

void MongolRenderEditable::setCursorOffset(QPointF offset) {
    // The old rectangle is taken before the painter learns the new offset, since the caret's
    // geometry includes that offset. Before the first layout there is no caret on screen to clear.
    const std::optional<QRectF> old = m_size ? std::optional<QRectF>(caretRepaintRect()) : std::nullopt;
    if (!m_caretPainter->setCursorOffset(offset)) return;
    if (old) requestPaint(*old);
    repaintCaret();
}

void MongolRenderEditable::setEnableInteractiveSelection(bool enable) {
    if (m_enableInteractiveSelection == enable) return;
    m_enableInteractiveSelection = enable;
    markNeedsTextLayout();
    requestSemanticsUpdate();
}

void MongolRenderEditable::setTextSelectionDelegate(TextSelectionDelegate* delegate) {
    m_delegate = delegate;
}

void MongolRenderEditable::setDevicePixelRatio(double ratio) {
    // The ratio is later a divisor when the caret is snapped to pixels, so it must be positive and
    // finite.
    if (!std::isfinite(ratio) || ratio <= 0) ratio = 1.0;
    if (m_devicePixelRatio == ratio) return;
    m_devicePixelRatio = ratio;
    markNeedsTextLayout();
}

// ---- Host callbacks

void MongolRenderEditable::setNeedsLayoutCallback(std::function<void()> callback) {
    m_needsLayout = std::move(callback);
}

void MongolRenderEditable::setNeedsPaintCallback(std::function<void(std::optional<QRectF>)> callback) {
    m_needsPaint = std::move(callback);
}

void MongolRenderEditable::setNeedsSemanticsUpdateCallback(std::function<void()> callback) {
    m_needsSemanticsUpdate = std::move(callback);
}

void MongolRenderEditable::setSelectionGeometryChangedCallback(std::function<void()> callback) {
    m_selectionGeometryChanged = std::move(callback);
}

void MongolRenderEditable::setShowOnScreenCallback(std::function<void(QRectF, int)> callback) {
    m_showOnScreen = std::move(callback);
}

void MongolRenderEditable::setGlobalOriginProvider(std::function<QPointF()> provider) {
    m_globalOrigin = std::move(provider);
}

QPointF MongolRenderEditable::globalOrigin() const {
    return m_globalOrigin ? m_globalOrigin() : QPointF();
}

void MongolRenderEditable::requestLayout() {
    if (m_needsLayout) m_needsLayout();
}

void MongolRenderEditable::requestPaint(std::optional<QRectF> rect) {
    // A request without a rectangle may mean changed text, highlight or scroll position, so the
    // copy of what lies under the caret is stale. A request with a rectangle comes from a caret
    // change and keeps the copy.
    if (!rect) m_caretBackdrop = {};
    if (m_needsPaint) m_needsPaint(rect);
}

void MongolRenderEditable::requestSemanticsUpdate() {
    if (m_needsSemanticsUpdate) m_needsSemanticsUpdate();
}

void MongolRenderEditable::markNeedsPaint() {
    requestPaint();
}

void MongolRenderEditable::markNeedsTextLayout() {
    // With the remembered heights gone, the next layoutText() runs the painter's layout even when
    // the constraints are the same as before.
    m_textLayoutLastMaxHeight.reset();
    m_textLayoutLastMinHeight.reset();
    requestLayout();
}

void MongolRenderEditable::showOnScreen(const QRectF& rect, int durationMs) {
    if (m_showOnScreen) m_showOnScreen(rect, durationMs);
}

QRectF MongolRenderEditable::caretRepaintRect() {
    // An empty rectangle stands for no caret; repaintCaret() then asks for nothing.
    if (!m_selection.isValid() || !m_selection.isCollapsed()) return {};
    // One pixel more on every side covers the antialiased edges of a rounded caret.
    return getLocalRectForCaret(m_selection.extent()).adjusted(-1, -1, 1, 1);
}

void MongolRenderEditable::repaintCaret() {
    // Before the first layout there are no constraints to place the caret with, and the first
    // paint will draw it anyway.
    if (!m_size) return;
    const QRectF rect = caretRepaintRect();
    if (!rect.isEmpty()) requestPaint(rect);
}

// ---- Text layout and size

void MongolRenderEditable::layoutText(double minHeight, double maxHeight) {
    // An empty optional equals no number, so the first call and a call after markNeedsTextLayout()
    // always go on to the layout.
    if (m_textLayoutLastMaxHeight == maxHeight && m_textLayoutLastMinHeight == minHeight) return;
    // The lines may move now, so the kept picture under the caret no longer matches them.
    m_caretBackdrop = {};
    // Room for the caret after the last character of a full line. With a cursor height of 2 the
    // margin is 3, so a box 200 high leaves 197 for text; a box lower than the margin leaves 0.
    const double caretMargin = m_cursorHeight + 1;
    const double availableMaxHeight = std::max(0.0, maxHeight - caretMargin);
    const double availableMinHeight = std::min(minHeight, availableMaxHeight);
    // A forced line fills a bounded height; an unbounded one leaves the text its natural length.
    const double textMinHeight =
        m_forceLine && std::isfinite(availableMaxHeight) ? availableMaxHeight : availableMinHeight;
    // A single-line field must not wrap. Its text runs on as one line beyond the box and is
    // scrolled along its length instead.
    const double textMaxHeight = isMultiline() ? availableMaxHeight : MongolTextPainter::kUnbounded;
    // A long text is measured around this offset first: the part last seen on screen if set, else
    // the caret or the selection's moving end, else the start.
    m_textPainter->setProgressiveFocus(m_viewFocus ? *m_viewFocus : m_selection.isValid() ? m_selection.extentOffset : 0);
    m_textPainter->layout(textMinHeight, textMaxHeight);
    // The caller's heights are remembered, not the reduced ones, because the check at the top
    // compares against what callers pass.
    m_textLayoutLastMinHeight = minHeight;
    m_textLayoutLastMaxHeight = maxHeight;
}

void MongolRenderEditable::computeTextMetricsIfNeeded() {
    layoutText(m_constraints.minHeight, m_constraints.maxHeight);
}

// The width before the constraints are applied. It may lay the text out with a minimum height of
// 0, replacing the layout the painter held, so callers must read other metrics first or lay out
// again.
double MongolRenderEditable::preferredWidth(double height) {
    // An empty text still takes the width of one line, so the caret has a place.
    if (plainText().isEmpty()) return preferredLineWidth();
    if (!m_maxLines) {
        // With a bounded height, wrapping decides how many lines there are, so only a real layout
        // can tell the width.
        if (std::isfinite(height)) {
            layoutText(0, height);
            return std::max(0.0, m_textPainter->width());
        }
        // With an unbounded height nothing wraps and only hard breaks start lines: 3 breaks at a
        // line width of 20 give 4 lines, so 80.
        return std::max(0.0, preferredLineWidth() * (countHardLineBreaks() + 1));
    }
    if (*m_maxLines == 1) {
        layoutText(0, height);
        return m_textPainter->width();
    }
    // A fixed limit above one reserves all its lines even when the text fills fewer: a limit of 3
    // at a line width of 20 gives 60.
    return preferredLineWidth() * *m_maxLines;
}

// Counts by walking the text chunk by chunk, without joining it into one string, and keeps the
// result until the text is replaced.
int MongolRenderEditable::countHardLineBreaks() {
    if (!m_cachedHardLineBreaks) {
        int breaks = 0;
        m_textPainter->plainText().forEachChunk([&breaks](QStringView chunk, qsizetype) {
            breaks += int(std::count_if(chunk.begin(), chunk.end(), [](QChar c) { return isHardLineBreak(c.unicode()); }));
        });
        m_cachedHardLineBreaks = breaks;
    }
    return *m_cachedHardLineBreaks;
}

// This does a real text layout in the shared painter, not a detached one. Queries made afterwards
// still come out right, because computeTextMetricsIfNeeded() sees other heights than the stored
// constraints and lays out again.
QSizeF MongolRenderEditable::computeDryLayout(const BoxConstraints& constraints) {
    layoutText(constraints.minHeight, constraints.maxHeight);
    const double caretMargin = m_cursorHeight + 1;
    // A forced line takes the whole height, unless the height is unbounded.
    const double height = m_forceLine && std::isfinite(constraints.maxHeight)
                              ? constraints.maxHeight
                              : constraints.constrainHeight(m_textPainter->height() + caretMargin);
    // Comes after the height, since preferredWidth() may lay the text out again with other limits
    // and so change the painter's height.
    const double width = constraints.constrainWidth(preferredWidth(constraints.maxHeight));
    return {width, height};
}

QSizeF MongolRenderEditable::layout(const BoxConstraints& constraints) {
    // Stored first, because computeTextMetricsIfNeeded() below takes its heights from here.
    m_constraints = constraints;
    const QSizeF size = computeDryLayout(constraints);
    // The width calculation may have left the painter laid out with a minimum height of 0. This
    // restores the layout for the real constraints before the content is measured.
    computeTextMetricsIfNeeded();
    m_caretPrototype = QRectF(0, 0, preferredLineWidth() + 2, m_cursorHeight);
    m_size = size;

    const QSizeF contentSize(m_textPainter->width(), m_textPainter->height() + m_cursorHeight + 1);
    // Multiline text stacks its lines sideways and scrolls in x, a single line scrolls in y.
    // Multiline content 300 wide in a box 120 wide gives an extent of 180.
    const double extent = isMultiline() ? contentSize.width() - size.width() : contentSize.height() - size.height();
    // Content smaller than the box gives a negative difference, which means no scrolling rather
    // than a negative range.
    m_maxScrollExtent = std::isfinite(extent) ? std::max(0.0, extent) : 0.0;
    if (m_offset) {
        m_offset->applyViewportDimension(isMultiline() ? size.width() : size.height());
        // The viewport size is given before the range, and both on every layout, so the offset
        // follows a resized box as well as an edited text.
        m_offset->applyContentDimensions(0, m_maxScrollExtent);
    }
    return size;
}

// The minimum and the maximum are the same: the width follows from the height and the line limit
// alone.
double MongolRenderEditable::computeMinIntrinsicWidth(double height) {
    return preferredWidth(height);
}

double MongolRenderEditable::computeMaxIntrinsicWidth(double height) {
    return preferredWidth(height);
}

double MongolRenderEditable::computeMinIntrinsicHeight(double) {
    // The width argument is ignored, as the natural length of the lines depends only on the text.
    layoutText(0, MongolTextPainter::kUnbounded);
    return m_textPainter->minIntrinsicHeight();
}

double MongolRenderEditable::computeMaxIntrinsicHeight(double) {
    layoutText(0, MongolTextPainter::kUnbounded);
    return m_textPainter->maxIntrinsicHeight() + m_cursorHeight;
}

double MongolRenderEditable::computeDistanceToActualBaseline(TextBaseline baseline) {
    computeTextMetricsIfNeeded();
    return m_textPainter->computeDistanceToActualBaseline(baseline);
}

QPointF MongolRenderEditable::paintOffset() const {
    const double pixels = m_offset ? m_offset->pixels() : 0.0;
    return isMultiline() ? QPointF(-pixels, 0) : QPointF(0, -pixels);
}

bool MongolRenderEditable::hasVisualOverflow() const {
    // A scroll position other than zero counts too, since it can push text over the box's edge
    // even when the content would fit.
    return m_maxScrollExtent > 0 || paintOffset() != QPointF(0, 0);
}

std::optional<QRectF> MongolRenderEditable::describeApproximatePaintClip() const {
    if (!hasVisualOverflow()) return std::nullopt;
    return QRectF(QPointF(), size());
}

// ---- Painting

void MongolRenderEditable::paint(QPainter& painter, QPointF offset, const QRectF& exposed) {
    // A width or height query may have left the painter laid out for other limits; painting needs
    // the lines of the current constraints.
    computeTextMetricsIfNeeded();
    // The host may have cut the caret's rectangle to its own bounds; an area
    // taller than the caret's rectangle (its bar and a pixel or two around)
    // cannot be within it.
    const bool caretOnly = !exposed.isNull() && m_size && exposed.height() <= m_cursorHeight + 4 &&
                           QRectF(caretRepaintRect().toAlignedRect()).contains(exposed);
    painter.save();
    // The text draws only the lines that meet the clip.
    clipTo(painter, offset, exposed);
    // A blink takes this branch and draws the kept picture; any other exposure draws the text
    // itself and discards that picture.
    if (caretOnly) {
        paintCaretBackdrop(painter, offset, exposed);
    } else {
        m_caretBackdrop = {};
        paintText(painter, offset, exposed);
    }
    // The caret is drawn after either branch, so it lies over the text and is not part of the kept
    // backdrop. Otherwise a hidden caret would still show from the copy.
    if (m_selection.isValid() && m_selection.isCollapsed()) {
        m_caretPainter->paint(painter, getLocalRectForCaret(m_selection.extent()).translated(offset));
    }
    painter.restore();
    if (m_selection.isValid()) updateHandleAnchors();
    // The relayout wished for by followViewWhileEstimated() waits until here, so the lines stay
    // put while they are being drawn and the handle anchors are computed. The flag is cleared
    // first so that one wish leads to one layout.
    if (m_relayoutAfterPaint) {
        m_relayoutAfterPaint = false;
        m_textPainter->markNeedsLayout();
        markNeedsTextLayout();
    }
}

void MongolRenderEditable::clipTo(QPainter& painter, QPointF offset, const QRectF& exposed) const {
    // Both clips are intersected with the one the painter already has, so they can narrow it but
    // never widen it.
    if (hasVisualOverflow()) painter.setClipRect(QRectF(offset, size()), Qt::IntersectClip);
    if (!exposed.isNull()) painter.setClipRect(exposed.translated(offset), Qt::IntersectClip);
}

// The highlight and the text, into a painter already clipped to `exposed`.
void MongolRenderEditable::paintText(QPainter& painter, QPointF offset, const QRectF& exposed) {
    // Counts the backdrop's drawings too, but not the blinks served from the kept picture.
    ++m_textPaints;
    const QPointF effectiveOffset = offset + paintOffset();
    updateSelectionExtentsVisibility();

    if (m_highlightPainter->hasHighlight()) {
        QList<QRectF> boxes = m_textPainter->getBoxesForSelection(m_selection);
        for (QRectF& box : boxes) box.translate(effectiveOffset);
        m_highlightPainter->paint(painter, boxes);
    }

    m_textPainter->paint(painter, effectiveOffset);
    // The lines must have been drawn before their place on screen is used to choose what to
    // measure next.
    if (m_textPainter->isEstimated()) followViewWhileEstimated(exposed);
}

void MongolRenderEditable::followViewWhileEstimated(const QRectF& exposed) {
    // The background measures what is on screen next. Estimated text on the
    // screen (after a jump or a long scroll) is measured at once by a layout
    // about it, so the person does not wait for the background to get there.
    // The host may scroll the whole box, so what is on screen is what it exposed.
    const QRectF shownArea = exposed.isNull() ? QRectF(QPointF(), size()) : exposed;
    // Subtracting the paint offset turns a place in the box into one in the content: scrolled by
    // 500, the left edge at 0 is 500 in the text. The y of 0 picks the top of the line there.
    const int shown = m_textPainter->getPositionForOffset(QPointF(shownArea.left() - paintOffset().x(), 0)).offset;
    const int shownEnd = m_textPainter->getPositionForOffset(QPointF(shownArea.right() - paintOffset().x(), 0)).offset;
    m_textPainter->runCache()->setBackgroundFocus(shown);
    // A layout about this place has already been asked for. Without this check, each paint of a
    // text that is still estimated would ask for another one, and so on without end.
    if (m_viewFocus == shown) return;
    // Both edges of the visible part are tested, so a view that starts in measured text but ends
    // in estimated text is also laid out.
    if (!m_textPainter->isEstimatedAt(shown) && !m_textPainter->isEstimatedAt(shownEnd)) return;
    m_viewFocus = shown;
    m_relayoutAfterPaint = true;
}

void MongolRenderEditable::paintCaretBackdrop(QPainter& painter, QPointF offset, const QRectF& exposed) {
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    CaretBackdrop& kept = m_caretBackdrop;
    // The picture fits only the same area, paint offset and pixel ratio. Changes of text,
    // selection range or scrolling need no test here, because they drop it through layoutText() or
    // requestPaint().
    if (kept.image.isNull() || kept.exposed != exposed || kept.offset != offset ||
        kept.image.devicePixelRatio() != ratio) {
        // Sized in device pixels: an area of 22 by 4 at a ratio of 2 gives 44 by 8 pixels, so the
        // copy is as sharp as text drawn directly.
        QImage image((exposed.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels. Transparent ones let the background already painted
        // by the host show through around the glyphs.
        image.fill(Qt::transparent);
        QPainter layer(&image);
        // The same hints, antialiasing among them, keep the text from changing its look between a
        // full paint and a blink.
        layer.setRenderHints(painter.renderHints());
        // Moves the exposed corner to the image's origin, so the same offsets can be used for
        // drawing as on the real painter.
        layer.translate(-(exposed.topLeft() + offset));
        clipTo(layer, offset, exposed);
        paintText(layer, offset, exposed);
        kept = {std::move(image), exposed, offset};
    }
    painter.drawImage(exposed.topLeft() + offset, kept.image);
}

void MongolRenderEditable::updateSelectionExtentsVisibility() {
    if (!m_selection.isValid()) return;
    // In local coordinates: the box grown by half a pixel.
    const QRectF visibleRegion = QRectF(QPointF(), size()).adjusted(-0.5, -0.5, 0.5, 0.5);
    // Tests the caret's origin point, not its whole bar, so an end counts as visible even when the
    // rest of its bar is cut off.
    const auto visible = [&](int textOffset) {
        const QPointF caret = m_textPainter->getOffsetForCaret({textOffset, m_selection.affinity}) + paintOffset();
        return caret.x() >= visibleRegion.left() && caret.x() <= visibleRegion.right() &&
               caret.y() >= visibleRegion.top() && caret.y() <= visibleRegion.bottom();
    };
    const bool startVisible = visible(m_selection.start());
    const bool endVisible = visible(m_selection.end());
    // Called at every text paint, so the listener hears only of real changes. The new flags are
    // stored before the call, letting it read them.
    if (startVisible == m_selectionStartInViewport && endVisible == m_selectionEndInViewport) return;
    m_selectionStartInViewport = startVisible;
    m_selectionEndInViewport = endVisible;
    if (m_selectionGeometryChanged) m_selectionGeometryChanged();
}

void MongolRenderEditable::updateHandleAnchors() {
    const std::vector<TextSelectionPoint> endpoints = getEndpointsForSelection(m_selection);
    // An end scrolled out of view keeps its anchor at the nearest edge of the box; the viewport
    // flags tell whether the end itself is visible.
    const auto clampIntoBox = [&](QPointF point) {
        return QPointF(std::clamp(point.x(), 0.0, size().width()), std::clamp(point.y(), 0.0, size().height()));
    };
    std::optional<QPointF> start;
    std::optional<QPointF> end;
    if (!endpoints.empty()) start = clampIntoBox(endpoints.front().point);
    // A caret yields a single endpoint, which becomes the start anchor and leaves the end anchor
    // absent.
    if (endpoints.size() > 1) end = clampIntoBox(endpoints.back().point);
    if (start == m_startHandleAnchor && end == m_endHandleAnchor) return;
    m_startHandleAnchor = start;
    m_endHandleAnchor = end;
    if (m_selectionGeometryChanged) m_selectionGeometryChanged();
}

// ---- Geometry

double MongolRenderEditable::preferredLineWidth() {
    return m_textPainter->preferredLineWidth();
}

const TextRope& MongolRenderEditable::plainText() const {
    return m_textPainter->plainText();
}

// The caret is a bar lying across its vertical line: as wide as the line and only the cursor
// height tall. Scrolling and the cursor offset are included.
QRectF MongolRenderEditable::getLocalRectForCaret(TextPosition position) {
    computeTextMetricsIfNeeded();
    const QPointF caretOffset = m_textPainter->getOffsetForCaret(position) + paintOffset() + cursorOffset();
    QRectF rect(caretOffset, QSizeF(preferredLineWidth(), m_cursorHeight));
    // Start the caret on a physical pixel.
    const QPointF global = rect.topLeft() + globalOrigin();
    const double pixel = 1.0 / m_devicePixelRatio;
    // Rounds in global coordinates, since the box itself may start between pixels. At a ratio of 2
    // a pixel is 0.5, so a global x of 10.3 goes to 10.5 and the caret moves by 0.2. A non-finite
    // coordinate is left as it is.
    const auto snapDelta = [pixel](double g) { return std::isfinite(g) ? std::round(g / pixel) * pixel - g : 0.0; };
    rect.translate(snapDelta(global.x()), snapDelta(global.y()));
    return rect;
}

QRectF MongolRenderEditable::caretRect() {
    return m_selection.isValid() && m_selection.isCollapsed() ? getLocalRectForCaret(m_selection.extent()) : QRectF();
}

// Gives one point for a caret and two for a range: the top left of the first box and the bottom
// right of the last. A range without boxes is treated like a caret at its extent, so the result is
// never empty.
std::vector<TextSelectionPoint> MongolRenderEditable::getEndpointsForSelection(const TextSelection& selection) {
    computeTextMetricsIfNeeded();
    const QPointF shift = paintOffset();
    const QList<QRectF> boxes =
        selection.isCollapsed() ? QList<QRectF>() : m_textPainter->getBoxesForSelection(selection);
    if (boxes.isEmpty()) {
        // The right end of the caret bar.
        const QPointF caret = m_textPainter->getOffsetForCaret(selection.extent());
        return {{caret + QPointF(preferredLineWidth(), 0) + shift}};
    }
    return {{boxes.first().topLeft() + shift}, {boxes.last().bottomRight() + shift}};
}

QList<QRectF> MongolRenderEditable::getBoxesForSelection(const TextSelection& selection) {
    computeTextMetricsIfNeeded();
    QList<QRectF> boxes = m_textPainter->getBoxesForSelection(selection);
    for (QRectF& box : boxes) box.translate(paintOffset());
    return boxes;
}

std::optional<QRectF> MongolRenderEditable::getRectForComposingRange(TextRange range) {
    if (!range.isValid() || range.isCollapsed()) return std::nullopt;
    computeTextMetricsIfNeeded();
    const QList<QRectF> boxes = m_textPainter->getBoxesForSelection(TextSelection{range.start, range.end});
    if (boxes.isEmpty()) return std::nullopt;
    // One rectangle around all boxes. A range over several lines therefore also covers
    // neighbouring text outside it.
    QRectF united = boxes.first();
    for (const QRectF& box : boxes) united = united.united(box);
    return united.translated(paintOffset());
}

TextPosition MongolRenderEditable::getPositionForPoint(QPointF globalPosition) {
    computeTextMetricsIfNeeded();
    // Undoes the origin and the scrolling. With the origin at (100, 20) and a multiline field
    // scrolled by 40, the global point (130, 50) becomes (70, 30) in the text.
    return m_textPainter->getPositionForOffset(globalPosition - paintOffset() - globalOrigin());
}

TextRange MongolRenderEditable::getWordBoundary(TextPosition position) {
    computeTextMetricsIfNeeded();
    return m_textPainter->getWordBoundary(position);
}

TextSelection MongolRenderEditable::getLineAtOffset(TextPosition position) {
    computeTextMetricsIfNeeded();
    const TextRange line = m_textPainter->getLineBoundary(position);
    // An empty text has no line to lay out, yet the caret stands on one.
    if (!line.isValid()) return TextSelection::collapsed(std::clamp(position.offset, 0, int(m_textPainter->plainText().size())));
    return TextSelection{line.start, line.end};
}

std::optional<int> MongolRenderEditable::getOffsetAfter(int offset) {
    return m_textPainter->getOffsetAfter(offset);
}

std::optional<int> MongolRenderEditable::getOffsetBefore(int offset) {
    return m_textPainter->getOffsetBefore(offset);
}

std::shared_ptr<const std::vector<MongolLineMetrics>> MongolRenderEditable::computeLineMetrics() {
    computeTextMetricsIfNeeded();
    return m_textPainter->computeLineMetrics();
}

// ---- Gestures and selection commands

void MongolRenderEditable::handleTapDown(QPointF globalPosition) {
    m_lastTapDownPosition = globalPosition;
}

void MongolRenderEditable::handleSecondaryTapDown(QPointF globalPosition) {
    // A secondary tap also counts as the last tap, so the selection commands that follow, such as
    // selecting a word, act where it fell.
    m_lastTapDownPosition = globalPosition;
    m_lastSecondaryTapDownPosition = globalPosition;
}

void MongolRenderEditable::handleLongPress() {
    selectWord(SelectionChangedCause::longPress);
}

void MongolRenderEditable::selectPosition(SelectionChangedCause cause) {
    // These commands work from a remembered tap; before the first one there is no place to select.
    if (!m_lastTapDownPosition) return;
    selectPositionAt(*m_lastTapDownPosition, std::nullopt, cause);
}

void MongolRenderEditable::selectPositionAt(QPointF from, std::optional<QPointF> to, SelectionChangedCause cause) {
    const TextPosition fromPosition = getPositionForPoint(from);
    const std::optional<TextPosition> toPosition =
        to ? std::optional<TextPosition>(getPositionForPoint(*to)) : std::nullopt;
    const int baseOffset = fromPosition.offset;
    // Without a second point the base and extent are equal, which places a caret. Otherwise the
    // base stays at the first point, so a backward drag gives an extent before the base.
    const int extentOffset = toPosition ? toPosition->offset : fromPosition.offset;
    setSelectionFromUser(TextSelection{baseOffset, extentOffset, fromPosition.affinity}, cause);
}

void MongolRenderEditable::selectWord(SelectionChangedCause cause) {
    if (!m_lastTapDownPosition) return;
    selectWordsInRange(*m_lastTapDownPosition, std::nullopt, cause);
}

void MongolRenderEditable::selectWordsInRange(QPointF from, std::optional<QPointF> to, SelectionChangedCause cause) {
    const TextSelection firstWord = getWordAtOffset(getPositionForPoint(from));
    const TextSelection lastWord = to ? getWordAtOffset(getPositionForPoint(*to)) : firstWord;
    // Both words stay whole in either direction. Going back from a word at 10 to 15 to one at 2 to
    // 6, 10 is not below 6, so the base becomes 15 and the extent 2. Within one word the start is
    // below the end, giving 10 to 15.
    const bool forward = firstWord.start() < lastWord.end();
    setSelectionFromUser(TextSelection{forward ? firstWord.baseOffset : firstWord.extentOffset,
                                       forward ? lastWord.extentOffset : lastWord.baseOffset, firstWord.affinity},
                         cause);
}

TextSelection MongolRenderEditable::getWordAtOffset(TextPosition position) {
    const int length = int(plainText().size());
    // At or past the end there is no word to find, so the result is a caret after the last
    // character, bound to the text before it.
    if (position.offset >= length) return TextSelection::collapsed(length, TextAffinity::upstream);
    const TextRange word = getWordBoundary(position);
    if (!word.isValid()) return TextSelection::collapsed(std::max(0, position.offset));
    return TextSelection{word.start, word.end};
}

void MongolRenderEditable::setSelectionFromUser(TextSelection selection, SelectionChangedCause cause) {
    if (!m_delegate) return;
    TextEditingValue value = m_delegate->textEditingValue();
    // The delegate's text may be shorter than the one laid out here, so both ends are cut to its
    // length: 3 to 12 in a text of 8 becomes 3 to 8. An invalid selection is passed on unchanged.
    if (selection.isValid()) {
        const int length = int(value.text.size());
        selection = selection.copyWith(std::min(selection.baseOffset, length), std::min(selection.extentOffset, length));
    }
    value.selection = selection;
    m_delegate->userUpdateTextEditingValue(value, cause);
}

// ---- Caret movement across lines

HorizontalCaretMovementRun MongolRenderEditable::startHorizontalCaretMovement(TextPosition position) {
    computeTextMetricsIfNeeded();
    const MongolTextPainter& painter = *m_textPainter;
    // The run receives the serial of the layout it starts from, which can be compared with
    // layoutSerial() to notice that the lines may have moved.
    const std::uint64_t serial = painter.layoutSerial();
    const int count = painter.lineCount();
    const QPointF caret = m_textPainter->getOffsetForCaret(position);
    if (count == 0) return HorizontalCaretMovementRun(*this, serial, 0, 0, QPointF(0, caret.y()), position);
    // A caret sits at the left edge of its line, the baseline lies to its right.
    const int line = painter.firstLineWithBaselineBeyond(caret.x());
    // The run starts on the baseline of the caret's line but at the caret's own y, the height
    // along the line to hold on to when moving sideways.
    if (line < count) {
        return HorizontalCaretMovementRun(*this, serial, count, line,
                                          QPointF(painter.lineMetrics(line).baseline, caret.y()), position);
    }
    // No baseline lies beyond the caret, so it stands past the last one. The run still counts as
    // being on the last line, but starts from an x beyond that line's baseline.
    const MongolLineMetrics last = painter.lineMetrics(count - 1);
    return HorizontalCaretMovementRun(*this, serial, count, count - 1, QPointF(last.baseline + last.ascent, caret.y()),
                                      position);
}

std::uint64_t MongolRenderEditable::layoutSerial() {
    // Any pending layout is done first, so the serial already reflects changes made since the last
    // one.
    computeTextMetricsIfNeeded();
    return m_textPainter->layoutSerial();
}

MongolHardLinePosition MongolRenderEditable::hardLineAt(int offset) {
    computeTextMetricsIfNeeded();
    return m_textPainter->hardLineAt(offset);
}

}  // namespace sarnel
