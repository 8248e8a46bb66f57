#pragma once

#include <QString>
#include <optional>
#include <memory>

#include "vertical_text/editing/text_editing_value.h"

class QKeyEvent;

namespace sarnel {

// Intents: what a key press or a command asks the focused editable text to do.
// The editable's action table (TextEditingActions) maps each intent type to
// the action that performs it. Program intents derive from the standard
// intent they specialise, so code that knows only the standard one still
// recognises them.
struct Intent {
    virtual ~Intent() = default;
};

// --- Standard intents of text editing.

// Swallows a key without doing anything, so no enclosing shortcut sees it.
struct DoNothingAndStopPropagationTextIntent : Intent {};

struct DirectionalTextEditingIntent : Intent {
    explicit DirectionalTextEditingIntent(bool forward) : forward(forward) {}
    bool forward;
};

struct DeleteCharacterIntent : DirectionalTextEditingIntent {
    using DirectionalTextEditingIntent::DirectionalTextEditingIntent;
};
struct DeleteToNextWordBoundaryIntent : DirectionalTextEditingIntent {
    using DirectionalTextEditingIntent::DirectionalTextEditingIntent;
};
struct DeleteToLineBreakIntent : DirectionalTextEditingIntent {
    using DirectionalTextEditingIntent::DirectionalTextEditingIntent;
};

// A caret movement: `forward` towards the text end; `collapseSelection` ends
// in a caret instead of moving the extent; `collapseAtReversal` collapses at
// the base instead of flipping a range across it. `continuesAtWrap` has no
// effect in vertical text.
struct DirectionalCaretMovementIntent : DirectionalTextEditingIntent {
    DirectionalCaretMovementIntent(bool forward, bool collapseSelection, bool collapseAtReversal = false,
                                   bool continuesAtWrap = false)
        : DirectionalTextEditingIntent(forward),
          collapseSelection(collapseSelection),
          collapseAtReversal(collapseAtReversal),
          continuesAtWrap(continuesAtWrap) {}
    bool collapseSelection;
    bool collapseAtReversal;
    bool continuesAtWrap;
};

#define SARNEL_CARET_MOVEMENT_INTENT(Name, Base)                  \
    struct Name : Base {                                          \
        using Base::Base;                                         \
    }

SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionByCharacterIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionByPageIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionToNextWordBoundaryIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionToNextWordBoundaryOrCaretLocationIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionToLineBreakIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExpandSelectionToLineBreakIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExpandSelectionToDocumentBoundaryIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionToAdjacentLineIntent, DirectionalCaretMovementIntent);
SARNEL_CARET_MOVEMENT_INTENT(ExtendSelectionToDocumentBoundaryIntent, DirectionalCaretMovementIntent);

// --- The program's vertical intents (bound by MongolTextEditingShortcuts).

SARNEL_CARET_MOVEMENT_INTENT(MongolExtendSelectionByCharacterIntent, ExtendSelectionByCharacterIntent);
SARNEL_CARET_MOVEMENT_INTENT(MongolExtendSelectionHorizontallyToAdjacentLineIntent, ExtendSelectionToAdjacentLineIntent);
SARNEL_CARET_MOVEMENT_INTENT(MongolExtendSelectionToNextWordBoundaryIntent, ExtendSelectionToNextWordBoundaryIntent);
SARNEL_CARET_MOVEMENT_INTENT(MongolExtendSelectionToNextWordBoundaryOrCaretLocationIntent,
                             ExtendSelectionToNextWordBoundaryOrCaretLocationIntent);
SARNEL_CARET_MOVEMENT_INTENT(MongolExtendSelectionToLineBreakIntent, ExtendSelectionToLineBreakIntent);
SARNEL_CARET_MOVEMENT_INTENT(MongolExpandSelectionToLineBreakIntent, ExpandSelectionToLineBreakIntent);
SARNEL_CARET_MOVEMENT_INTENT(MongolExtendSelectionToDocumentBoundaryIntent, ExtendSelectionToDocumentBoundaryIntent);

#undef SARNEL_CARET_MOVEMENT_INTENT

// Scrolls to the text start or end without moving the selection.
struct ScrollToDocumentBoundaryIntent : Intent {
    explicit ScrollToDocumentBoundaryIntent(bool forward) : forward(forward) {}
    bool forward;
};

enum class ScrollIncrementType { line, page };

// Scrolls the view sideways; `forward` towards the later lines (to the right).
struct ScrollIntent : Intent {
    ScrollIntent(bool forward, ScrollIncrementType type) : forward(forward), type(type) {}
    bool forward;
    ScrollIncrementType type;
};

// Replaces `replacementRange` of `currentTextEditingValue` by `replacementText`.
struct ReplaceTextIntent : Intent {
    ReplaceTextIntent(TextEditingValue currentTextEditingValue, QString replacementText, TextRange replacementRange,
                      SelectionChangedCause cause)
        : currentTextEditingValue(std::move(currentTextEditingValue)),
          replacementText(std::move(replacementText)),
          replacementRange(replacementRange),
          cause(cause) {}
    TextEditingValue currentTextEditingValue;
    QString replacementText;
    TextRange replacementRange;
    SelectionChangedCause cause;
};

// Applies `newSelection` to `currentTextEditingValue`.
struct UpdateSelectionIntent : Intent {
    UpdateSelectionIntent(TextEditingValue currentTextEditingValue, TextSelection newSelection,
                          SelectionChangedCause cause)
        : currentTextEditingValue(std::move(currentTextEditingValue)), newSelection(newSelection), cause(cause) {}
    TextEditingValue currentTextEditingValue;
    TextSelection newSelection;
    SelectionChangedCause cause;
};

// Moves the keyboard focus to the next (`forward`) or previous focusable widget.
struct DirectionalFocusIntent : Intent {
    explicit DirectionalFocusIntent(bool forward) : forward(forward) {}
    bool forward;
};

struct DismissIntent : Intent {};

struct SelectAllTextIntent : Intent {
    explicit SelectAllTextIntent(SelectionChangedCause cause) : cause(cause) {}
    SelectionChangedCause cause;
};

// Copies the selection; cuts it when `collapseSelection` is set.
struct CopySelectionTextIntent : Intent {
    CopySelectionTextIntent(SelectionChangedCause cause, bool collapseSelection)
        : cause(cause), collapseSelection(collapseSelection) {}
    static CopySelectionTextIntent copy() { return {SelectionChangedCause::keyboard, false}; }
    static CopySelectionTextIntent cut() { return {SelectionChangedCause::keyboard, true}; }
    SelectionChangedCause cause;
    bool collapseSelection;
};

struct PasteTextIntent : Intent {
    explicit PasteTextIntent(SelectionChangedCause cause) : cause(cause) {}
    SelectionChangedCause cause;
};

struct TransposeCharactersIntent : Intent {};

struct UndoTextIntent : Intent {
    explicit UndoTextIntent(SelectionChangedCause cause) : cause(cause) {}
    SelectionChangedCause cause;
};

struct RedoTextIntent : Intent {
    explicit RedoTextIntent(SelectionChangedCause cause) : cause(cause) {}
    SelectionChangedCause cause;
};

// The desktop's usual text-editing keys (Backspace, Delete, Home, End, Page Up
// and Down, copy, cut, paste, select all, undo, redo, the arrows, Shift+Tab and
// Control+Tab for the focus) mapped to the standard intents; none when the key
// has no text-editing meaning.
std::unique_ptr<Intent> standardTextEditingIntentFor(const QKeyEvent& event);

}  // namespace sarnel
