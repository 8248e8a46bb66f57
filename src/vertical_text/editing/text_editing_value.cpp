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
    if (position.offset <= start()) {
        if (extentAtIndex) return copyWith(end(), position.offset);
        return copyWith(normalized ? extentOffset : baseOffset, position.offset);
    }
    if (extentAtIndex) return copyWith(start(), position.offset);
    return copyWith(normalized ? baseOffset : extentOffset, position.offset);
}

namespace {

// Moves one offset across the replacement of `range` by `length` code units.
int adjust(int offset, TextRange range, int length) {
    if (offset < 0) return offset;
    if (offset <= range.start) return offset;
    if (offset >= range.end) return offset + length - (range.end - range.start);
    return range.start + length;
}

}  // namespace

TextEditingValue TextEditingValue::replaced(TextRange range, const QString& replacement) const {
    if (!range.isValid() || range.end > text.size()) return *this;
    QString newText = text;
    newText.replace(range.start, range.end - range.start, replacement);
    const int length = int(replacement.size());
    TextSelection sel = selection;
    sel.baseOffset = adjust(selection.baseOffset, range, length);
    sel.extentOffset = adjust(selection.extentOffset, range, length);
    TextRange comp = composing;
    if (composing.isValid()) comp = {adjust(composing.start, range, length), adjust(composing.end, range, length)};
    return TextEditingValue(std::move(newText), sel, comp);
}
