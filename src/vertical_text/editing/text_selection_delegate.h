#pragma once

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

// What the editable render object, the selection overlay and the toolbar ask
// of the editable text state: the current value, the single entry for the
// user's edits, revealing the caret and the clipboard operations.
class TextSelectionDelegate {
public:
    virtual ~TextSelectionDelegate() = default;

    // The value being edited (the controller's value).
    virtual TextEditingValue textEditingValue() const = 0;
    // Applies a change made by the user (actions, gestures, toolbar).
    virtual void userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause cause) = 0;
    // Scrolls at once so that the caret at `position` is visible.
    virtual void bringIntoView(TextPosition position) = 0;
    // Hides the toolbar, and the handles too when `hideHandles` is set.
    virtual void hideToolbar(bool hideHandles = true) = 0;

    virtual bool cutEnabled() const = 0;
    virtual bool copyEnabled() const = 0;
    virtual bool pasteEnabled() const = 0;
    virtual bool selectAllEnabled() const = 0;

    virtual void cutSelection(SelectionChangedCause cause) = 0;
    virtual void copySelection(SelectionChangedCause cause) = 0;
    virtual void pasteText(SelectionChangedCause cause) = 0;
    virtual void selectAll(SelectionChangedCause cause) = 0;
};

}  // namespace sarnel
