/*
 * Drives an EditorProvider by setting values on its controller, as a text field would, and checks
 * what each edit leads to: history, caret, Menksoft detection, font and signals. Text also goes in
 * through the provider's own setText, replace and convert calls, and it lands in the same undo
 * history as typed text. Undo and redo then walk that history, so the order of calls within a test
 * matters. Providers are not shared between tests, so counts start from an empty text. The
 * Document test checks file names and titles directly, with no provider.
 */
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "vertical_text/editing/focus_node.h"

namespace sarnel {

namespace {

// Types `text` as the field would: a new value with the caret at its end.
void type(EditorProvider& editor, const QString& text) {
    editor.controller()->setValue(TextEditingValue(text, TextSelection::collapsed(int(text.size()))));
}

}  // namespace

TEST(EditorProvider, FirstKeystrokeRecordsTheEmptyText) {
    EditorProvider editor;
    QSignalSpy changed(&editor, &EditorProvider::changed);
    type(editor, "a");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(editor.canUndo());
    EXPECT_TRUE(editor.document().isModified);
    EXPECT_EQ(editor.displayTitle(), QStringLiteral("未命名文档 *"));
    editor.undo();
    EXPECT_EQ(editor.text(), "");
    // Being back at the starting text does not clear the flag: undo counts as a change like any
    // other.
    EXPECT_TRUE(editor.document().isModified);
    EXPECT_TRUE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(editor.text(), "a");
}

TEST(EditorProvider, UndoKeepsTheHundredNewestTexts) {
    EditorProvider editor;
    // The 101 edits leave behind 101 earlier texts, of length 0 to 100. With room for 100, the one
    // of length 0 drops out.
    for (int i = 1; i <= 101; ++i) type(editor, QString(i, 'x'));
    EXPECT_EQ(editor.undoCount(), 100);
    // The text now has 101 units, so the first undo must give 100 and the hundredth 1.
    for (int i = 100; i >= 1; --i) {
        editor.undo();
        EXPECT_EQ(editor.text(), QString(i, 'x'));
    }
    EXPECT_FALSE(editor.canUndo());  // the empty text was the oldest and is gone
    EXPECT_EQ(editor.text(), "x");
}

TEST(EditorProvider, TypingAfterUndoEmptiesRedo) {
    EditorProvider editor;
    type(editor, "a");
    type(editor, "ab");
    editor.undo();
    ASSERT_TRUE(editor.canRedo());
    type(editor, "ac");
    EXPECT_FALSE(editor.canRedo());
    // With nothing to redo the call must leave the text alone, and "ab" must not come back.
    editor.redo();
    EXPECT_EQ(editor.text(), "ac");
}

// Undo and redo put the caret where the text changed, at the end of what they
// put back, wherever it was before: typing goes on there.
TEST(EditorProvider, UndoAndRedoPutTheCaretWhereTheTextChanged) {
    EditorProvider editor;
    editor.setText("hello world");
    HighlightTextEditingController& controller = *editor.controller();
    const auto edit = [&](TextRange range, const QString& replacement) {
        controller.setValue(controller.value().replaced(range, replacement));
        controller.setSelection(TextSelection::collapsed(0));  // the caret moves away
    };
    edit({5, 5}, "X");     // typed
    // The offsets count in "helloX world", as the first edit left it: the space is at 6 and
    // "world" runs from 7 to 12, end excluded.
    edit({7, 12}, "");     // "world" deleted
    // Each step starts from the text the one before it left, so the order is fixed. Putting
    // "world" back ends at 12, and taking the X out leaves the caret at 5. Putting the X back ends
    // at 6, and deleting "world" again leaves it at 7.
    const std::pair<std::function<void()>, std::pair<QString, int>> steps[] = {
        {[&] { editor.undo(); }, {"helloX world", 12}},
        {[&] { editor.undo(); }, {"hello world", 5}},
        {[&] { editor.redo(); }, {"helloX world", 6}},
        {[&] { editor.redo(); }, {"helloX ", 7}},
    };
    for (const auto& [step, expected] : steps) {
        // Reset before each step, so that the expected caret can only come from the step itself.
        controller.setSelection(TextSelection::collapsed(0));
        step();
        EXPECT_EQ(editor.text(), expected.first);
        EXPECT_EQ(controller.selection(), TextSelection::collapsed(expected.second)) << expected.first.toStdString();
    }
}

TEST(EditorProvider, CaretMovesRecordNothing) {
    EditorProvider editor;
    type(editor, "hello");
    editor.undo();
    editor.redo();
    const int undoCount = editor.undoCount();
    QSignalSpy changed(&editor, &EditorProvider::changed);
    editor.controller()->setSelection(TextSelection{1, 3});
    // The text equals the present one and only the selection and the range differ, so this must
    // not count as an edit even though a whole new value is set.
    editor.controller()->setValue(TextEditingValue("hello", TextSelection::collapsed(2), TextRange{0, 2}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(editor.undoCount(), undoCount);
    EXPECT_TRUE(editor.canRedo() == false);
}

TEST(EditorProvider, MenksoftScanBounds) {
    struct Case {
        char16_t unit;
        bool menksoft;
    };
    // The range is 0xE000 to 0xE7FF with both ends included; the cases are its two ends and the
    // unit just outside each. A single such unit after "ab" is enough to switch the font.
    for (const Case c : {Case{0xDFFF, false}, Case{0xE000, true}, Case{0xE7FF, true}, Case{0xE800, false}}) {
        EditorProvider editor;
        type(editor, QStringLiteral("ab") + QChar(c.unit));
        EXPECT_EQ(editor.isMenksoftCode(), c.menksoft) << std::hex << int(c.unit);
        EXPECT_EQ(editor.effectiveFont(), c.menksoft ? "MenksoftHara" : "OyunHaraTig");
    }
}

TEST(EditorProvider, MenksoftCodeFollowsEachEditOfALongText) {
    // Edits made as the field makes them, on a text long enough that the
    // count follows only what changed.
    EditorProvider editor;
    QString book(100000, QChar(0x1820));
    // The only unit of the Menksoft range in the text; the letters around it, 0x1820, lie outside
    // it.
    book[70000] = QChar(0xE234);
    editor.setText(book);
    ASSERT_TRUE(editor.isMenksoftCode());
    struct Edit {
        TextRange range;
        QString replacement;
        bool menksoftAfter;
    };
    // Each range counts in the text the edits above it left. After the third edit one unit
    // remains, at 70002. The fourth puts its twin there and pushes it to 70003, so removing 70002
    // to 70004 takes both and the count reaches 0. The last range ends at 50001, just past the
    // unit typed at 50000.
    const Edit edits[] = {
        {{10, 10}, QStringLiteral("a"), true},              // typed far from it, which moves it to 70001
        {{70002, 70002}, QString(QChar(0xE235)), true},     // a second one after it
        {{70001, 70002}, QString(QChar(0x1821)), true},     // the first replaced, the second left
        {{70002, 70002}, QString(QChar(0xE235)), true},     // the same unit typed next to itself
        {{70002, 70004}, QString(), false},                 // both removed at once
        {{50000, 50000}, QString(QChar(0xE7FF)), true},     // typed elsewhere
        {{49000, 50001}, QStringLiteral("xyz"), false},     // removed inside a longer stretch
    };
    for (const Edit& edit : edits) {
        const TextEditingValue before = editor.controller()->value();
        editor.controller()->setValue(before.replaced(edit.range, edit.replacement));
        EXPECT_EQ(editor.isMenksoftCode(), edit.menksoftAfter) << edit.range.start;
        // Counts the whole text afresh, so a running count that has drifted shows up at the edit
        // that caused it.
        EXPECT_EQ(editor.isMenksoftCode(), EditorProvider::menksoftCodeUnits(editor.text()) > 0);
    }
    // Undo goes back through the same states.
    editor.undo();
    // The last edit had removed 0xE7FF; undoing it brings the unit back, and the count must rise
    // with it.
    EXPECT_TRUE(editor.isMenksoftCode());
}

TEST(EditorProvider, SetTextIsOneUndoStepAndClampsTheCaret) {
    EditorProvider editor;
    type(editor, QString(60, 'm'));
    editor.controller()->setSelection(TextSelection::collapsed(50));
    editor.setText(QString(20, 'n'));
    // Position 50 no longer exists in a text of 20 units, so the caret stops at its end.
    EXPECT_EQ(editor.controller()->selection(), TextSelection::collapsed(20));
    EXPECT_TRUE(editor.document().isModified);
    EXPECT_FALSE(editor.canRedo());
    editor.undo();
    EXPECT_EQ(editor.text(), QString(60, 'm'));

    EditorProvider fresh;  // no selection yet: the caret goes to 0
    fresh.setText("abc");
    EXPECT_EQ(fresh.controller()->selection(), TextSelection::collapsed(0));
}

TEST(EditorProvider, NewDocumentKeepsTheFontAndEmptiesHistory) {
    EditorProvider editor;
    editor.setActiveFont("OyunAgulaTig");
    editor.setActiveFont("MenksoftHara");  // not a standard font: ignored
    // A unit of the Menksoft range, so that the check after newDocument shows the detection being
    // reset and not merely never set.
    type(editor, QString(QChar(0xE100)));
    editor.newDocument();
    EXPECT_EQ(editor.text(), "");
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    EXPECT_FALSE(editor.isMenksoftCode());
    EXPECT_FALSE(editor.document().isModified);
    EXPECT_EQ(editor.unicodeFont(), "OyunAgulaTig");
    type(editor, "z");
    // Exactly one step: newDocument itself recorded nothing, and recording goes on after it.
    EXPECT_EQ(editor.undoCount(), 1);
}

TEST(EditorProvider, RequestFocusReachesTheFocusHandle) {
    EditorProvider editor;
    QSignalSpy requested(editor.focusNode(), &FocusNode::focusRequested);
    editor.requestFocus();
    EXPECT_EQ(requested.count(), 1);
    // Besides the signal, the request stays on the node until it is taken, so it can still be
    // found after the signal has gone out.
    EXPECT_TRUE(editor.focusNode()->takePendingRequest());
}

TEST(EditorProvider, HistoryOfAMillionUnitsStaysSmall) {
    EditorProvider editor;
    QString text(1'000'000, QChar(0x1820));
    editor.setText(text);
    // Typed as the field types: each key an edit of the value before.
    for (int i = 0; i < 100; ++i) {
        editor.controller()->setValue(editor.controller()->value().replaced(TextRange::collapsed(500'000), QString(QChar(0x1821))));
    }
    // setText and the 100 keys make 101 steps, one over the limit, so the setText step is gone.
    // That is why 100 undos end at the full text and not at an empty one.
    EXPECT_EQ(editor.undoCount(), 100);
    // The text alone takes 2,000,000 bytes as UTF-16, more than this limit of 1,048,576. Keeping
    // even one full copy per step would fail; only the changed parts fit.
    EXPECT_LT(editor.historyPatchBytes(), std::size_t(1) << 20);
    for (int i = 0; i < 100; ++i) editor.undo();
    EXPECT_EQ(editor.text(), QString(1'000'000, QChar(0x1820)));
}

TEST(EditorProvider, EveryChangeOfTheTextIsAnnouncedAsTheEditItMakes) {
    EditorProvider editor;
    const QString line = QStringLiteral("one line of the document\n");
    editor.setText(line.repeated(4));
    std::vector<TextEdit> records;
    // Connected after setText, so the first record is the edit at 30.
    QObject::connect(&editor, &EditorProvider::textEdited, [&](const TextEdit& edit) { records.push_back(edit); });
    const auto edit = [&](TextRange range, const QString& replacement) {
        editor.controller()->setValue(editor.controller()->value().replaced(range, replacement));
    };
    edit({30, 30}, "x");
    edit({3, 8}, "");
    editor.undo();
    editor.undo();
    editor.redo();
    editor.replace({0, 3}, "ONE");
    // A record holds the offset, the text removed and the text put in. Undo announces the edit
    // with the last two swapped, newest first, and redo announces it as first made. A line has 25
    // units, so 30 lies in the second line, and 3 to 8 is " line" in the first.
    const std::vector<TextEdit> expected = {{30, "", "x"},   {3, " line", ""}, {3, "", " line"},
                                            {30, "x", ""},   {30, "", "x"},    {0, "one", "ONE"}};
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_TRUE(records[i] == expected[i]) << i;
    // Takes back only the replace; the x that redo put in at 30 stays.
    editor.undo();
    EXPECT_EQ(editor.text(), QString(line.repeated(4)).insert(30, u'x'));
}

TEST(Document, FileNameAndTitle) {
    Document doc;
    EXPECT_EQ(doc.fileName(), QStringLiteral("未命名文档"));
    doc.isModified = true;
    EXPECT_EQ(doc.displayTitle(), QStringLiteral("未命名文档 *"));
    // A backslash must split the path on every platform the test runs on, not only where it is the
    // native separator.
    doc.filePath = QStringLiteral("C:\\Users\\bat\\notes.txt");
    EXPECT_EQ(doc.fileName(), "notes.txt");
    doc.filePath = QStringLiteral("/home/bat/book.txt");
    doc.isModified = false;
    EXPECT_EQ(doc.displayTitle(), "book.txt");
}

TEST(EditorProvider, ConvertingIsOneUndoStepAndSwitchesTheFont) {
    EditorProvider editor;
    editor.convertToMenksoft();  // empty: nothing recorded
    EXPECT_FALSE(editor.canUndo());

    const QString unicode = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F");  // MA O NG GA O LA
    type(editor, unicode);
    const int steps = editor.undoCount();
    editor.convertToMenksoft();
    EXPECT_EQ(editor.undoCount(), steps + 1);
    EXPECT_TRUE(editor.isMenksoftCode());
    EXPECT_EQ(editor.effectiveFont(), "MenksoftHara");
    EXPECT_NE(editor.text(), unicode);

    editor.undo();
    EXPECT_EQ(editor.text(), unicode);
    EXPECT_FALSE(editor.isMenksoftCode());
    EXPECT_EQ(editor.effectiveFont(), "OyunHaraTig");

    // Brings the Menksoft text back, so that convertToUnicode has something to convert. The round
    // trip must give the very same units.
    editor.redo();
    editor.convertToUnicode();
    EXPECT_EQ(editor.text(), unicode);
    EXPECT_FALSE(editor.isMenksoftCode());
}

}  // namespace sarnel
