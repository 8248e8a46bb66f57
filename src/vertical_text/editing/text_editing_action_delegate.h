#pragma once

#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

class MongolRenderEditable;

// What the action table asks of the editable text besides the selection
// delegate's operations: the layout it measures against, whether text may
// change, and the handlers for scrolling, focus, the toolbar and undo.
class TextEditingActionDelegate : public TextSelectionDelegate {
public:
    // The value the current layout was made from.
    virtual const TextEditingValue& textEditingValueForTextLayoutMetrics() const = 0;
    virtual MongolRenderEditable& renderEditable() = 0;
    virtual bool readOnly() const = 0;

    // The work after every controller change, run even when a replacement changed nothing.
    virtual void didChangeTextEditingValue() = 0;
    // Dismiss: hides a shown toolbar; false when there was none to hide.
    virtual bool hideToolbarIfVisible() = 0;
    // Moves the extent (or the caret) by one visible width of vertical lines.
    virtual bool extendSelectionByPage(bool forward, bool collapseSelection) = 0;
    // Page scrolling and jumping to the document ends; the selection stays.
    virtual bool scrollByPage(bool forward) = 0;
    virtual void scrollToDocumentBoundary(bool forward) = 0;
    virtual bool moveFocus(bool forward) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
};

}  // namespace sarnel
