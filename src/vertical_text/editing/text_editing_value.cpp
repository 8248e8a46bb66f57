#include "vertical_text/editing/text_editing_value.h"

#include "vertical_text/base/text_affixes.h"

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
    // Built at its exact size: a replace on the shared text would copy it
    // into a buffer grown for more edits, half as large again for a book.
    QString newText;
    newText.reserve(text.size() - (range.end - range.start) + replacement.size());
    newText.append(QStringView(text).first(range.start)).append(replacement).append(QStringView(text).sliced(range.end));
    // Whoever compares the two texts later (layout, history, statistics) is
    // spared comparing a whole book.
    rememberEdit(text, newText, {range.start, text.size() - range.end});
    const int length = int(replacement.size());
    if (length == range.end - range.start) return TextEditingValue(std::move(newText), selection, composing);
    TextSelection sel = selection;
    sel.baseOffset = adjust(selection.baseOffset, range, length);
    sel.extentOffset = adjust(selection.extentOffset, range, length);
    TextRange comp = composing;
    if (composing.isValid()) comp = {adjust(composing.start, range, length), adjust(composing.end, range, length)};
    return TextEditingValue(std::move(newText), sel, comp);
}
