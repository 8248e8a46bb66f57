// Random key presses and input-method events in an editable field, checked
// after each against a simple model of its text, selection and undo history.
//
// Typed text, input-method text, cut, copy, paste, select all, undo and redo
// have one result, which the model works out and compares. Moving the caret
// and deleting depend on the layout and the text's boundaries: the model
// checks that a move leaves the text alone and puts the caret on a character
// boundary, and that a delete removes one stretch at the caret or the
// selection, then takes what the field did. An edit other than the input
// method's ends its composition. The model's history records
// values as the field's does (the latest one at the end of each throttle
// period, none during a composition) and steps back and forth over values
// whose text differs; its entries must be the field's own.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QTextBoundaryFinder>
#include <memory>
#include <vector>

#include "app/core/font_setup.h"
#include "fuzz_input.h"
#include "vertical_text/base/text_run_cache.h"
#include "vertical_text/editing/focus_node.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_editing_shortcuts.h"
#include "vertical_text/editing/text_editing_controller.h"
#include "vertical_text/editing/text_editing_history.h"
#include "vertical_text/editing/text_editing_intents.h"

namespace sarnel {

namespace {

MongolEditableText* view = nullptr;
FocusNode* focusNode = nullptr;
std::unique_ptr<TextEditingController> controller;

// What the field's undo history holds, as the model sees it.
struct HistoryModel {
    std::vector<TextEditingValue> entries;
    int index = -1;
    bool pending = false;
    TextEditingValue latest;

