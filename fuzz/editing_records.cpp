// Random edits, undos and redos driven through the editor's text controller.
// What follows the edit records (the status bar's statistics, the search
// matches, the Menksoft count, the document history and the field history)
// must agree after every step with the same worked out from scratch, from
// whole texts.
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/services/search_service.h"
#include "app/services/text_stats_counter.h"
#include "fuzz_input.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

namespace {

// Letters, the four whitespace units of the statistics, a Menksoft code unit
// and the halves of a surrogate pair, so that edits meet every seam.
constexpr char16_t kAlphabet[] = {u'a', u'b', u'A', u' ', u'\t', u'\n', u'\r', 0x1820, 0xE264, 0xD801, 0xDC28};

// Reads the input a byte at a time; zeros once it is used up.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_next >= m_size; }
    int next() { return m_next < m_size ? m_data[m_next++] : 0; }
    QString letters(int count) {
        QString text;
        for (int i = 0; i < count; ++i) text += QChar(kAlphabet[next() % std::size(kAlphabet)]);
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_next = 0;
};

// The field history as it is specified, over whole values.
class FieldHistoryModel {
public:
    void push(const TextEditingValue& value) {
        if (!m_values.empty() && sameValue(value, m_values[m_index])) return;
        m_values.resize(m_values.empty() ? 0 : m_index + 1);
        m_values.push_back(value);
        m_index = m_values.size() - 1;
    }
    // Where an undo (step -1) or redo (+1) goes from a controller holding
    // `current`: the value to restore, if any.
    std::optional<TextEditingValue> step(int step, const TextEditingValue& current) {
        if (m_values.empty()) return std::nullopt;
        for (;;) {
            const std::size_t from = m_index;
            if (step < 0 && m_index > 0) --m_index;
            if (step > 0 && m_index + 1 < m_values.size()) ++m_index;
            const TextEditingValue& value = m_values[m_index];
            if (value.text != current.text) {
                TextEditingValue restored(value.text, value.selection, current.composing);
                if (!restored.isComposingRangeValid()) restored.composing = TextRange::empty();
                return restored;
            }
            if (m_index == from) return std::nullopt;
        }
    }
    std::size_t size() const { return m_values.size(); }
    int index() const { return m_values.empty() ? -1 : int(m_index); }
    const TextEditingValue& current() const { return m_values[m_index]; }

    static bool sameValue(const TextEditingValue& a, const TextEditingValue& b) {
        return a.text == b.text && a.selection == b.selection && a.composing == b.composing;
    }

private:
    std::vector<TextEditingValue> m_values;
    std::size_t m_index = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    const QString keyword = bytes.letters(1 + bytes.next() % 2);
    const bool caseSensitive = bytes.next() % 2 == 1;

    EditorProvider editor;
    TextEditingController& controller = *editor.controller();
    SearchProvider search;
    TextStatsCounter stats;
    detail::TextEditingHistory field(&controller, [&](const TextEditingValue& value) { controller.setValue(value); });
    search.updateKeyword(keyword, editor.text().toString());
    if (caseSensitive) search.toggleCaseSensitive(editor.text().toString());
    QObject::connect(&editor, &EditorProvider::textEdited, [&](const TextEdit& edit) {
        stats.apply(edit, editor.text());
        search.updateText(edit, editor.text(), 0);
    });

    // The models: the document history of whole texts and the field's
    // values, fed from every change of the controller.
    std::deque<QString> undoTexts;
    std::deque<QString> redoTexts;
    QString lastText;
    bool documentStep = false;
    FieldHistoryModel fieldModel;
    std::optional<TextEditingValue> waiting;  // for the end of the field's throttle period
    QObject::connect(&controller, &TextEditingController::changed, [&] {
        const TextEditingValue& value = controller.value();
        if (!(value == TextEditingValue()) && value.composing.isCollapsed()) waiting = value;
        if (value.text == lastText) return;
        if (!documentStep) {
            undoTexts.push_back(lastText);
            if (undoTexts.size() > std::size_t(EditorProvider::maxUndoEntries)) undoTexts.pop_front();
            redoTexts.clear();
        }
        lastText = value.text.toString();
    });
    editor.setText(bytes.letters(bytes.next() % 24));

