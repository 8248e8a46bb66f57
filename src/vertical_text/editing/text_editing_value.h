#pragma once

#include <QString>

#include "vertical_text/base/text_position.h"

// Why a selection changed.
enum class SelectionChangedCause {
    none,
    tap,
    doubleTap,
    longPress,
    forcePress,
    keyboard,
    toolbar,
    drag,
    stylusHandwriting,
};

// The text being edited with its selection and the composing range of an input method.
struct TextEditingValue {
    QString text;
    TextSelection selection = TextSelection::collapsed(-1);
    TextRange composing = TextRange::empty();

    TextEditingValue() = default;
    explicit TextEditingValue(QString text, TextSelection selection = TextSelection::collapsed(-1),
                              TextRange composing = TextRange::empty())
        : text(std::move(text)), selection(selection), composing(composing) {}

    bool isComposingRangeValid() const {
        return composing.isValid() && composing.isNormalized() && composing.end <= text.size();
    }

    // Replaces `range` by `replacement`, moving selection and composing range with the edit.
    TextEditingValue replaced(TextRange range, const QString& replacement) const;

    bool operator==(const TextEditingValue& other) const {
        return selection == other.selection && composing == other.composing && text == other.text;
    }
};
