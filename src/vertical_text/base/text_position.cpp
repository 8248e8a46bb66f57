/*
 * Derives the two ends of a selection as positions and builds grown or moved copies of it, leaving
 * the selection it is called on unchanged.
 */
#include "vertical_text/base/text_position.h"

namespace sarnel {

TextPosition TextSelection::base() const {
    TextAffinity a = TextAffinity::downstream;
    // Each end of a range leans into the selected text: from 2 to 5, the base takes the character
    // after 2 and extent() the one before 5.
    if (!isCollapsed()) a = baseOffset < extentOffset ? TextAffinity::downstream : TextAffinity::upstream;
    else a = affinity;
    return {baseOffset, a};
}

TextPosition TextSelection::extent() const {
    TextAffinity a = affinity;
    if (!isCollapsed()) a = baseOffset < extentOffset ? TextAffinity::upstream : TextAffinity::downstream;
    return {extentOffset, a};
}

TextSelection TextSelection::expandTo(TextPosition position, bool extentAtIndex) const {
    if (position.offset >= start() && position.offset <= end()) return *this;
    const bool normalized = baseOffset <= extentOffset;
    if (extentAtIndex) {
        // With 3 to 7 selected and a position of 1, the base becomes 7 and the extent 1.
        const int base = position.offset <= start() ? end() : start();
        return {base, position.offset, position.affinity, isDirectional};
    }
    // The end nearer to the position moves; the direction stays.
    if (position.offset <= start()) {
        return normalized ? copyWith(position.offset, extentOffset) : copyWith(baseOffset, position.offset);
    }
    return normalized ? copyWith(baseOffset, position.offset) : copyWith(position.offset, extentOffset);
}

TextSelection TextSelection::extendTo(TextPosition position) const {
    // Affinity counts here, so the same offset with another affinity still gives a new selection.
    if (extent() == position) return *this;
    return {baseOffset, position.offset, position.affinity, isDirectional};
}

}  // namespace sarnel
