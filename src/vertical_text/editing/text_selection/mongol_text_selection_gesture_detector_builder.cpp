/*
 * Turns presses, taps and drags over a vertical text field into selection edits. Some edits go
 * through the select calls of the render object; the others put a new selection into a copy of the
 * editing value and hand it to `userUpdateTextEditingValue`. A press or the start of a drag
 * records whether the pointer is touch or stylus, and the later handlers read that flag to decide
 * on the toolbar. The start of a drag also stores the scroll offsets and the Shift decision, so it
 * must run before the updates that read them.
 */
#include "vertical_text/editing/text_selection/mongol_text_selection_gesture_detector_builder.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_boundaries.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

MongolTextSelectionGestureDetectorBuilder::MongolTextSelectionGestureDetectorBuilder(
    MongolTextSelectionGestureDetectorBuilderDelegate& delegate)
    : m_delegate(delegate) {}

MongolRenderEditable& MongolTextSelectionGestureDetectorBuilder::renderEditable() {
    return editableText().renderEditable();
}

// The callbacks capture `this` and call virtual handlers, so an override in a subclass is reached
// without wiring it here. The builder must stay alive for as long as the detector can report
// gestures.
TextSelectionGestureDetector* MongolTextSelectionGestureDetectorBuilder::buildGestureDetector(QWidget* child) {
    TextSelectionGestureDetector::Callbacks callbacks;
    callbacks.onTapDown = [this](const TapDragDetails& d) { onTapDown(d); };
    callbacks.onSingleTapUp = [this](const TapDragDetails& d) { onSingleTapUp(d); };
    callbacks.onDoubleTapDown = [this](const TapDragDetails& d) { onDoubleTapDown(d); };
    callbacks.onTripleTapDown = [this](const TapDragDetails& d) { onTripleTapDown(d); };
    callbacks.onSecondaryTapDown = [this](const TapDragDetails& d) { onSecondaryTapDown(d); };
    callbacks.onTertiaryTapDown = [this](const TapDragDetails& d) { onTertiaryTapDown(d); };
    callbacks.onSingleLongTapStart = [this](const TapDragDetails& d) { onSingleLongTapStart(d); };
    callbacks.onSingleLongTapMoveUpdate = [this](const TapDragDetails& d) { onSingleLongTapMoveUpdate(d); };
    callbacks.onSingleLongTapEnd = [this](const TapDragDetails& d) { onSingleLongTapEnd(d); };
    callbacks.onDragSelectionStart = [this](const TapDragDetails& d) { onDragSelectionStart(d); };
    callbacks.onDragSelectionUpdate = [this](const TapDragDetails& d) { onDragSelectionUpdate(d); };
    callbacks.onDragSelectionEnd = [this](const TapDragDetails& d) { onDragSelectionEnd(d); };
    return new TextSelectionGestureDetector(child, std::move(callbacks));
}

bool MongolTextSelectionGestureDetectorBuilder::extendsSelection(const TapDragDetails& details) {
    // Without a valid selection there is no end to extend from, so a Shift+click then goes on as a
    // plain click and places the caret.
    return details.kind == PointerKind::mouse && (details.modifiers & Qt::ShiftModifier) &&
           editableText().textEditingValue().selection.isValid();
}

void MongolTextSelectionGestureDetectorBuilder::extendSelection(QPointF globalPosition, SelectionChangedCause cause) {
    // Works on a copy of the value and changes its selection alone, so the text goes back as it
    // was read.
    TextEditingValue value = editableText().textEditingValue();
    value.selection = value.selection.extendTo(renderEditable().getPositionForPoint(globalPosition));
    editableText().userUpdateTextEditingValue(value, cause);
}

void MongolTextSelectionGestureDetectorBuilder::onTapDown(const TapDragDetails& details) {
    // `selectPosition` and `selectWord` are given no point, so the render object must be told of
    // the press before either is called.
    renderEditable().handleTapDown(details.globalPosition);
    // Kept for the rest of the gesture: the double tap, triple tap, long press and drag end
    // handlers read it and do not look at the pointer kind again.
    m_shouldShowSelectionToolbar = isTouchOrStylus(details.kind);
    editableText().hideToolbar();
    if (extendsSelection(details)) {
        extendSelection(details.globalPosition, SelectionChangedCause::tap);
        // Going on to `selectPosition` would replace the extended selection with a caret.
        return;
    }
    renderEditable().selectPosition(SelectionChangedCause::tap);
}

void MongolTextSelectionGestureDetectorBuilder::onSingleTapUp(const TapDragDetails&) {}

void MongolTextSelectionGestureDetectorBuilder::onDoubleTapDown(const TapDragDetails&) {
    renderEditable().selectWord(SelectionChangedCause::doubleTap);
    if (m_shouldShowSelectionToolbar) editableText().showToolbar();
}

void MongolTextSelectionGestureDetectorBuilder::onTripleTapDown(const TapDragDetails& details) {
    // With no second point, the range is the one paragraph under the pointer.
    selectParagraphsInRange(details.globalPosition, std::nullopt, SelectionChangedCause::tap);
    if (m_shouldShowSelectionToolbar) editableText().showToolbar();
}

void MongolTextSelectionGestureDetectorBuilder::onSingleLongTapStart(const TapDragDetails&) {}

void MongolTextSelectionGestureDetectorBuilder::onSingleLongTapMoveUpdate(const TapDragDetails&) {}

void MongolTextSelectionGestureDetectorBuilder::onSingleLongTapEnd(const TapDragDetails&) {
    if (m_shouldShowSelectionToolbar) editableText().showToolbar();
    // `onDragSelectionStart` takes both offsets afresh, so no drag measures from the zeros left
    // here.
    m_dragStartScrollOffset = 0;
    m_dragStartViewportOffset = 0;
}

