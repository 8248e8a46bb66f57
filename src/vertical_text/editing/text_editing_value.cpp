#include "vertical_text/editing/text_editing_value.h"

TextPosition TextSelection::base() const {
    TextAffinity a = TextAffinity::downstream;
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
    if (extent() == position) return *this;
    return {baseOffset, position.offset, position.affinity, isDirectional};
}

namespace {

// Moves one offset across the replacement of `range` by `length` code units:
// offsets before the range stay, offsets inside it go to the end of the
// replacement, offsets after it shift; an offset at an empty range (an
// insertion point) moves past the inserted text.
int adjust(int offset, TextRange range, int length) {
    if (offset < 0) return offset;
    const bool insertion = range.isCollapsed();
    if (offset < range.start || (offset == range.start && !insertion)) return offset;
    if (offset >= range.end && !insertion) return offset + length - (range.end - range.start);
    if (offset > range.end) return offset + length;
    return range.start + length;
}

}  // namespace

TextEditingValue TextEditingValue::replaced(TextRange range, const QString& replacement) const {
    if (!range.isValid() || range.end > text.size()) return *this;
    QString newText = text;
    newText.replace(range.start, range.end - range.start, replacement);
    const int length = int(replacement.size());
    if (length == range.end - range.start) return TextEditingValue(std::move(newText), selection, composing);
    TextSelection sel = selection;
    sel.baseOffset = adjust(selection.baseOffset, range, length);
    sel.extentOffset = adjust(selection.extentOffset, range, length);
    TextRange comp = composing;
    if (composing.isValid()) comp = {adjust(composing.start, range, length), adjust(composing.end, range, length)};
    return TextEditingValue(std::move(newText), sel, comp);
}
