#include "vertical_text/editing/mongol_text_editing_shortcuts.h"

#include <QKeyEvent>
#include <functional>
#include <vector>

namespace {

struct Binding {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<std::unique_ptr<Intent>()> intent;
};

// An intent of type I with forward F, collapseSelection C and collapseAtReversal R.
template <typename I>
std::function<std::unique_ptr<Intent>()> intent(bool forward, bool collapse, bool collapseAtReversal = false) {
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
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers meta = Qt::MetaModifier;

    static const std::vector<Binding> table = {
        {Qt::Key_Up, none, intent<CharacterIntent>(false, true)},
        {Qt::Key_Down, none, intent<CharacterIntent>(true, true)},
        {Qt::Key_Left, none, intent<AdjacentLineIntent>(false, true)},
        {Qt::Key_Right, none, intent<AdjacentLineIntent>(true, true)},
        {Qt::Key_Up, shift, intent<CharacterIntent>(false, false)},
        {Qt::Key_Down, shift, intent<CharacterIntent>(true, false)},
        {Qt::Key_Left, shift, intent<AdjacentLineIntent>(false, false)},
        {Qt::Key_Right, shift, intent<AdjacentLineIntent>(true, false)},
        {Qt::Key_Up, alt, intent<WordIntent>(false, true)},
        {Qt::Key_Down, alt, intent<WordIntent>(true, true)},
        {Qt::Key_Left, alt, intent<LineBreakIntent>(false, true)},
        {Qt::Key_Right, alt, intent<LineBreakIntent>(true, true)},
        {Qt::Key_Up, shift | alt, intent<WordOrCaretIntent>(false, false, true)},
        {Qt::Key_Down, shift | alt, intent<WordOrCaretIntent>(true, false, true)},
        {Qt::Key_Left, shift | alt, intent<LineBreakIntent>(false, false, true)},
        {Qt::Key_Right, shift | alt, intent<LineBreakIntent>(true, false, true)},
        {Qt::Key_Up, meta, intent<LineBreakIntent>(false, true)},
        {Qt::Key_Down, meta, intent<LineBreakIntent>(true, true)},
        {Qt::Key_Left, meta, intent<DocumentIntent>(false, true)},
        {Qt::Key_Right, meta, intent<DocumentIntent>(true, true)},
        {Qt::Key_Up, shift | meta, intent<ExpandLineBreakIntent>(false, false)},
        {Qt::Key_Down, shift | meta, intent<ExpandLineBreakIntent>(true, false)},
        {Qt::Key_Left, shift | meta, intent<DocumentIntent>(false, false)},
        {Qt::Key_Right, shift | meta, intent<DocumentIntent>(true, false)},
    };
    return table;
}

}  // namespace

std::unique_ptr<Intent> MongolTextEditingShortcuts::intentFor(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers relevant =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & relevant;
    for (const Binding& binding : keyTable()) {
        if (binding.key == event.key() && binding.modifiers == modifiers) return binding.intent();
    }
    return nullptr;
}
