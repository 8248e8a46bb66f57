#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "vertical_text/editing/text_editing_intents.h"

namespace sarnel {

class TextEditingActionDelegate;

namespace detail {
class TextEditingAction;
class UpdateTextSelectionToAdjacentLineAction;
}  // namespace detail

// The action table of an editable text: for each intent type the action that
// performs it, answering the program's vertical intents and the standard
// text-editing intents alike. Actions apply their changes by invoking the
// update-selection and replace-text intents through this same table.
class TextEditingActions {
public:
    explicit TextEditingActions(TextEditingActionDelegate& state);
    ~TextEditingActions();
    TextEditingActions(const TextEditingActions&) = delete;
    TextEditingActions& operator=(const TextEditingActions&) = delete;

    // Whether an action is bound to the intent's type and enabled for it.
    bool isEnabled(const Intent& intent) const;
    // Performs the intent; false when nothing was bound, the action was
    // disabled, or it left the intent to the enclosing handlers.
    bool invoke(const Intent& intent);

    // Lets an enclosing view perform an overridable intent type its own way.
    template <typename I>
    void setOverride(std::function<bool(const I&)> action) {
        m_overrides[typeid(I)] = [action](const Intent& intent) { return action(static_cast<const I&>(intent)); };
    }

    // Run on every controller change: drops the adjacent-line movement run
    // unless the caret is still where the run left it.
    void stopCurrentHorizontalRunIfSelectionChanges();

private:
    struct Entry {
        std::shared_ptr<detail::TextEditingAction> action;
        bool overridable;
    };

    void add(std::type_index type, std::shared_ptr<detail::TextEditingAction> action, bool overridable);

    std::unordered_map<std::type_index, Entry> m_entries;
    std::unordered_map<std::type_index, std::function<bool(const Intent&)>> m_overrides;
    std::shared_ptr<detail::UpdateTextSelectionToAdjacentLineAction> m_adjacentLineAction;
};

}  // namespace sarnel
