#include "vertical_text/editing/text_editing_actions.h"

#include <QWidget>
#include <optional>

#include "vertical_text/editing/horizontal_caret_movement_run.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_boundaries.h"
#include "vertical_text/editing/text_editing_action_delegate.h"

namespace sarnel {

namespace detail {

// One entry of the action table.
class TextEditingAction {
public:
    TextEditingAction(TextEditingActionDelegate& state, TextEditingActions& table) : m_state(state), m_table(table) {}
    virtual ~TextEditingAction() = default;
    virtual bool isEnabled(const Intent&) const { return true; }
    // False leaves the intent to the handlers that enclose the field.
    virtual bool invoke(const Intent& intent) = 0;

protected:
    TextEditingValue controllerValue() const { return m_state.textEditingValue(); }
    // Applies a selection through the update-selection intent of the table.
    void updateSelection(const TextEditingValue& value, const TextSelection& selection) {
        m_table.invoke(UpdateSelectionIntent(value, selection, SelectionChangedCause::keyboard));
    }

    TextEditingActionDelegate& m_state;
    TextEditingActions& m_table;
};

// A handler given as a function, for the entries that call the state directly.
template <typename I>
class CallbackAction : public TextEditingAction {
public:
    CallbackAction(TextEditingActionDelegate& state, TextEditingActions& table, std::function<bool(const I&)> invoke,
                   std::function<bool(const I&)> enabled = nullptr)
        : TextEditingAction(state, table), m_invoke(std::move(invoke)), m_enabled(std::move(enabled)) {}
    bool isEnabled(const Intent& intent) const override {
        return !m_enabled || m_enabled(static_cast<const I&>(intent));
    }
    bool invoke(const Intent& intent) override { return m_invoke(static_cast<const I&>(intent)); }

private:
    std::function<bool(const I&)> m_invoke;
    std::function<bool(const I&)> m_enabled;
};

using BoundaryBuilder = std::unique_ptr<TextBoundary> (*)(TextEditingActionDelegate&, const DirectionalTextEditingIntent&);

// ---- Boundary builders.

std::unique_ptr<TextBoundary> characterBoundary(TextEditingActionDelegate& state, const DirectionalTextEditingIntent& intent) {
    return std::make_unique<CollapsedSelectionBoundary>(
        std::make_unique<CharacterBoundary>(state.textEditingValue()), intent.forward);
}

std::unique_ptr<TextBoundary> nextWordBoundary(TextEditingActionDelegate& state, const DirectionalTextEditingIntent& intent) {
    const TextEditingValue& value = state.textEditingValueForTextLayoutMetrics();
    auto expanded = std::make_unique<ExpandedTextBoundary>(
        std::make_unique<WhitespaceBoundary>(value), std::make_unique<WordBoundary>(state.renderEditable(), value));
    auto character = std::make_unique<CharacterBoundary>(value);
    std::unique_ptr<TextBoundary> mixed =
        intent.forward ? std::make_unique<MixedBoundary>(std::move(character), std::move(expanded))
                       : std::make_unique<MixedBoundary>(std::move(expanded), std::move(character));
    return std::make_unique<CollapsedSelectionBoundary>(std::move(mixed), intent.forward);
}

std::unique_ptr<TextBoundary> linebreak(TextEditingActionDelegate& state, const DirectionalTextEditingIntent& intent) {
    const TextEditingValue& value = state.textEditingValueForTextLayoutMetrics();
    auto character =
        std::make_unique<CollapsedSelectionBoundary>(std::make_unique<CharacterBoundary>(value), intent.forward);
    auto line = std::make_unique<LineBreak>(state.renderEditable(), value);
    if (intent.forward) return std::make_unique<MixedBoundary>(std::move(character), std::move(line));
    return std::make_unique<MixedBoundary>(std::move(line), std::move(character));
}

std::unique_ptr<TextBoundary> documentBoundary(TextEditingActionDelegate& state, const DirectionalTextEditingIntent&) {
    return std::make_unique<DocumentBoundary>(state.textEditingValue());
}

// A caret at the end of `selection` in the direction of movement.
TextSelection collapsedInDirection(const TextSelection& selection, bool forward) {
    return TextSelection::collapsed(forward ? selection.end() : selection.start());
}

// ---- Actions.

// Movement by character, word, line or document.
class UpdateTextSelectionAction : public TextEditingAction {
public:
    UpdateTextSelectionAction(TextEditingActionDelegate& state, TextEditingActions& table,
                              bool ignoreNonCollapsedSelection, BoundaryBuilder builder)
        : TextEditingAction(state, table), m_ignoreNonCollapsedSelection(ignoreNonCollapsedSelection), m_builder(builder) {}

