/*
 * Supplies the editing tests with Mongolian sample text, a span in one fixed font and size, and a
 * delegate that stands in for the widget around a render object. The delegate keeps the current
 * value and logs the updates and the bring-into-view requests it receives, so a test can check
 * both the result and the calls that led to it.
 */
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "vertical_text/base/text_span.h"
#include "vertical_text/base/text_style.h"
#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

namespace editable_test {

// Mongolian words separated by spaces, so that the text wraps at word ends.
inline QString mongolianWords(int count) {
    const QString words[] = {QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ"), QStringLiteral(u"ᠪᠢᠴᠢᠭ"), QStringLiteral(u"ᠦᠰᠦᠭ"),
                             QStringLiteral(u"ᠨᠤᠮ")};
    QString text;
    // The four words repeat in turn, and a space goes only between two words: the text neither
    // starts nor ends with one, and a count of 0 gives an empty string.
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += u' ';
        text += words[i % 4];
    }
    return text;
}

inline TextSpan styledSpan(const QString& text) {
    TextStyle style;
    style.fontFamily = QStringLiteral("Noto Sans Mongolian");
    style.fontSize = 20;
    return TextSpan(text, style);
}

// Records every change the render object hands over, and applies it.
class RecordingDelegate : public TextSelectionDelegate {
public:
    TextEditingValue value;
    std::vector<std::pair<TextEditingValue, SelectionChangedCause>> updates;
    std::vector<TextPosition> broughtIntoView;

    TextEditingValue textEditingValue() const override { return value; }
    void userUpdateTextEditingValue(const TextEditingValue& next, SelectionChangedCause cause) override {
        // Logged with its cause before it becomes the current value, so after an update the last
        // entry and `value` agree.
        updates.emplace_back(next, cause);
        value = next;
    }
    void bringIntoView(TextPosition position) override { broughtIntoView.push_back(position); }
    void hideToolbar(bool) override {}
    // The commands are all reported as enabled, but the matching actions below do nothing and
    // leave no record.
    bool cutEnabled() const override { return true; }
    bool copyEnabled() const override { return true; }
    bool pasteEnabled() const override { return true; }
    bool selectAllEnabled() const override { return true; }
    void cutSelection(SelectionChangedCause) override {}
    void copySelection(SelectionChangedCause) override {}
    void pasteText(SelectionChangedCause) override {}
    void selectAll(SelectionChangedCause) override {}
};

}  // namespace editable_test

}  // namespace sarnel
