#pragma once

#include <QObject>

#include "vertical_text/base/text_span.h"
#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

// Owns one editing value and announces every change of it with changed().
// A change of the text is announced first with edited(), as the record of
// what was replaced: the edit a value made by TextEditingValue::replaced()
// remembers, or the whole text replaced for a value that comes without one.
class TextEditingController : public QObject {
    Q_OBJECT
public:
    explicit TextEditingController(TextRope text = {}, QObject* parent = nullptr);

    const TextEditingValue& value() const { return m_value; }
    // Stores `value` and announces it, unless it equals the current one.
    void setValue(const TextEditingValue& value);

    const TextRope& text() const { return m_value.text; }
    // Replaces the text; the selection becomes invalid and composing ends.
    void setText(const TextRope& text);

    const TextSelection& selection() const { return m_value.selection; }
    // Sets the selection; throws std::invalid_argument when it lies beyond the text.
    void setSelection(const TextSelection& selection);

    void clear();
    void clearComposing();

    bool isSelectionWithinTextBounds(const TextSelection& selection) const;

    // The styled text of the value: the whole text in `style`, the composing
    // range underlined when `withComposing` is set and the range is valid.
    virtual TextSpan buildTextSpan(const std::optional<TextStyle>& style, bool withComposing) const;

signals:
    // The text changed by `edit`; the new value is in place. changed() follows.
    void edited(const TextEdit& edit);
    void changed();

private:
    TextEditingValue m_value;
};

}  // namespace sarnel