    bool isEnabled(const Intent&) const override { return controllerValue().selection.isValid(); }

    bool invoke(const Intent& anyIntent) override {
        const auto& intent = static_cast<const DirectionalCaretMovementIntent&>(anyIntent);
        const TextSelection current = controllerValue().selection;
        const bool collapseRange = intent.collapseSelection && !m_ignoreNonCollapsedSelection;
        if (!current.isCollapsed() && collapseRange) {
            updateSelection(controllerValue(), collapsedInDirection(current, intent.forward));
            return true;
        }
        const std::unique_ptr<TextBoundary> boundary = m_builder(m_state, intent);
        const TextSelection start = boundary->textEditingValue().selection;
        if (!start.isValid()) return true;
        if (!start.isCollapsed() && collapseRange) {
            updateSelection(boundary->textEditingValue(), collapsedInDirection(start, intent.forward));
            return true;
        }
        const TextPosition extent = intent.forward ? boundary->getTrailingTextBoundaryAt(start.extent())
                                                   : boundary->getLeadingTextBoundaryAt(start.extent());
        const TextSelection next =
            intent.collapseSelection ? TextSelection::fromPosition(extent) : start.extendTo(extent);

        // A range may shrink to its base but never flips across it in one step.
        const bool flips =
            (current.baseOffset < current.extentOffset) != (next.baseOffset < next.extentOffset);
        if (!current.isCollapsed() && intent.collapseAtReversal && flips) {
            updateSelection(controllerValue(), TextSelection::fromPosition(current.base()));
            return true;
        }
        updateSelection(boundary->textEditingValue(), next);
        return true;
    }

private:
    bool m_ignoreNonCollapsedSelection;
    BoundaryBuilder m_builder;
};

// Word movement that stops at the base instead of crossing it.
class ExtendSelectionOrCaretPositionAction : public TextEditingAction {
public:
    ExtendSelectionOrCaretPositionAction(TextEditingActionDelegate& state, TextEditingActions& table,
                                         BoundaryBuilder builder)
        : TextEditingAction(state, table), m_builder(builder) {}

    bool isEnabled(const Intent&) const override { return controllerValue().selection.isValid(); }

    bool invoke(const Intent& anyIntent) override {
        const auto& intent = static_cast<const DirectionalCaretMovementIntent&>(anyIntent);
        const std::unique_ptr<TextBoundary> boundary = m_builder(m_state, intent);
        const TextSelection selection = boundary->textEditingValue().selection;
        if (!selection.isValid()) return true;
        const TextPosition extent = intent.forward ? boundary->getTrailingTextBoundaryAt(selection.extent())
                                                   : boundary->getLeadingTextBoundaryAt(selection.extent());
        const int base = selection.baseOffset;
        const bool crossesBase =
            (extent.offset - base) * (selection.extentOffset - base) < 0;
        const TextSelection next =
            crossesBase ? TextSelection{base, base,
                                        selection.baseOffset < selection.extentOffset ? TextAffinity::downstream
                                                                                      : TextAffinity::upstream,
                                        selection.isDirectional}
                        : selection.extendTo(extent);
        updateSelection(boundary->textEditingValue(), next);
        return true;
    }

private:
    BoundaryBuilder m_builder;
};

// Movement to the neighbouring vertical line, keeping the height along the
// line across repeated presses (the movement run).
class UpdateTextSelectionToAdjacentLineAction : public TextEditingAction {
public:
    using TextEditingAction::TextEditingAction;

    bool isEnabled(const Intent&) const override { return controllerValue().selection.isValid(); }

    bool invoke(const Intent& anyIntent) override {
        const auto& intent = static_cast<const DirectionalCaretMovementIntent&>(anyIntent);
        const TextEditingValue value = m_state.textEditingValueForTextLayoutMetrics();
        if (!value.selection.isValid()) return true;
        if (m_run && !m_run->isValid()) {
            m_run.reset();
            m_runSelection.reset();
        }
        MongolRenderEditable& editable = m_state.renderEditable();
        HorizontalCaretMovementRun run =
            m_run ? *m_run : editable.startHorizontalCaretMovement(editable.selection().extent());
        const bool moved = intent.forward ? run.moveNext() : run.movePrevious();
        const TextPosition target = moved ? run.current()
                                          : TextPosition{intent.forward ? int(value.text.size()) : 0,
                                                         TextAffinity::downstream};
        const TextSelection next =
            intent.collapseSelection ? TextSelection::fromPosition(target) : value.selection.extendTo(target);
        updateSelection(value, next);
        if (controllerValue().selection == next) {
            m_run = std::move(run);
            m_runSelection = next;
        }
        return true;
    }