void MongolTextSelectionGestureDetectorBuilder::onSecondaryTapDown(const TapDragDetails& details) {
    // The context menu that follows acts on the word there, or on the
    // selection when the press is inside it.
    renderEditable().handleSecondaryTapDown(details.globalPosition);
    // Cleared whatever the pointer kind, because a context menu follows this press and not the
    // toolbar.
    m_shouldShowSelectionToolbar = false;
    editableText().hideToolbar();
    const TextSelection selection = editableText().textEditingValue().selection;
    const int offset = renderEditable().getPositionForPoint(details.globalPosition).offset;
    // Both ends count as inside: for a selection from 3 to 7, a press that resolves to offset 3 or
    // 7 keeps it, and one at 8 does not. A caret at 5 contains offset 5 alone.
    const bool inSelection = selection.isValid() && selection.start() <= offset && offset <= selection.end();
    // Without focus the word is selected even when the press lies inside the old selection.
    if (!inSelection || !editableText().hasFocus()) renderEditable().selectWord(SelectionChangedCause::tap);
}

void MongolTextSelectionGestureDetectorBuilder::onTertiaryTapDown(const TapDragDetails& details) {
    m_shouldShowSelectionToolbar = false;
    editableText().hideToolbar();
    // The paste goes to the offset under the pointer, not to the current caret.
    editableText().pastePrimarySelection(renderEditable().getPositionForPoint(details.globalPosition));
}

double MongolTextSelectionGestureDetectorBuilder::enclosingScrollOffset() {
    // Starts at the parent and stops at the nearest scroll area; areas further out are not
    // counted. The horizontal bar is read because the lines of vertical text follow each other
    // sideways.
    for (QWidget* ancestor = editableText().parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) return area->horizontalScrollBar()->value();
    }
    return 0;
}

void MongolTextSelectionGestureDetectorBuilder::onDragSelectionStart(const TapDragDetails& details) {
    m_shouldShowSelectionToolbar = isTouchOrStylus(details.kind);
    // The two baselines let an update tell how far the text has moved since the drag began,
    // whether the field itself or the area around it scrolled.
    m_dragStartScrollOffset = enclosingScrollOffset();
    m_dragStartViewportOffset = editableText().scrollOffset().pixels();
    // Decided once for the whole drag, so letting go of Shift halfway does not turn it into a
    // plain drag from the start point.
    m_shiftDragging = extendsSelection(details);
    if (m_shiftDragging) {
        extendSelection(details.globalPosition, SelectionChangedCause::drag);
        return;
    }
    // After a double or triple tap no caret is placed here, as that would drop the word or
    // paragraph already selected; the first update then selects from the start point.
    if (details.consecutiveTapCount < 2) {
        renderEditable().selectPositionAt(details.globalPosition, std::nullopt, SelectionChangedCause::drag);
    }
}

void MongolTextSelectionGestureDetectorBuilder::onDragSelectionUpdate(const TapDragDetails& details) {
    if (m_shiftDragging) {
        extendSelection(details.globalPosition, SelectionChangedCause::drag);
        return;
    }
    // Where the drag began, moved with the text as it scrolled sideways since.
    const double scrolled = (editableText().scrollOffset().pixels() - m_dragStartViewportOffset) +
                            (enclosingScrollOffset() - m_dragStartScrollOffset);
    // For example, with the pointer at x 200 and 50 from its origin, the drag began at 150. If the
    // offsets have grown by 30 since, that text now lies at 120, and the selection starts there.
    const QPointF start = details.globalPosition - details.offsetFromOrigin - QPointF(scrolled, 0);
    switch (details.consecutiveTapCount) {
    case 2:
        renderEditable().selectWordsInRange(start, details.globalPosition, SelectionChangedCause::drag);
        break;
    case 3: selectParagraphsInRange(start, details.globalPosition, SelectionChangedCause::drag); break;
    // Counts other than 2 and 3 select by character.
    default:
        renderEditable().selectPositionAt(start, details.globalPosition, SelectionChangedCause::drag);
        break;
    }
}

void MongolTextSelectionGestureDetectorBuilder::onDragSelectionEnd(const TapDragDetails& details) {
    // Cleared here so that Shift mode ends with its drag.
    m_shiftDragging = false;
    // Only a drag that follows a double tap brings the toolbar up at its end.
    if (details.consecutiveTapCount == 2 && m_shouldShowSelectionToolbar) editableText().showToolbar();
}

void MongolTextSelectionGestureDetectorBuilder::selectParagraphsInRange(QPointF from, std::optional<QPointF> to,
                                                                      SelectionChangedCause cause) {
    TextEditingValue value = editableText().textEditingValue();
    const TextPosition fromPosition = renderEditable().getPositionForPoint(from);
    const TextPosition toPosition = to ? renderEditable().getPositionForPoint(*to) : fromPosition;
    const TextRange first = paragraphAt(value.text, fromPosition);
    const TextRange last = toPosition == fromPosition ? first : paragraphAt(value.text, toPosition);
    // The second value is the moving end, so a backward drag keeps its direction. From a paragraph
    // at 6 to 11 back to one at 0 to 5, the test 6 < 5 fails and the selection runs from 11 to 0,
    // covering both whole. The strict comparison also treats ranges that touch, such as 6 to 11
    // and 0 to 6, as backward.
    value.selection = first.start < last.end ? TextSelection{first.start, last.end}
                                             : TextSelection{first.end, last.start};
    editableText().userUpdateTextEditingValue(value, cause);
}

}  // namespace sarnel