    for (int steps = 0; !bytes.done() && steps < 200; ++steps) {
        const int length = int(controller.text().size());
        const int at = length == 0 ? 0 : bytes.next() * (length + 1) / 256;
        const int end = std::min(length, at + bytes.next() % 6);
        const int op = bytes.next() % 12;
        switch (op) {
            case 0:
            case 1:
            case 2: {  // an edit, as the field makes one
                TextEditingValue value = controller.value().replaced({at, end}, bytes.letters(bytes.next() % 4));
                controller.setValue(value);
                break;
            }
            case 3: {  // two edits as one value, as an input method makes them
                TextEditingValue value = controller.value().replaced({at, end}, bytes.letters(1));
                const int second = std::min(int(value.text.size()), bytes.next() % (int(value.text.size()) + 1));
                controller.setValue(value.replaced({second, second}, bytes.letters(2)));
                break;
            }
            case 4: {  // a new value without a record of what changed
                QString text = controller.text().toString();
                text.replace(at, end - at, bytes.letters(bytes.next() % 3));
                controller.setValue(TextEditingValue(text, TextSelection::collapsed(at)));
                break;
            }
            case 5:  // the selection alone, or a composing range
                controller.setValue(TextEditingValue(controller.text(), TextSelection{at, end},
                                                     bytes.next() % 3 == 0 ? TextRange{at, end} : TextRange::empty()));
                break;
            case 6:  // the field's throttle period ends
                field.recordNow();
                if (waiting) fieldModel.push(*waiting);
                waiting.reset();
                break;
            case 7:
            case 8: {  // field undo or redo
                const bool undo = op == 7;
                const TextEditingValue before = controller.value();
                const std::optional<TextEditingValue> expected = fieldModel.step(undo ? -1 : 1, before);
                undo ? field.undo() : field.redo();
                require(FieldHistoryModel::sameValue(controller.value(), expected.value_or(before)),
                        "the field history restores the value before (after) the step");
                break;
            }
            case 9: {  // document undo or redo
                const bool undo = bytes.next() % 2 == 0;
                std::deque<QString>& from = undo ? undoTexts : redoTexts;
                std::deque<QString>& to = undo ? redoTexts : undoTexts;
                QString expected = controller.text().toString();
                if (!from.empty()) {
                    to.push_back(controller.text().toString());
                    expected = from.back();
                    from.pop_back();
                }
                documentStep = true;
                undo ? editor.undo() : editor.redo();
                documentStep = false;
                require(editor.text() == expected, "the document history gives back the text before (after) the step");
                break;
            }
            case 10:  // a whole replacement, as a conversion makes it
                editor.setText(bytes.letters(bytes.next() % 8) + controller.text().mid(at));
                break;
            case 11:  // a single replacement, as the search panel makes it
                editor.replace({at, end}, bytes.letters(bytes.next() % 3));
                break;
        }
        const QString& text = editor.text().toString();
        require(stats.stats() == SearchService::getTextStats(text), "the statistics are those of the text");
        require(search.matches() == SearchService::findAll(text, keyword, caseSensitive),
                "the matches are those of the text");
        require(editor.isMenksoftCode() == (EditorProvider::menksoftCodeUnits(text) > 0),
                "the Menksoft count is that of the text");
        require(editor.undoCount() == int(undoTexts.size()) && editor.redoCount() == int(redoTexts.size()),
                "the document history holds as many steps as the texts recorded");
        require(field.stack().size() == int(fieldModel.size()) && field.stack().index() == fieldModel.index(),
                "the field history holds as many values as recorded");
        if (fieldModel.size() > 0) {
            require(FieldHistoryModel::sameValue(*field.stack().currentValue(), fieldModel.current()),
                    "the field history's current value is the one recorded");
        }
    }
    return 0;
}

}  // namespace sarnel