    void stopCurrentRunIfSelectionChanges() {
        if (!m_runSelection) return;
        const TextSelection remembered = *m_runSelection;
        const TextSelection current = controllerValue().selection;
        const bool continues = current.isValid() && current.isCollapsed() &&
                               current.baseOffset == remembered.baseOffset &&
                               current.extentOffset == remembered.extentOffset;
        m_runSelection = current;
        if (!continues) {
            m_run.reset();
            m_runSelection.reset();
        }
    }

private:
    std::optional<HorizontalCaretMovementRun> m_run;
    std::optional<TextSelection> m_runSelection;
};

// Deletion by character, word or line; a range is widened to whole clusters.
class DeleteTextAction : public TextEditingAction {
public:
    DeleteTextAction(TextEditingActionDelegate& state, TextEditingActions& table, BoundaryBuilder builder)
        : TextEditingAction(state, table), m_builder(builder) {}

    bool isEnabled(const Intent&) const override {
        return !m_state.readOnly() && controllerValue().selection.isValid();
    }

    bool invoke(const Intent& anyIntent) override {
        const auto& intent = static_cast<const DirectionalTextEditingIntent&>(anyIntent);
        const TextEditingValue current = controllerValue();
        if (!current.selection.isCollapsed()) {
            replace(current, expandToGraphemeClusters(current.text, current.selection.range()));
            return true;
        }
        const std::unique_ptr<TextBoundary> boundary = m_builder(m_state, intent);
        const TextEditingValue& value = boundary->textEditingValue();
        if (!value.selection.isValid()) return true;
        if (value.selection.isCollapsed()) {
            replace(value, boundary->getTextBoundaryAt(value.selection.base()));
        } else {
            replace(current, expandToGraphemeClusters(current.text, value.selection.range()));
        }
        return true;
    }

private:
    void replace(const TextEditingValue& value, TextRange range) {
        m_table.invoke(ReplaceTextIntent(value, QString(), range, SelectionChangedCause::keyboard));
    }

