/*
 * Feeds a `MongolSelectionOverlay` with handle types, line widths, end points and visibility,
 * worked out from a stored editing value and the render object. Value changes, scrolling and show
 * requests refresh the handle data, while a change of geometry or of the handle switch refreshes
 * the visibility flags. Handle drags come back through callbacks, are turned into text positions
 * and go to the delegate as a new value. The stored value is replaced only by `update`, so a drag
 * does not alter it directly.
 */
#include "vertical_text/editing/text_selection/mongol_text_selection_overlay.h"

#include <QTimer>
#include <QWidget>
#include <cmath>

#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_boundaries.h"
#include "vertical_text/editing/text_selection/mongol_selection_overlay.h"
#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

MongolTextSelectionOverlay::MongolTextSelectionOverlay(QWidget& context, MongolRenderEditable& renderObject,
                                                       TextSelectionDelegate& delegate,
                                                       ClipboardStatusNotifier& clipboardStatus,
                                                       TapRegionGroup& tapRegion, const TextEditingValue& value,
                                                       std::function<void()> onSelectionHandleTapped)
    : m_context(&context), m_renderObject(renderObject), m_delegate(delegate), m_value(value) {
    // Builds the same three callbacks for either handle. `start` is captured by value, so each set
    // keeps its own flag after this constructor returns.
    const auto callbacks = [this](bool start) {
        return MongolSelectionOverlay::HandleDragCallbacks{
            [this, start](QPointF global) { handleDragStart(start, global); },
            [this, start](QPointF global) { handleDragUpdate(start, global); }, [this] { handleDragEnd(); }};
    };
    m_selectionOverlay = std::make_unique<MongolSelectionOverlay>(context, delegate, clipboardStatus, tapRegion,
                                                                   callbacks(true), callbacks(false),
                                                                   std::move(onSelectionHandleTapped));
    // Needs the overlay made just above. The handles start out not shown, since `m_handlesVisible`
    // is still false, but the toolbar flag already follows the viewport.
    updateVisibilities();
}

MongolTextSelectionOverlay::~MongolTextSelectionOverlay() {
    // Done in the destructor body, while the overlay and the members its callbacks use still
    // exist.
    m_selectionOverlay->hide();
}

void MongolTextSelectionOverlay::update(const TextEditingValue& value) {
    // An equal value does no work, so movement of the text under an unchanged value has to come in
    // through `updateForScroll` or `handleRenderGeometryChanged`.
    if (m_value == value) return;
    m_value = value;
    updateSelectionOverlay();
    m_selectionOverlay->markNeedsBuild();
}

// Makes no comparison first: scrolling leaves the value as it is but moves the end points.
void MongolTextSelectionOverlay::updateForScroll() {
    updateSelectionOverlay();
    m_selectionOverlay->scheduleBuild();
}

void MongolTextSelectionOverlay::handleRenderGeometryChanged() {
    // This comes while the field paints; the entries change once it is done.
    if (m_geometryUpdatePending) return;
    // Several changes before the timer fires share one update.
    m_geometryUpdatePending = true;
    // A zero timeout runs once control is back in the event loop. With `this` as context object,
    // the call is dropped if the overlay has been destroyed by then.
    QTimer::singleShot(0, this, [this] {
        m_geometryUpdatePending = false;
        // The field, and its render object with it, may be gone by now.
        if (!m_context) return;
        updateVisibilities();
        m_selectionOverlay->markNeedsBuild();
    });
}

// The handle data is refreshed first, here and in `showToolbar`, so that what appears uses the
// current end points and not those of the last update.
void MongolTextSelectionOverlay::showHandles() {
    updateSelectionOverlay();
    m_selectionOverlay->showHandles();
}

void MongolTextSelectionOverlay::showToolbar() {
    updateSelectionOverlay();
    m_selectionOverlay->showToolbar();
}

void MongolTextSelectionOverlay::hide() {
    m_selectionOverlay->hide();
}

void MongolTextSelectionOverlay::hideToolbar() {
    m_selectionOverlay->hideToolbar();
}

bool MongolTextSelectionOverlay::toolbarIsVisible() const {
    return m_selectionOverlay->toolbarIsVisible();
}

void MongolTextSelectionOverlay::setHandlesVisible(bool visible) {
    if (m_handlesVisible == visible) return;
    m_handlesVisible = visible;
    updateVisibilities();
}

void MongolTextSelectionOverlay::updateVisibilities() {
    const bool startInView = m_renderObject.selectionStartInViewport();
    const bool endInView = m_renderObject.selectionEndInViewport();
    // Each handle follows its own end, while the toolbar needs just one end in view and ignores
    // `m_handlesVisible`. If the start has scrolled out and the end is still visible, the start
    // handle goes, and the end handle and the toolbar may stay.
    m_startHandleShown = m_handlesVisible && startInView;
    m_endHandleShown = m_handlesVisible && endInView;
    m_toolbarShown = startInView || endInView;
    m_selectionOverlay->setVisibilities(m_startHandleShown, m_endHandleShown, m_toolbarShown);
}

void MongolTextSelectionOverlay::updateSelectionOverlay() {
    const bool collapsed = m_value.selection.isCollapsed();
    m_selectionOverlay->setStartHandleType(collapsed ? TextSelectionHandleType::collapsed
                                                     : TextSelectionHandleType::left);
    m_selectionOverlay->setEndHandleType(collapsed ? TextSelectionHandleType::collapsed
                                                   : TextSelectionHandleType::right);
    m_selectionOverlay->setLineWidthAtStart(glyphWidth(true));
    m_selectionOverlay->setLineWidthAtEnd(glyphWidth(false));
    // An invalid selection gives an empty list, which `handleDragStart` takes as nothing to drag.
    m_selectionOverlay->setSelectionEndpoints(m_value.selection.isValid()
                                                  ? m_renderObject.getEndpointsForSelection(m_value.selection)
                                                  : std::vector<TextSelectionPoint>{});
}

