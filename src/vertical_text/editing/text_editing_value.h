#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "vertical_text/base/text_edit.h"
#include "vertical_text/base/text_position.h"

namespace sarnel {

// Why a selection changed.
enum class SelectionChangedCause {
    none,
    tap,
    doubleTap,
    longPress,
    keyboard,
    toolbar,
    drag,
};

// The text being edited with its selection and the composing range of an input method.
// A value made by replaced() remembers the edit it was made by, so that the
// controller can announce that edit instead of comparing the two texts.
struct TextEditingValue {
    TextRope text;
    TextSelection selection = TextSelection::collapsed(-1);
    TextRange composing = TextRange::empty();

    TextEditingValue() = default;
    explicit TextEditingValue(TextRope text, TextSelection selection = TextSelection::collapsed(-1),
                              TextRange composing = TextRange::empty())
        : text(std::move(text)), selection(selection), composing(composing) {}

    bool isComposingRangeValid() const {
        return composing.isValid() && composing.isNormalized() && composing.end <= text.size();
    }

    // Replaces `range` by `replacement`, moving selection and composing range
    // with the edit. The value made remembers the edit (several in a row as
    // one); replacing a range by the text it holds changes nothing.
    TextEditingValue replaced(TextRange range, const TextRope& replacement) const;

    // The edit that made this value's text out of `before`, when this value
    // was made by replaced() from a value holding that very text (the same
    // rope, not an equal one); none otherwise.
    std::optional<TextEdit> editFrom(const TextRope& before) const;
    // This value without the record of how it was made.
    TextEditingValue withoutOrigin() const { return TextEditingValue(text, selection, composing); }

    bool operator==(const TextEditingValue& other) const;

private:
    // The text a value was made from, held so that its data stays what it
    // was, and the edit that made this value's text from it.
    struct Origin {
        TextRope text;
        TextEdit edit;
    };
    std::shared_ptr<const Origin> m_origin;
};

}  // namespace sarnel