    void changed(const TextEditingValue& value) {
        if (value == TextEditingValue() || !value.composing.isCollapsed()) return;
        latest = value;
        pending = true;
    }
    // The throttle period ended.
    void record() {
        if (!pending) return;
        pending = false;
        if (index >= 0 && latest == entries[std::size_t(index)]) return;
        entries.resize(std::size_t(index + 1));
        entries.push_back(latest);
        ++index;
    }
    // The value an undo (step -1) or redo (+1) restores, if any.
    std::optional<TextEditingValue> step(int direction, const QString& currentText) {
        if (entries.empty()) return std::nullopt;
        for (;;) {
            const int next = std::clamp(index + direction, 0, int(entries.size()) - 1);
            const bool moved = next != index;
            index = next;
            if (entries[std::size_t(index)].text != currentText) return entries[std::size_t(index)];
            if (!moved) return std::nullopt;
        }
    }
};

HistoryModel* history = nullptr;

const TextEditingValue& current() { return controller->value(); }

// The value's units in hexadecimal, its selection and composing range.
std::string describe(const TextEditingValue& value) {
    QString units;
    for (QChar c : value.text.toString()) units += QString::number(c.unicode(), 16) + QLatin1Char(' ');
    return QStringLiteral("[%1] selection %2-%3 composing %4-%5")
        .arg(units.trimmed())
        .arg(value.selection.baseOffset)
        .arg(value.selection.extentOffset)
        .arg(value.composing.start)
        .arg(value.composing.end)
        .toStdString();
}

void requireSame(const TextEditingValue& actual, const TextEditingValue& expected, const char* what) {
    const bool same = actual.text == expected.text && actual.selection.baseOffset == expected.selection.baseOffset &&
                      actual.selection.extentOffset == expected.selection.extentOffset &&
                      actual.composing == expected.composing;
    if (!same) std::fprintf(stderr, "field %s\nmodel %s\n", describe(actual).c_str(), describe(expected).c_str());
    require(same, what);
}

// [start, end) widened to the grapheme clusters it touches.
std::pair<int, int> wholeClusters(const QString& text, int start, int end) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(start);
    if (!finder.isAtBoundary()) start = int(finder.toPreviousBoundary());
    finder.setPosition(end);
    if (!finder.isAtBoundary()) end = int(finder.toNextBoundary());
    return {start, end};
}

bool splitsPair(const QString& text, int offset) {
    return offset > 0 && offset < text.size() && text.at(offset - 1).isHighSurrogate() && text.at(offset).isLowSurrogate();
}

// The selection the field edits: an absent one stands at the end.
TextSelection editedSelection(const TextEditingValue& value) {
    return value.selection.isValid() ? value.selection : TextSelection::collapsed(int(value.text.size()));
}

// `text` with [start, end) replaced by `replacement`, the caret after it.
TextEditingValue replacedValue(const QString& text, int start, int end, const QString& replacement) {
    return TextEditingValue(text.left(start) + replacement + text.mid(end),
                            TextSelection::collapsed(start + int(replacement.size())));
}

void checkAfterEveryStep(const TextEditingValue& value) {
    const int size = int(value.text.size());
    require(!value.selection.isValid() || (value.selection.end() <= size), "the selection lies within the text");
    require(value.composing.isCollapsed() || value.isComposingRangeValid(), "the composing range lies within the text");
    const detail::UndoStack& stack = view->history().stack();
    require(stack.index() == history->index && stack.size() == int(history->entries.size()),
            "the field's history holds as many values as the model's");
    if (history->index >= 0) {
        requireSame(*stack.currentValue(), history->entries[std::size_t(history->index)],
                    "the field's history stands at the model's value");
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // The field's own reading of the key, as it makes it.
    std::unique_ptr<Intent> intent = MongolTextEditingShortcuts::intentFor(press);
    if (!intent) intent = standardTextEditingIntentFor(press);
    const TextEditingValue before = current();
    const TextSelection selection = editedSelection(before);
    const QString clipboard = QGuiApplication::clipboard()->text();
    QCoreApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(view, &release);
    const TextEditingValue& after = current();
    const QString selected = before.text.mid(selection.start(), selection.end() - selection.start());
    const auto check = [&](bool holds, const char* what) {
        if (!holds) {
            std::fprintf(stderr, "key %x modifiers %x intent %s\nbefore %s\nafter  %s\n", unsigned(key), unsigned(modifiers),
                         intent ? typeid(*intent).name() : "none", describe(before).c_str(), describe(after).c_str());
        }
        require(holds, what);
    };

    if (!intent) {
        // Typed text, without control characters; Return types a line feed
        // and Tab a tab.
        // With Control, Meta or Alt (which opens menus) a key types nothing.
        const bool typing = !(modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
        QString typed = typing ? text : QString();
        typed.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c == QChar(0x7F); });
        if (key == Qt::Key_Return && typing) typed = QStringLiteral("\n");
        if (key == Qt::Key_Tab && typing) typed = modifiers & Qt::ShiftModifier ? QString() : QStringLiteral("\t");
        if (typed.isEmpty()) {
            check(after.text == before.text, "a key that types nothing leaves the text");
        } else {
            requireSame(after, replacedValue(before.text.toString(), selection.start(), selection.end(), typed),
                        "typed text takes the selection's place");
        }
    } else if (auto* directional = dynamic_cast<DirectionalTextEditingIntent*>(intent.get());
               directional && !dynamic_cast<DirectionalCaretMovementIntent*>(intent.get())) {
        // A delete: one stretch at the caret goes, or the selection, in whole
        // characters; the caret stands where it went.
        const int removed = int(before.text.size() - after.text.size());
        check(removed >= 0, "a delete adds nothing");
        if (removed > 0) {
            const int start = after.selection.start();
            check(after.selection.isCollapsed() && start >= 0 &&
                      after.text == before.text.left(start) + before.text.mid(start + removed),
                  "a delete removes one stretch and leaves the caret where it went");
            if (selection.isCollapsed()) {
                check(start <= selection.start() && selection.start() <= start + removed,
                      "a delete without a selection removes text at the caret");
            } else {
                const auto [first, last] = wholeClusters(before.text.toString(), selection.start(), selection.end());
                check(start == first && removed == last - first,
                      "a delete with a selection removes the selection, in whole characters");
            }
            check(!splitsPair(before.text.toString(), start) && !splitsPair(before.text.toString(), start + removed),
                  "a delete never splits a surrogate pair");
            check(after.composing.isCollapsed(), "a delete ends a composition");
        } else {
            check(after.text == before.text, "a delete that removes nothing leaves the text");
        }
    } else if (auto* move = dynamic_cast<DirectionalCaretMovementIntent*>(intent.get())) {
        check(after.text == before.text, "moving the caret leaves the text");
        check(after.selection.isValid(), "a move leaves a selection");
        check(!move->collapseSelection || after.selection.isCollapsed(), "a move without Shift collapses the selection");
        // Unless it stood there before (a selection set from outside).
        const auto newInsidePair = [&](int offset) {
            return splitsPair(after.text.toString(), offset) && offset != before.selection.baseOffset &&
                   offset != before.selection.extentOffset;
        };
        check(!newInsidePair(after.selection.baseOffset) && !newInsidePair(after.selection.extentOffset),
              "a move never puts the caret inside a surrogate pair");
    } else if (auto* copy = dynamic_cast<CopySelectionTextIntent*>(intent.get())) {
        if (selection.isCollapsed()) {
            requireSame(after, before, "cut and copy without a selection do nothing");
        } else if (copy->collapseSelection) {
            requireSame(after, replacedValue(before.text.toString(), selection.start(), selection.end(), QString()),
                        "cut removes the selection");
        } else {
            check(after.text == before.text, "copy leaves the text");
        }
        check(QGuiApplication::clipboard()->text() == (selection.isCollapsed() ? clipboard : selected),
                "cut and copy put the selection on the clipboard");
    } else if (dynamic_cast<PasteTextIntent*>(intent.get())) {
        if (clipboard.isEmpty()) {
            check(after.text == before.text, "pasting nothing leaves the text");
        } else {
            requireSame(after, replacedValue(before.text.toString(), selection.start(), selection.end(), clipboard),
                        "pasted text takes the selection's place");
        }
    } else if (dynamic_cast<SelectAllTextIntent*>(intent.get())) {
        check(after.text == before.text && after.selection.start() == 0 && after.selection.end() == after.text.size(),
                "select all selects the whole text");
    } else if (dynamic_cast<UndoTextIntent*>(intent.get()) || dynamic_cast<RedoTextIntent*>(intent.get())) {
        const int direction = dynamic_cast<UndoTextIntent*>(intent.get()) ? -1 : 1;
        const std::optional<TextEditingValue> restored = history->step(direction, before.text.toString());
        if (restored) {
            // Restoring another text ends a composition.
            requireSame(after, TextEditingValue(restored->text, restored->selection),
                        "undo and redo restore the nearest value whose text differs");
        } else {
            check(after.text == before.text, "undo and redo at the end of the history leave the text");
        }
    }
}

void sendInputMethodEvent(const QString& preedit, const QString& commit, int replacementStart, int replacementLength,
                          std::optional<int> cursor) {
    // The text the input method replaces: the composition, else the selection
    // (when something comes), then the stretch it names around the caret.
    const TextEditingValue before = current();
    TextSelection selection = editedSelection(before);
    QString text = before.text.toString();
    if (!before.composing.isCollapsed() && before.isComposingRangeValid()) {
        text.remove(before.composing.start, before.composing.end - before.composing.start);
        selection = TextSelection::collapsed(before.composing.start);
    } else if (!selection.isCollapsed() && (!commit.isEmpty() || !preedit.isEmpty())) {
        text.remove(selection.start(), selection.end() - selection.start());
        selection = TextSelection::collapsed(selection.start());
    }
    const int caret = std::clamp(selection.extentOffset, 0, int(text.size()));
    const int from = std::clamp(caret + replacementStart, 0, int(text.size()));
    const int to = std::clamp(from + std::max(0, replacementLength), 0, int(text.size()));
    TextEditingValue expected = replacedValue(text, from, to, commit);
    if (!preedit.isEmpty()) {
        const int at = from + int(commit.size());
        expected.text = expected.text.replaced(at, 0, preedit);
        expected.composing = {at, at + int(preedit.size())};
        expected.selection = TextSelection::collapsed(at + std::clamp(cursor.value_or(int(preedit.size())), 0,
                                                                      int(preedit.size())));
    }

    QList<QInputMethodEvent::Attribute> attributes;
    if (cursor) attributes.append({QInputMethodEvent::Cursor, *cursor, 1, QVariant()});
    QInputMethodEvent event(preedit, attributes);
    event.setCommitString(commit, replacementStart, replacementLength);
    QCoreApplication::sendEvent(view, &event);
    requireSame(current(), expected, "the input method's text takes the place of the composition");
}

struct KeyChoice {
    Qt::Key key;
    const char* text;
};

constexpr KeyChoice kKeys[] = {
    {Qt::Key_Left, ""},   {Qt::Key_Right, ""}, {Qt::Key_Up, ""},       {Qt::Key_Down, ""},   {Qt::Key_Home, ""},
    {Qt::Key_End, ""},    {Qt::Key_PageUp, ""}, {Qt::Key_PageDown, ""}, {Qt::Key_Backspace, ""},
    {Qt::Key_Delete, ""}, {Qt::Key_Return, ""}, {Qt::Key_Escape, ""},   {Qt::Key_Tab, "\t"}, {Qt::Key_A, "a"},
    {Qt::Key_C, "c"},     {Qt::Key_X, "x"},    {Qt::Key_V, "v"},       {Qt::Key_Z, "z"},     {Qt::Key_Y, "y"},
    {Qt::Key_K, "k"},     {Qt::Key_Insert, ""},
};

constexpr Qt::KeyboardModifiers kModifiers[] = {
    Qt::NoModifier,      Qt::ShiftModifier, Qt::ControlModifier,
    Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier,
    Qt::MetaModifier,    Qt::MetaModifier | Qt::ShiftModifier,
};

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    setUpFonts();
    // Recording at every pause of the event loop, and small texts laid out
    // on several threads and in the background.
    detail::TextEditingHistory::setThrottleMs(0);
    TextRunCache::setThresholds({64, 256, 64});
    controller = std::make_unique<TextEditingController>();
    focusNode = new FocusNode();
    TextStyle style;
    style.fontFamily = QStringLiteral("OyunHaraTig");
    style.fontSize = 20;
    view = new MongolEditableText(controller.get(), focusNode, style);
    view->resize(300, 200);
    view->show();
    QApplication::setActiveWindow(view);
    view->setFocus();
    QCoreApplication::processEvents();
    history = new HistoryModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // A new controller with a text of the first byte's length, its selection
    // from the second; then steps of an operation byte and its arguments.
    auto next = std::make_unique<TextEditingController>();
    *history = HistoryModel();
    QObject::connect(next.get(), &TextEditingController::changed, [c = next.get()] { history->changed(c->value()); });
    view->setController(next.get());
    controller = std::move(next);
    QGuiApplication::clipboard()->clear();