    BoundaryBuilder m_builder;
};

class SelectAllAction : public TextEditingAction {
public:
    using TextEditingAction::TextEditingAction;
    bool invoke(const Intent&) override {
        const TextEditingValue value = controllerValue();
        updateSelection(value, TextSelection{0, int(value.text.size()), TextAffinity::downstream, false});
        return true;
    }
};

class CopySelectionAction : public TextEditingAction {
public:
    using TextEditingAction::TextEditingAction;
    bool isEnabled(const Intent&) const override {
        const TextSelection selection = controllerValue().selection;
        return selection.isValid() && !selection.isCollapsed();
    }
    bool invoke(const Intent& anyIntent) override {
        const auto& intent = static_cast<const CopySelectionTextIntent&>(anyIntent);
        if (intent.collapseSelection) {
            m_state.cutSelection(SelectionChangedCause::keyboard);
        } else {
            m_state.copySelection(SelectionChangedCause::keyboard);
        }
        return true;
    }
};

// ---- Handlers that call the state directly.

bool replaceText(TextEditingActionDelegate& state, const ReplaceTextIntent& intent) {
    const TextEditingValue before = state.textEditingValue();
    const TextEditingValue next =
        intent.currentTextEditingValue.replaced(intent.replacementRange, intent.replacementText);
    state.userUpdateTextEditingValue(next, intent.cause);
    // Caret, overlay and scrolling refresh even when nothing changed.
    if (next == before) state.didChangeTextEditingValue();
    return true;
}

bool updateSelection(TextEditingActionDelegate& state, const UpdateSelectionIntent& intent) {
    state.bringIntoView(intent.newSelection.extent());
    TextEditingValue value = intent.currentTextEditingValue;
    value.selection = intent.newSelection;
    state.userUpdateTextEditingValue(value, intent.cause);
    return true;
}

// Grows the selection to the boundary's edge in the direction of movement.
bool expandSelection(TextEditingActionDelegate& state, const DirectionalCaretMovementIntent& intent, BoundaryBuilder builder,
                     bool extentAtIndex) {
    const std::unique_ptr<TextBoundary> boundary = builder(state, intent);
    const TextSelection selection = boundary->textEditingValue().selection;
    if (!selection.isValid()) return true;
    const bool inOrder = selection.baseOffset <= selection.extentOffset;
    const TextPosition from = inOrder == intent.forward ? selection.extent() : selection.base();
    const TextPosition edge =
        intent.forward ? boundary->getTrailingTextBoundaryAt(from) : boundary->getLeadingTextBoundaryAt(from);
    const TextSelection next = selection.expandTo(edge, extentAtIndex || selection.isCollapsed());
    TextEditingValue value = state.textEditingValue();
    value.selection = next;
    state.userUpdateTextEditingValue(value, SelectionChangedCause::keyboard);
    state.bringIntoView(next.extent());
    return true;
}

// Transposes the grapheme clusters around the caret (the last two at the end).
bool transposeCharacters(TextEditingActionDelegate& state) {
    const TextEditingValue& value = state.textEditingValue();
    const TextRope& text = value.text;
    const int caret = value.selection.extentOffset;
    if (!value.selection.isCollapsed() || caret <= 0 || caret > text.size()) return true;
    if (graphemeClusterAt(text, 0).end >= text.size()) return true;
    const bool atEnd = caret == text.size();
    const TextRange after = atEnd ? graphemeClusterAt(text, caret - 1) : graphemeClusterAt(text, caret);
    const TextRange before = graphemeClusterAt(text, after.start - 1);
    const QString swapped = after.textInside(text) + before.textInside(text);
    TextEditingValue next = value.replaced({before.start, after.end}, swapped);
    next.selection = TextSelection::collapsed(after.end);
    state.userUpdateTextEditingValue(next, SelectionChangedCause::keyboard);
    return true;
}

}  // namespace detail

using namespace detail;

namespace {

template <typename I>
std::shared_ptr<TextEditingAction> callback(TextEditingActionDelegate& state, TextEditingActions& table,
                                            std::function<bool(const I&)> invoke,
                                            std::function<bool(const I&)> enabled = nullptr) {
    return std::make_shared<CallbackAction<I>>(state, table, std::move(invoke), std::move(enabled));
}

}  // namespace

TextEditingActions::TextEditingActions(TextEditingActionDelegate& state)
    : m_adjacentLineAction(std::make_shared<UpdateTextSelectionToAdjacentLineAction>(state, *this)) {
    using Movement = DirectionalCaretMovementIntent;
    auto movement = [&state, this](bool ignoreNonCollapsed, BoundaryBuilder builder) {
        return std::make_shared<UpdateTextSelectionAction>(state, *this, ignoreNonCollapsed, builder);
    };
    auto deletion = [&state, this](BoundaryBuilder builder) {
        return std::make_shared<DeleteTextAction>(state, *this, builder);
    };
    auto wordOrCaret = [&state, this] {
        return std::make_shared<ExtendSelectionOrCaretPositionAction>(state, *this, nextWordBoundary);
    };
    auto expandToLinebreak = [&state, this] {
        return callback<Movement>(state, *this,
                                  [&state](const Movement& i) { return expandSelection(state, i, linebreak, false); });
    };
    auto run = [](std::function<void()> work) {
        return [work](const auto&) {
            work();
            return true;
        };
    };

    add(typeid(DoNothingAndStopPropagationTextIntent), callback<Intent>(state, *this, [](const Intent&) { return false; }),
        false);
    add(typeid(ReplaceTextIntent),
        callback<ReplaceTextIntent>(state, *this, [&state](const ReplaceTextIntent& i) { return replaceText(state, i); }),
        false);
    add(typeid(UpdateSelectionIntent),
        callback<UpdateSelectionIntent>(state, *this,
                                        [&state](const UpdateSelectionIntent& i) { return updateSelection(state, i); }),
        false);
    add(typeid(DirectionalFocusIntent),
        callback<DirectionalFocusIntent>(state, *this, [&state](const DirectionalFocusIntent& i) { return state.moveFocus(i.forward); }),
        false);
    add(typeid(DismissIntent),
        callback<DismissIntent>(state, *this, [&state](const DismissIntent&) { return state.hideToolbarIfVisible(); }), false);
    add(typeid(DeleteCharacterIntent), deletion(characterBoundary), true);
    add(typeid(DeleteToNextWordBoundaryIntent), deletion(nextWordBoundary), true);
    add(typeid(DeleteToLineBreakIntent), deletion(linebreak), true);
    add(typeid(ExtendSelectionByCharacterIntent), movement(false, characterBoundary), true);
    add(typeid(ExtendSelectionByPageIntent),
        callback<Movement>(
            state, *this,
            [&state](const Movement& i) { return state.extendSelectionByPage(i.forward, i.collapseSelection); },
            [&state](const Movement&) { return state.textEditingValue().selection.isValid(); }),
        true);
    add(typeid(MongolExtendSelectionByCharacterIntent), movement(false, characterBoundary), true);
    add(typeid(ExtendSelectionToNextWordBoundaryIntent), movement(true, nextWordBoundary), true);
    add(typeid(MongolExtendSelectionToNextWordBoundaryIntent), movement(true, nextWordBoundary), true);
    add(typeid(ExtendSelectionToLineBreakIntent), movement(true, linebreak), true);
    add(typeid(MongolExtendSelectionToLineBreakIntent), movement(true, linebreak), true);
    add(typeid(ExpandSelectionToLineBreakIntent), expandToLinebreak(), true);
    add(typeid(MongolExpandSelectionToLineBreakIntent), expandToLinebreak(), true);
    add(typeid(ExpandSelectionToDocumentBoundaryIntent),
        callback<Movement>(state, *this, [&state](const Movement& i) { return expandSelection(state, i, documentBoundary, true); }),
        true);
    add(typeid(ExtendSelectionToAdjacentLineIntent), m_adjacentLineAction, true);
    add(typeid(MongolExtendSelectionHorizontallyToAdjacentLineIntent), m_adjacentLineAction, true);
    add(typeid(ExtendSelectionToDocumentBoundaryIntent), movement(true, documentBoundary), true);
    add(typeid(MongolExtendSelectionToDocumentBoundaryIntent), movement(true, documentBoundary), true);
    add(typeid(ExtendSelectionToNextWordBoundaryOrCaretLocationIntent), wordOrCaret(), true);
    add(typeid(MongolExtendSelectionToNextWordBoundaryOrCaretLocationIntent), wordOrCaret(), true);
    add(typeid(ScrollToDocumentBoundaryIntent),
        callback<ScrollToDocumentBoundaryIntent>(state, *this, [&state](const ScrollToDocumentBoundaryIntent& i) {
            state.scrollToDocumentBoundary(i.forward);
            return true;
        }),
        true);
    add(typeid(ScrollIntent), callback<ScrollIntent>(state, *this, [&state](const ScrollIntent& i) {
            return i.type == ScrollIncrementType::page && state.scrollByPage(i.forward);
        }),
        false);
    add(typeid(SelectAllTextIntent), std::make_shared<SelectAllAction>(state, *this), true);
    add(typeid(CopySelectionTextIntent), std::make_shared<CopySelectionAction>(state, *this), true);
    add(typeid(PasteTextIntent),
        callback<PasteTextIntent>(state, *this, run([&state] { state.pasteText(SelectionChangedCause::keyboard); })), true);
    add(typeid(TransposeCharactersIntent),
        callback<TransposeCharactersIntent>(state, *this, [&state](const TransposeCharactersIntent&) {
            return transposeCharacters(state);
        }),
        true);
    // The field's undo history answers undo and redo.
    add(typeid(UndoTextIntent), callback<UndoTextIntent>(state, *this, run([&state] { state.undo(); })), true);
    add(typeid(RedoTextIntent), callback<RedoTextIntent>(state, *this, run([&state] { state.redo(); })), true);
}

TextEditingActions::~TextEditingActions() = default;

void TextEditingActions::add(std::type_index type, std::shared_ptr<TextEditingAction> action, bool overridable) {
    m_entries.emplace(type, Entry{std::move(action), overridable});
}

bool TextEditingActions::isEnabled(const Intent& intent) const {
    const auto entry = m_entries.find(typeid(intent));
    if (entry == m_entries.end()) return false;
    if (entry->second.overridable && m_overrides.count(typeid(intent))) return true;
    return entry->second.action->isEnabled(intent);
}

bool TextEditingActions::invoke(const Intent& intent) {
    const auto entry = m_entries.find(typeid(intent));
    if (entry == m_entries.end()) return false;
    if (entry->second.overridable) {
        const auto override = m_overrides.find(typeid(intent));
        if (override != m_overrides.end()) return override->second(intent);
    }
    // Keep the action alive while it runs, whatever the intents it raises do.
    const std::shared_ptr<TextEditingAction> action = entry->second.action;
    if (!action->isEnabled(intent)) return false;
    return action->invoke(intent);
}

void TextEditingActions::stopCurrentHorizontalRunIfSelectionChanges() {
    m_adjacentLineAction->stopCurrentRunIfSelectionChanges();
}

}  // namespace sarnel
