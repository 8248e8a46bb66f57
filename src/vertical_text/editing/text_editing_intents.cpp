/*
 * Turns a key press into a newly made intent that says what to edit, or into null when no binding
 * fits. Backspace and the Tab family are decided first by key code and modifiers; after that a
 * table of Qt's standard keys is walked in order and the first row that matches builds the intent.
 * Nothing is carried out here: the caller owns the returned object and has to pass it on.
 */
#include "vertical_text/editing/text_editing_intents.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <functional>
#include <vector>

namespace sarnel {

namespace {

// Holds a factory instead of a finished intent, because each lookup gives ownership of its result
// away and the table has to serve the next key press too.
struct StandardBinding {
    QKeySequence::StandardKey key;
    std::function<std::unique_ptr<Intent>()> intent;
};

// The arguments are captured by value, so the returned function stays usable after this call has
// ended. make<DeleteCharacterIntent>(false), for example, gives a function that builds a new
// DeleteCharacterIntent(false) every time it runs.
template <typename I, typename... Args>
std::function<std::unique_ptr<Intent>()> make(Args... args) {
    return [=] { return std::make_unique<I>(args...); };
}

// Qt's platform bindings of the standard keys, in the order they are tried.
const std::vector<StandardBinding>& standardBindings() {
    constexpr auto kKeyboard = SelectionChangedCause::keyboard;
    // Built once, on the first call. In the movement rows the first flag is `forward` and the
    // second `collapseSelection`, so a Move row passes true there and a Select row false:
    // SelectNextChar with (true, false) keeps the base and moves the extent. If a platform gives
    // two standard keys the same sequence, the earlier row wins.
    static const std::vector<StandardBinding> bindings = {
        {QKeySequence::Backspace, make<DeleteCharacterIntent>(false)},
        {QKeySequence::Delete, make<DeleteCharacterIntent>(true)},
        {QKeySequence::DeleteStartOfWord, make<DeleteToNextWordBoundaryIntent>(false)},
        {QKeySequence::DeleteEndOfWord, make<DeleteToNextWordBoundaryIntent>(true)},
        {QKeySequence::DeleteEndOfLine, make<DeleteToLineBreakIntent>(true)},
        {QKeySequence::MoveToPreviousChar, make<ExtendSelectionByCharacterIntent>(false, true)},
        {QKeySequence::MoveToNextChar, make<ExtendSelectionByCharacterIntent>(true, true)},
        {QKeySequence::SelectPreviousChar, make<ExtendSelectionByCharacterIntent>(false, false)},
        {QKeySequence::SelectNextChar, make<ExtendSelectionByCharacterIntent>(true, false)},
        {QKeySequence::MoveToPreviousLine, make<ExtendSelectionToAdjacentLineIntent>(false, true)},
        {QKeySequence::MoveToNextLine, make<ExtendSelectionToAdjacentLineIntent>(true, true)},
        {QKeySequence::SelectPreviousLine, make<ExtendSelectionToAdjacentLineIntent>(false, false)},
        {QKeySequence::SelectNextLine, make<ExtendSelectionToAdjacentLineIntent>(true, false)},
        {QKeySequence::MoveToPreviousWord, make<ExtendSelectionToNextWordBoundaryIntent>(false, true)},
        {QKeySequence::MoveToNextWord, make<ExtendSelectionToNextWordBoundaryIntent>(true, true)},
        {QKeySequence::SelectPreviousWord, make<ExtendSelectionToNextWordBoundaryIntent>(false, false)},
        {QKeySequence::SelectNextWord, make<ExtendSelectionToNextWordBoundaryIntent>(true, false)},
        {QKeySequence::MoveToStartOfLine, make<ExtendSelectionToLineBreakIntent>(false, true)},
        {QKeySequence::MoveToEndOfLine, make<ExtendSelectionToLineBreakIntent>(true, true)},
        {QKeySequence::SelectStartOfLine, make<ExtendSelectionToLineBreakIntent>(false, false)},
        {QKeySequence::SelectEndOfLine, make<ExtendSelectionToLineBreakIntent>(true, false)},
        {QKeySequence::MoveToStartOfDocument, make<ExtendSelectionToDocumentBoundaryIntent>(false, true)},
        {QKeySequence::MoveToEndOfDocument, make<ExtendSelectionToDocumentBoundaryIntent>(true, true)},
        {QKeySequence::SelectStartOfDocument, make<ExtendSelectionToDocumentBoundaryIntent>(false, false)},
        {QKeySequence::SelectEndOfDocument, make<ExtendSelectionToDocumentBoundaryIntent>(true, false)},
        {QKeySequence::MoveToPreviousPage, make<ExtendSelectionByPageIntent>(false, true)},
        {QKeySequence::MoveToNextPage, make<ExtendSelectionByPageIntent>(true, true)},
        {QKeySequence::SelectPreviousPage, make<ExtendSelectionByPageIntent>(false, false)},
        {QKeySequence::SelectNextPage, make<ExtendSelectionByPageIntent>(true, false)},
        {QKeySequence::Copy, [] { return std::make_unique<CopySelectionTextIntent>(CopySelectionTextIntent::copy()); }},
        {QKeySequence::Cut, [] { return std::make_unique<CopySelectionTextIntent>(CopySelectionTextIntent::cut()); }},
        {QKeySequence::Paste, make<PasteTextIntent>(kKeyboard)},
        {QKeySequence::SelectAll, make<SelectAllTextIntent>(kKeyboard)},
        {QKeySequence::Undo, make<UndoTextIntent>(kKeyboard)},
        {QKeySequence::Redo, make<RedoTextIntent>(kKeyboard)},
        {QKeySequence::Cancel, make<DismissIntent>()},
    };
    return bindings;
}

}  // namespace

std::unique_ptr<Intent> standardTextEditingIntentFor(const QKeyEvent& event) {
    // Backspace is not a standard key sequence everywhere (Qt's own editors
    // handle it by key); with or without Shift it deletes backwards.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Control or Alt survives the masking, so such a Backspace is left to the table, where a row
    // like DeleteStartOfWord can claim it.
    if (event.key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        return std::make_unique<DeleteCharacterIntent>(false);
    }
    // Tab types itself; Shift+Tab goes to the previous widget, Control+Tab to
    // the next (with Shift, the previous), as in Qt's own text editors.
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    // Has to come before the Control test: `modifiers` has lost its Shift bit, so
    // Control+Shift+Tab would pass that test as well and move forward.
    if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && shift)) {
        return std::make_unique<DirectionalFocusIntent>(false);
    }
    // Qt reports the Control key of macOS as Meta, hence both modifiers.
    if (event.key() == Qt::Key_Tab && (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
        return std::make_unique<DirectionalFocusIntent>(true);
    }
    // A standard key can stand for several sequences on one platform; matches() tries them all, so
    // one row is enough.
    for (const StandardBinding& binding : standardBindings()) {
        if (event.matches(binding.key)) return binding.intent();
    }
    // Ordinary characters end here, a plain Tab among them unless the platform binds it, so
    // callers must expect null.
    return nullptr;
}

}  // namespace sarnel
