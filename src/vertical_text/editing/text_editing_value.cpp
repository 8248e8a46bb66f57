#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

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

TextEditingValue TextEditingValue::replaced(TextRange range, const TextRope& replacement) const {
    if (!range.isValid() || !range.isNormalized() || range.end > text.size()) return *this;
    TextEdit edit{range.start, text.sliced(range.start, range.end - range.start), replacement};
    if (edit.removed == edit.inserted) return *this;
    // The whole text replaced is the replacement itself, shared.
    const bool whole = range.start == 0 && range.end == text.size();
    TextEditingValue result(whole ? replacement : edit.applied(text), selection, composing);
    const int length = int(replacement.size());
    if (length != range.end - range.start) {
        result.selection.baseOffset = adjust(selection.baseOffset, range, length);
        result.selection.extentOffset = adjust(selection.extentOffset, range, length);
        if (composing.isValid()) result.composing = {adjust(composing.start, range, length), adjust(composing.end, range, length)};
    }
    if (!m_origin) {
        result.m_origin = std::make_shared<const Origin>(Origin{text, std::move(edit)});
        return result;
    }
    // Several edits in a row make one, from the text before the first: what
    // the first left alone at both ends and the second too.
    const SharedEnds ends =
        m_origin->edit.sharedEnds(text.size()).then(edit.sharedEnds(result.text.size()));
    TextEdit combined = TextEdit::between(m_origin->text, result.text, ends);
    if (combined.removed != combined.inserted) {
        result.m_origin = std::make_shared<const Origin>(Origin{m_origin->text, std::move(combined)});
    }
    return result;
}

std::optional<TextEdit> TextEditingValue::editFrom(const TextRope& before) const {
    if (!m_origin || !isSameString(m_origin->text, before)) return std::nullopt;
    return m_origin->edit;
}

bool TextEditingValue::operator==(const TextEditingValue& other) const {
    if (selection != other.selection || composing != other.composing) return false;
    // A recorded edit always changes the text it was made on.
    if ((m_origin && isSameString(m_origin->text, other.text)) ||
        (other.m_origin && isSameString(other.m_origin->text, text))) {
        return false;
    }
    return text == other.text;
}

}  // namespace sarnel