    size_t at = 2;
    const auto byte = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    const auto text = [&](size_t length) {
        length = std::min(length, size - std::min(size, at));
        const QString piece = paletteText(data + at, length);
        at += length;
        return piece;
    };
    const QString initial = text(data[0] % 48);
    const int base = initial.isEmpty() ? 0 : data[1] % (initial.size() + 1);
    controller->setValue(TextEditingValue(initial, TextSelection{base, int(initial.size()) - base / 2}));
    checkAfterEveryStep(current());

    while (at < size) {
        const uint8_t operation = byte();
        switch (operation % 6) {
            case 0:
            case 1: {
                const KeyChoice& key = kKeys[byte() % std::size(kKeys)];
                pressKey(key.key, kModifiers[byte() % std::size(kModifiers)], QString::fromLatin1(key.text));
                break;
            }
            case 2:  // typing characters of the alphabet, as a keyboard layout gives them
                pressKey(Qt::Key_unknown, Qt::NoModifier, text(1 + byte() % 3));
                break;
            case 3: {
                const uint8_t shape = byte();
                const QString preedit = text(shape % 4);
                const QString commit = text((shape >> 2) % 4);
                const int replacementStart = int(byte() % 9) - 4;
                const int replacementLength = (shape >> 4) % 4;
                const std::optional<int> cursor = shape & 0x80 ? std::optional<int>(int(byte() % 6) - 1) : std::nullopt;
                sendInputMethodEvent(preedit, commit, replacementStart, replacementLength, cursor);
                break;
            }
            case 4:  // a pause: the history records, the background layout delivers, the field paints
                QCoreApplication::processEvents();
                history->record();
                if (operation & 0x80) view->grab();
                break;
            case 5:  // another program copies text
                QGuiApplication::clipboard()->setText(text(byte() % 6));
                break;
        }
        checkAfterEveryStep(current());
    }
    return 0;
}
