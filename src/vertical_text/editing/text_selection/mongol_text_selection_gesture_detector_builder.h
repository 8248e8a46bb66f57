#pragma once

#include <QPointF>
#include <optional>

#include "vertical_text/editing/text_editing_value.h"
#include "vertical_text/editing/text_selection/text_selection_gesture_detector.h"

class QWidget;

namespace sarnel {

class MongolEditableText;
class MongolRenderEditable;

// What the gesture builder asks of the field that uses it.
class MongolTextSelectionGestureDetectorBuilderDelegate {
public:
    virtual ~MongolTextSelectionGestureDetectorBuilderDelegate() = default;
    // The editable text the gestures act on.
    virtual MongolEditableText& editableText() = 0;
};

// Maps the pointer gestures over a vertical text field to selection changes
// of its render object and editable text: a tap places the caret (Shift+click
// extends the selection), a double tap selects a word, a triple tap a
// paragraph; a drag selects by character, or by whole words or paragraphs
// after a double or triple tap; a right press selects the word under the
// pointer unless it lies in the selection, for the context menu the field
// then opens; a middle click pastes the primary selection at the pointer.
// Touch and stylus gestures let the toolbar and the handles show; a mouse
// does not. The field subclasses it for single tap up and long presses.
class MongolTextSelectionGestureDetectorBuilder {
public:
    explicit MongolTextSelectionGestureDetectorBuilder(MongolTextSelectionGestureDetectorBuilderDelegate& delegate);
    virtual ~MongolTextSelectionGestureDetectorBuilder() = default;

    // Recognises the gestures over `child`; the detector belongs to the child.
    TextSelectionGestureDetector* buildGestureDetector(QWidget* child);

    // Whether the last press came from touch or a stylus: gestures then show
    // the toolbar, and selection changes the handles. Off until the first
    // touch, so that a desktop never sees them.
    bool shouldShowSelectionToolbar() const { return m_shouldShowSelectionToolbar; }

protected:
    virtual void onTapDown(const TapDragDetails& details);
    virtual void onSingleTapUp(const TapDragDetails& details);
    virtual void onDoubleTapDown(const TapDragDetails& details);
    virtual void onTripleTapDown(const TapDragDetails& details);
    virtual void onSingleLongTapStart(const TapDragDetails& details);
    virtual void onSingleLongTapMoveUpdate(const TapDragDetails& details);
    virtual void onSingleLongTapEnd(const TapDragDetails& details);
    virtual void onSecondaryTapDown(const TapDragDetails& details);
    // The middle button pastes the primary selection at the pointer (X11).
    virtual void onTertiaryTapDown(const TapDragDetails& details);
    virtual void onDragSelectionStart(const TapDragDetails& details);
    virtual void onDragSelectionUpdate(const TapDragDetails& details);
    virtual void onDragSelectionEnd(const TapDragDetails& details);

    MongolEditableText& editableText() { return m_delegate.editableText(); }
    MongolRenderEditable& renderEditable();

    bool m_shouldShowSelectionToolbar = false;

private:
    static bool isTouchOrStylus(PointerKind kind) { return kind == PointerKind::touch || kind == PointerKind::stylus; }
    // Shift held with a mouse over a valid selection: extend it instead.
    bool extendsSelection(const TapDragDetails& details);
    void extendSelection(QPointF globalPosition, SelectionChangedCause cause);
    // Selects whole paragraphs (between hard line breaks) from `from` to `to`.
    void selectParagraphsInRange(QPointF from, std::optional<QPointF> to, SelectionChangedCause cause);
    // The scroll offset of a scroll area around the field, 0 when there is none.
    double enclosingScrollOffset();

    MongolTextSelectionGestureDetectorBuilderDelegate& m_delegate;
    double m_dragStartScrollOffset = 0;
    double m_dragStartViewportOffset = 0;
    bool m_shiftDragging = false;
};

}  // namespace sarnel
