#pragma once

#include <memory>

#include "vertical_text/editing/text_editing_intents.h"

class QKeyEvent;

namespace sarnel {

// The vertical meaning of the arrow keys: Up and Down move along a vertical
// line, Left and Right to the neighbouring line; Shift extends, Alt works by
// words (Up, Down) or to the line ends (Left, Right), Meta to the line ends
// (Up, Down) or the document ends (Left, Right). Control must be up in every
// binding; the Num Lock state is ignored. The table is built once and shared.
class MongolTextEditingShortcuts {
public:
    // The intent bound to the key event's key and modifiers, or none.
    static std::unique_ptr<Intent> intentFor(const QKeyEvent& event);
};

}  // namespace sarnel