double MongolTextSelectionOverlay::glyphWidth(bool atStart) {
    const TextSelection& selection = m_value.selection;
    // The offsets are meaningful to the render object only when it has laid out this same text, so
    // a value that differs from the layout falls back to the line width.
    if (selection.isValid() && !selection.isCollapsed() && m_renderObject.plainText() == m_value.text) {
        // The first or the last grapheme cluster of the selected text.
        const int offset = atStart ? selection.start() : selection.end() - 1;
        // The end is exclusive, hence the 1 taken off: a selection from 3 to 7 looks up offset 3
        // for its start and 6 for its end. Taking the whole cluster keeps a character made of
        // several code units together.
        const TextRange cluster = graphemeClusterAt(m_value.text, offset);
        if (const std::optional<QRectF> rect = m_renderObject.getRectForComposingRange(cluster)) return rect->width();
    }
    return m_renderObject.preferredLineWidth();
}

double MongolTextSelectionOverlay::snapToLineWidth(double previous, double x, double lineWidth) {
    // Written as a negation so that NaN is turned away as well as zero and negative widths, before
    // the division.
    if (!(lineWidth > 0)) return previous;
    const double delta = x - previous;
    // Rounds the distance down without its sign, so both directions need a full width. From 100
    // with width 20, x 145 gives 2 steps and 140, while x 85 gives none and stays at 100.
    const double steps = std::floor(std::abs(delta) / lineWidth);
    return previous + (delta >= 0 ? 1.0 : -1.0) * steps * lineWidth;
}

void MongolTextSelectionOverlay::handleDragStart(bool startHandle, QPointF global) {
    if (!m_context || !m_context->isVisible()) return;
    const std::vector<TextSelectionPoint>& endpoints = m_selectionOverlay->selectionEndpoints();
    if (endpoints.empty()) return;
    const std::size_t index = startHandle ? 0 : 1;
    // The unsnapped press position is the base from which the updates count whole line widths.
    m_dragPointerX[index] = global.x();
    const double lineWidth = m_renderObject.preferredLineWidth();
    // The start of a range lies at the left edge of its line, its end at the
    // right edge of its line, and a caret's point at the right end of its bar.
    const QPointF point = startHandle ? endpoints.front().point : endpoints.back().point;
    const bool leftEdge = startHandle && m_value.selection.isValid() && !m_value.selection.isCollapsed();
    // The end points are relative to the widget, the pointer is global; mapping the widget's
    // origin brings both into one system.
    const double lineX = QPointF(m_context->mapToGlobal(QPoint(0, 0))).x() + point.x();
    const double centreOfLine = leftEdge ? lineX + lineWidth / 2 : lineX - lineWidth / 2;
    // A handle is grabbed beside its line, so this distance carries hit tests back to the middle
    // of the line. With a line centre at 310 and a press at 325 it is -15, and a pointer still
    // snapped to 325 asks for the position at 310.
    m_dragToLineCentre[index] = centreOfLine - global.x();
    // The magnifier would show here; it is off on the desktop, but it hides the toolbar.
    m_selectionOverlay->hideToolbar();
}

void MongolTextSelectionOverlay::handleDragUpdate(bool startHandle, QPointF global) {
    if (!m_context || !m_context->isVisible()) return;
    const std::size_t index = startHandle ? 0 : 1;
    // Storing the snapped value and not the real one lets small moves add up: with width 20 from
    // 100, x 115 stays at 100 and x 121 then gives 120. The y coordinate is not snapped, since
    // characters follow each other down the line.
    m_dragPointerX[index] = snapToLineWidth(m_dragPointerX[index], global.x(), m_renderObject.preferredLineWidth());
    const TextPosition position =
        m_renderObject.getPositionForPoint(QPointF(m_dragPointerX[index] + m_dragToLineCentre[index], global.y()));

    const TextSelection& selection = m_value.selection;
    if (!selection.isValid()) return;
    TextSelection next;
    if (selection.isCollapsed()) {
        // A caret has no second end to hold, so it simply moves to the position.
        next = TextSelection::fromPosition(position);
    } else if (startHandle) {
        // The handles never cross.
        if (position.offset >= selection.end()) return;
        // The fixed end comes first and the dragged one second: moving the start of 3 to 7 onto 5
        // gives a selection from 7 to 5.
        next = TextSelection{selection.end(), position.offset, position.affinity};
    } else {
        // Equality is refused too, as for the start handle, so a dragged range cannot collapse
        // into a caret.
        if (position.offset <= selection.start()) return;
        next = TextSelection{selection.start(), position.offset, position.affinity};
    }
    TextEditingValue value = m_value;
    value.selection = next;
    // `selection` refers into `m_value`, which `update` can replace; from here on only the local
    // `next` is read.
    m_delegate.userUpdateTextEditingValue(value, SelectionChangedCause::drag);
    // The dragged end (the extent, for either handle) comes into view.
    m_delegate.bringIntoView(next.extent());
}

void MongolTextSelectionOverlay::handleDragEnd() {
    if (!m_context) return;
    // Brings back the toolbar that `handleDragStart` hid, but only for a range; dragging a caret
    // ends without it.
    if (m_value.selection.isValid() && !m_value.selection.isCollapsed()) m_selectionOverlay->showToolbar();
}

}  // namespace sarnel
