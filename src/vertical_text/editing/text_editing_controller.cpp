#include "vertical_text/editing/text_editing_controller.h"

#include <stdexcept>

TextEditingController::TextEditingController(QString text, QObject* parent)
    : QObject(parent), m_value(std::move(text)) {}

void TextEditingController::setValue(const TextEditingValue& value) {
    std::optional<TextEdit> edit = value.editFrom(m_value.text);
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

void TextEditingController::setText(const QString& text) {
    setValue(TextEditingValue(text, TextSelection::collapsed(-1), TextRange::empty()));
}

void TextEditingController::setSelection(const TextSelection& selection) {
    if (!isSelectionWithinTextBounds(selection)) {
        throw std::invalid_argument("invalid text selection");
    }
    const TextRange composing =
        selection.start() <= m_value.composing.start && selection.end() >= m_value.composing.end
            ? TextRange::empty()
            : m_value.composing;
    setValue(TextEditingValue(m_value.text, selection, composing));
}

void TextEditingController::clear() {
    setValue(TextEditingValue(QString(), TextSelection::collapsed(0)));
}

void TextEditingController::clearComposing() {
    setValue(TextEditingValue(m_value.text, m_value.selection, TextRange::empty()));
}

bool TextEditingController::isSelectionWithinTextBounds(const TextSelection& selection) const {
    return selection.start() <= m_value.text.size() && selection.end() <= m_value.text.size();
}

TextSpan TextEditingController::buildTextSpan(const std::optional<TextStyle>& style, bool withComposing) const {
    const TextRange composing = m_value.composing;
    if (!withComposing || !m_value.isComposingRangeValid() || composing.isCollapsed()) {
        return TextSpan(m_value.text, style);
    }
    TextStyle underlined = style.value_or(TextStyle{});
    underlined.decoration = TextDecoration::underline;
    return TextSpan(style, {TextSpan(composing.textBefore(m_value.text)),
                            TextSpan(composing.textInside(m_value.text), underlined),
                            TextSpan(composing.textAfter(m_value.text))});
}
