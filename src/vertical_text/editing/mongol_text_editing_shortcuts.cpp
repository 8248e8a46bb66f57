/*
 * Maps an arrow key press to an editing intent through a fixed table. intentFor() strips the
 * event's modifiers down to the ones that count, then scans the table for a row equal in both key
 * and modifiers. Rows hold factories instead of finished intents, so each hit builds a new object
 * that the caller owns.
 */
#include "vertical_text/editing/mongol_text_editing_shortcuts.h"

#include <QKeyEvent>
#include <functional>
#include <vector>

namespace sarnel {

namespace {

// The intent is a factory because a vector filled from a braced list copies its elements, and a
// row holding a std::unique_ptr could not be copied.
struct Binding {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<std::unique_ptr<Intent>()> intent;
};

// An intent of type I with forward F, collapseSelection C and collapseAtReversal R.
template <typename I>
std::function<std::unique_ptr<Intent>()> intent(bool forward, bool collapse, bool collapseAtReversal = false) {
    // Captures by value: the flags are parameters, gone by the time a key press calls the lambda.
    // The fourth argument is false for every binding.
    return [=] { return std::make_unique<I>(forward, collapse, collapseAtReversal, false); };
}

const std::vector<Binding>& keyTable() {
    using CharacterIntent = MongolExtendSelectionByCharacterIntent;
    using AdjacentLineIntent = MongolExtendSelectionHorizontallyToAdjacentLineIntent;
    using WordIntent = MongolExtendSelectionToNextWordBoundaryIntent;
    using WordOrCaretIntent = MongolExtendSelectionToNextWordBoundaryOrCaretLocationIntent;
    using LineBreakIntent = MongolExtendSelectionToLineBreakIntent;
    using ExpandLineBreakIntent = MongolExpandSelectionToLineBreakIntent;
    using DocumentIntent = MongolExtendSelectionToDocumentBoundaryIntent;
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers kMeta = Qt::MetaModifier;

    // No key and modifier pair occurs twice, so row order does not affect the result; keep it so,
    // since the first match wins. Rows with Shift pass false for collapse, rows without it pass
    // true, and the Shift+Alt rows alone pass true for collapseAtReversal.
    static const std::vector<Binding> table = {
        {Qt::Key_Up, kNone, intent<CharacterIntent>(false, true)},
        {Qt::Key_Down, kNone, intent<CharacterIntent>(true, true)},
        {Qt::Key_Left, kNone, intent<AdjacentLineIntent>(false, true)},
        {Qt::Key_Right, kNone, intent<AdjacentLineIntent>(true, true)},
        {Qt::Key_Up, kShift, intent<CharacterIntent>(false, false)},
        {Qt::Key_Down, kShift, intent<CharacterIntent>(true, false)},
        {Qt::Key_Left, kShift, intent<AdjacentLineIntent>(false, false)},
        {Qt::Key_Right, kShift, intent<AdjacentLineIntent>(true, false)},
        {Qt::Key_Up, kAlt, intent<WordIntent>(false, true)},
        {Qt::Key_Down, kAlt, intent<WordIntent>(true, true)},
        {Qt::Key_Left, kAlt, intent<LineBreakIntent>(false, true)},
        {Qt::Key_Right, kAlt, intent<LineBreakIntent>(true, true)},
        {Qt::Key_Up, kShift | kAlt, intent<WordOrCaretIntent>(false, false, true)},
        {Qt::Key_Down, kShift | kAlt, intent<WordOrCaretIntent>(true, false, true)},
        {Qt::Key_Left, kShift | kAlt, intent<LineBreakIntent>(false, false, true)},
        {Qt::Key_Right, kShift | kAlt, intent<LineBreakIntent>(true, false, true)},
        {Qt::Key_Up, kMeta, intent<LineBreakIntent>(false, true)},
        {Qt::Key_Down, kMeta, intent<LineBreakIntent>(true, true)},
        {Qt::Key_Left, kMeta, intent<DocumentIntent>(false, true)},
        {Qt::Key_Right, kMeta, intent<DocumentIntent>(true, true)},
        {Qt::Key_Up, kShift | kMeta, intent<ExpandLineBreakIntent>(false, false)},
        {Qt::Key_Down, kShift | kMeta, intent<ExpandLineBreakIntent>(true, false)},
        {Qt::Key_Left, kShift | kMeta, intent<DocumentIntent>(false, false)},
        {Qt::Key_Right, kShift | kMeta, intent<DocumentIntent>(true, false)},
    };
    return table;
}

}  // namespace

std::unique_ptr<Intent> MongolTextEditingShortcuts::intentFor(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers kRelevant =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Qt can add KeypadModifier to arrow keys, on macOS for instance, and the exact comparison
    // below would then fail. Control stays in the mask on purpose: Control+Up keeps its Control
    // bit, equals no row and yields null.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & kRelevant;
    for (const Binding& binding : keyTable()) {
        // Equality, not a test for contained bits: Shift+Alt+Up must reach its own row and not the
        // earlier ones for Shift+Up or Alt+Up.
        if (binding.key == event.key() && binding.modifiers == modifiers) return binding.intent();
    }
    return nullptr;
}

}  // namespace sarnel
