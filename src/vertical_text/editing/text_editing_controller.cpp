/*
 * Holds a text with its selection and composing range, and sends every change through setValue().
 * The other setters build a complete new value and hand it over, so comparing, storing and
 * signalling happen in one place. The value is stored before either signal goes out, so a slot
 * reading value() already sees the new state.
 */
#include "vertical_text/editing/text_editing_controller.h"

#include <stdexcept>

namespace sarnel {

TextEditingController::TextEditingController(TextRope text, QObject* parent)
    : QObject(parent), m_value(std::move(text)) {}

void TextEditingController::setValue(const TextEditingValue& value) {
    std::optional<TextEdit> edit = value.editFrom(m_value.text);
    // Equal text held in a different string yields no edit, so it is treated below as a change of
    // marks alone.
    if (!edit && !isSameString(value.text, m_value.text) && value.text != m_value.text) {
        edit = TextEdit::wholeText(m_value.text, value.text);
    }
    if (edit) {
        m_value = value.withoutOrigin();
    } else {
        // The same text: only the marks may change, and the string kept is the one others share.
        if (value.selection == m_value.selection && value.composing == m_value.composing) return;
        m_value.selection = value.selection;
        m_value.composing = value.composing;
    }
    if (edit) emit edited(*edit);
    emit changed();
}

void TextEditingController::setText(const TextRope& text) {
    setValue(TextEditingValue(text, TextSelection::collapsed(-1), TextRange::empty()));
}

void TextEditingController::setSelection(const TextSelection& selection) {
    if (!isSelectionWithinTextBounds(selection)) {
        // Thrown before anything is stored or emitted, so the old value stays. setValue() itself
        // checks no bounds.
        throw std::invalid_argument("invalid text selection");
    }
    const TextRange composing =
        selection.start() <= m_value.composing.start && selection.end() >= m_value.composing.end
            ? TextRange::empty()
            : m_value.composing;
    setValue(TextEditingValue(m_value.text, selection, composing));
}

void TextEditingController::clear() {
    // Unlike setText(), this leaves a usable caret, at offset 0.
    setValue(TextEditingValue(TextRope(), TextSelection::collapsed(0)));
}

void TextEditingController::clearComposing() {
    setValue(TextEditingValue(m_value.text, m_value.selection, TextRange::empty()));
}

bool TextEditingController::isSelectionWithinTextBounds(const TextSelection& selection) const {
    // An offset equal to the length passes, as a caret may stand after the last character: with
    // five characters, 5 passes and 6 fails.
    return selection.start() <= m_value.text.size() && selection.end() <= m_value.text.size();
}

TextSpan TextEditingController::buildTextSpan(const std::optional<TextStyle>& style, bool withComposing) const {
    const TextRange composing = m_value.composing;
    if (!withComposing || !m_value.isComposingRangeValid() || composing.isCollapsed()) {
        return TextSpan(m_value.text, style);
    }
    TextStyle underlined = style.value_or(TextStyle{});
    // Replaces any decoration the caller's style had, within the composing range only.
    underlined.decoration = TextDecoration::underline;
    // Pieces of the text itself, shared.
    const TextRope& text = m_value.text;
    // With composing 2 to 5, the pieces are offsets 0 to 2, three characters from 2, and the rest
    // from 5.
    return TextSpan(style, {TextSpan(text.sliced(0, composing.start)),
                            TextSpan(text.sliced(composing.start, composing.end - composing.start), underlined),
                            TextSpan(text.sliced(composing.end))});
}

}  // namespace sarnel
