// Key presses in the editable vertical text: the vertical key table, the
// desktop's usual keys through the standard intents, word and line movement,
// the adjacent-line movement run, deletion and transposition, and Tab.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "editable_text_fixture.h"
#include "vertical_text/editing/text_editing_intents.h"

namespace sarnel {

namespace {

// Three hard lines: "abcd" (0-4), "abcd" (5-9), "ab" (10-12).
const QString kLines = QStringLiteral("abcd\nabcd\nab");
// Three words: "ab" (0-2), "cd" (3-5), "ef" (6-8).
const QString kWords = QStringLiteral("ab cd ef");
// The same with Windows line ends: "abcd" (0-4), CR LF, "abcd" (6-10), CR LF, "ab" (12-14).
const QString kCrLfLines = QStringLiteral("abcd\r\nabcd\r\nab");

// One row of the key table: the selection set before the press, the key with its modifiers, and
// the selection expected after it. Equal base and extent mean a caret; an extent below the base
// means a selection made upwards, as in 7, 6.
struct KeyCase {
    const char* name;
    QString text;
    int startBase, startExtent;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expectedBase, expectedExtent;
};

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kMeta = Qt::MetaModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kNone = Qt::NoModifier;

// Lines stand side by side, so Left and Right change the line and Up and Down move along it. From
// 7, two letters into the line that starts at 5, Left lands two letters into the first line, at 2.
// With Shift, most rows keep the base and move the extent, but Shift+Meta+Up and Down grow the
// range at the edge they point to: 6-8 becomes 5-8 or 6-9. Shift+Alt+Left on 6-8 would carry the
// extent to 5, past the base, so it stops at 6.
const KeyCase kKeyCases[] = {
    {"Up moves one cluster up", kLines, 7, 7, Qt::Key_Up, kNone, 6, 6},
    {"Down moves one cluster down", kLines, 7, 7, Qt::Key_Down, kNone, 8, 8},
    {"Up at the start stays", kLines, 0, 0, Qt::Key_Up, kNone, 0, 0},
    {"Down at the end stays", kLines, 12, 12, Qt::Key_Down, kNone, 12, 12},
    {"Left goes to the previous line", kLines, 7, 7, Qt::Key_Left, kNone, 2, 2},
    {"Right goes to the next line", kLines, 2, 2, Qt::Key_Right, kNone, 7, 7},
    {"Left in the first line goes to the start", kLines, 2, 2, Qt::Key_Left, kNone, 0, 0},
    {"Right in the last line goes to the end", kLines, 11, 11, Qt::Key_Right, kNone, 12, 12},
    {"Shift+Up extends up", kLines, 7, 7, Qt::Key_Up, kShift, 7, 6},
    {"Shift+Down extends down", kLines, 7, 7, Qt::Key_Down, kShift, 7, 8},
    {"Shift+Left extends to the previous line", kLines, 7, 7, Qt::Key_Left, kShift, 7, 2},
    {"Shift+Right extends to the next line", kLines, 2, 2, Qt::Key_Right, kShift, 2, 7},
    {"Alt+Up goes to the word start", kWords, 4, 4, Qt::Key_Up, kAlt, 3, 3},
    {"Alt+Down goes to the word end", kWords, 4, 4, Qt::Key_Down, kAlt, 5, 5},
    {"Alt+Down from a word end goes to the next word end", kWords, 2, 2, Qt::Key_Down, kAlt, 5, 5},
    {"Alt+Left goes to the line top", kLines, 7, 7, Qt::Key_Left, kAlt, 5, 5},
    {"Alt+Right goes to the line bottom", kLines, 7, 7, Qt::Key_Right, kAlt, 9, 9},
    {"Shift+Alt+Up extends by a word", kWords, 4, 4, Qt::Key_Up, kShift | kAlt, 4, 3},
    {"Shift+Alt+Down extends by a word", kWords, 4, 4, Qt::Key_Down, kShift | kAlt, 4, 5},
    {"Shift+Alt+Left extends to the line top", kLines, 7, 7, Qt::Key_Left, kShift | kAlt, 7, 5},
    {"Shift+Alt+Right extends to the line bottom", kLines, 7, 7, Qt::Key_Right, kShift | kAlt, 7, 9},
    {"Meta+Up goes to the line top", kLines, 7, 7, Qt::Key_Up, kMeta, 5, 5},
    {"Meta+Down goes to the line bottom", kLines, 7, 7, Qt::Key_Down, kMeta, 9, 9},
    {"Meta+Left goes to the text start", kLines, 7, 7, Qt::Key_Left, kMeta, 0, 0},
    {"Meta+Right goes to the text end", kLines, 7, 7, Qt::Key_Right, kMeta, 12, 12},
    {"Shift+Meta+Up grows to the line top", kLines, 6, 8, Qt::Key_Up, kShift | kMeta, 5, 8},
    {"Shift+Meta+Down grows to the line bottom", kLines, 6, 8, Qt::Key_Down, kShift | kMeta, 6, 9},
    {"Shift+Meta+Left extends to the text start", kLines, 7, 7, Qt::Key_Left, kShift | kMeta, 7, 0},
    {"Shift+Meta+Right extends to the text end", kLines, 7, 7, Qt::Key_Right, kShift | kMeta, 7, 12},
    {"Up with a range collapses to its start", kLines, 1, 3, Qt::Key_Up, kNone, 1, 1},
    {"Down with a range collapses to its end", kLines, 1, 3, Qt::Key_Down, kNone, 3, 3},
    {"Alt+Up with a range moves from the extent", kWords, 1, 4, Qt::Key_Up, kAlt, 3, 3},
    {"Shift+Alt+Left never flips a downward range", kLines, 6, 8, Qt::Key_Left, kShift | kAlt, 6, 6},
    {"Ctrl+Right falls through to word movement", kWords, 0, 0, Qt::Key_Right, kCtrl, 2, 2},
    {"Home goes to the line top", kLines, 7, 7, Qt::Key_Home, kNone, 5, 5},
    {"End goes to the line bottom", kLines, 7, 7, Qt::Key_End, kNone, 9, 9},
    {"Shift+End extends to the line bottom", kLines, 7, 7, Qt::Key_End, kShift, 7, 9},
    {"Ctrl+Home goes to the text start", kLines, 7, 7, Qt::Key_Home, kCtrl, 0, 0},
    {"Ctrl+End goes to the text end", kLines, 7, 7, Qt::Key_End, kCtrl, 12, 12},
    {"End stops before CR LF", kCrLfLines, 7, 7, Qt::Key_End, kNone, 10, 10},
    {"Alt+Right stops before CR LF", kCrLfLines, 7, 7, Qt::Key_Right, kAlt, 10, 10},
    {"Meta+Down stops before CR LF", kCrLfLines, 1, 1, Qt::Key_Down, kMeta, 4, 4},
    {"Shift+End extends up to CR LF", kCrLfLines, 7, 7, Qt::Key_End, kShift, 7, 10},
    {"Home after CR LF goes to the line top", kCrLfLines, 8, 8, Qt::Key_Home, kNone, 6, 6},
    {"Alt+Down stops at the word end before CR LF", kCrLfLines, 7, 7, Qt::Key_Down, kAlt, 10, 10},
    {"Down steps over CR LF at once", kCrLfLines, 4, 4, Qt::Key_Down, kNone, 6, 6},
    {"Up steps back over CR LF at once", kCrLfLines, 6, 6, Qt::Key_Up, kNone, 4, 4},
    // An empty text has no laid-out line; the caret stays at its start.
    {"Alt+Left in an empty text stays", "", 0, 0, Qt::Key_Left, kAlt, 0, 0},
    {"Alt+Right in an empty text stays", "", 0, 0, Qt::Key_Right, kAlt, 0, 0},
    {"Home in an empty text stays", "", 0, 0, Qt::Key_Home, kNone, 0, 0},
    {"Shift+End in an empty text stays", "", 0, 0, Qt::Key_End, kShift, 0, 0},
    {"Meta+Down in an empty text stays", "", 0, 0, Qt::Key_Down, kMeta, 0, 0},
};

class KeyTableTest : public EditableTextFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTableTest, MovesTheSelection) {
    const KeyCase& c = GetParam();
    setValue(c.text, c.startBase, c.startExtent);
    press(c.key, c.modifiers);
    // Base and extent are compared one by one and the affinity is left out; the wrapped line end
    // has its own test for that.
    EXPECT_EQ(selection().baseOffset, c.expectedBase) << c.name;
    EXPECT_EQ(selection().extentOffset, c.expectedExtent) << c.name;
    // Moving the selection must leave the text as it was.
    EXPECT_EQ(value().text, c.text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the rest is dropped: "Shift+Up extends up"
                             // becomes "ShiftUpextendsup". Names must also stay unique after this,
                             // so two rows may not differ in spaces or signs alone.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // The cast matters because std::isalnum is undefined for a
                                 // negative char.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

using EditableKeysTest = EditableTextFixture;

TEST_F(EditableKeysTest, WordMovementSkipsSpacesAndNarrowNoBreakSpace) {
    // From the end of "ab" the move passes both spaces and the whole of "cd" to 6; from the start
    // of "cd" it goes back over them to 0.
    setValue(QStringLiteral("ab  cd"), 2);
    press(Qt::Key_Down, kAlt);
    EXPECT_EQ(selection().extentOffset, 6);
    setValue(QStringLiteral("ab  cd"), 4);
    press(Qt::Key_Up, kAlt);
    EXPECT_EQ(selection().extentOffset, 0);

    // A stem, U+202F and a suffix: the narrow space is skipped like a space.
    setValue(QStringLiteral(u"ab\u202Fcd ef"), 2);
    // The stem ends at 2, the narrow space takes 2-3 and the suffix 3-5, so one press goes from
    // stem end to suffix end.
    press(Qt::Key_Down, kAlt);
    EXPECT_EQ(selection().extentOffset, 5);
    setValue(QStringLiteral(u"ab\u202Fcd ef"), 3);
    press(Qt::Key_Up, kAlt);
    EXPECT_EQ(selection().extentOffset, 0);
}

TEST_F(EditableKeysTest, LineEndKeepsTheCaretOnItsLineWithUpstreamAffinity) {
    // Short enough along the line that the text wraps into several lines.
    view->resize(400, 120);
    // The lines run downwards, so it is the height of 120 that limits their length, not the width
    // of 400.
    setValue(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"), 0);
    press(Qt::Key_Right, kAlt);
    const TextSelection end = selection();
    // An end strictly inside the text shows that the line did wrap; without a wrap the checks
    // below would prove nothing about affinity.
    ASSERT_GT(end.extentOffset, 0);
    ASSERT_LT(end.extentOffset, value().text.size());
    // At a soft wrap one offset is both the end of a line and the start of the next. Upstream
    // affinity picks the earlier line.
    EXPECT_EQ(end.affinity, TextAffinity::upstream);
    // Drawn at the bottom of the first line, not at the top of the next.
    EXPECT_DOUBLE_EQ(caretPoint(end.extentOffset, TextAffinity::upstream).x(), caretPoint(0).x());
    // Equal x means the same line, and a greater y means further down it.
    EXPECT_GT(caretPoint(end.extentOffset, TextAffinity::upstream).y(), caretPoint(0).y());
}

TEST_F(EditableKeysTest, ThreeRightsAndThreeLeftsReturnToTheSameHeight) {
    setValue(QStringLiteral("abcdefgh\nab\nabcdefgh\nabcdefgh"), 6);
    // The lines start at 0, 9, 12 and 21. The second has only two letters, so it can't hold a
    // caret at the height of offset 6.
    const double startY = caretPoint(6).y();
    // The carets are 11, 18 and 27: the short line clamps the caret to its end, but the run
    // remembers the height it began with and takes it up again on the third line.
    for (int i = 0; i < 3; ++i) press(Qt::Key_Right);
    EXPECT_GT(selection().extentOffset, 21);  // on the last line
    EXPECT_DOUBLE_EQ(caretPoint(selection().extentOffset).y(), startY);
    // The same run continues backwards through 18 and 11 to 6. Had the height been taken anew from
    // the short line, the caret would end at 2.
    for (int i = 0; i < 3; ++i) press(Qt::Key_Left);
    EXPECT_EQ(selection().extentOffset, 6);
}

TEST_F(EditableKeysTest, TypingBetweenLineMovesStartsAFreshRun) {
    setValue(QStringLiteral("abcdefgh\nab\nabcdefgh"), 6);
    press(Qt::Key_Right);  // to the short line's end, 11
    EXPECT_EQ(selection().extentOffset, 11);
    // The short line becomes "abx" with the caret at 12, and the third line now starts at 13. A
    // fresh run goes on to 16, three letters down; the old run would have gone to 19, six letters
    // down.
    QTest::keyClicks(view.get(), QStringLiteral("x"));
    press(Qt::Key_Right);
    // The new run starts at the typed caret's height, not at the first line's.
    EXPECT_DOUBLE_EQ(caretPoint(selection().extentOffset).y(), caretPoint(12).y());
}

TEST_F(EditableKeysTest, WordOrCaretExtensionStopsAtTheBase) {
    // The caret is at the start of "cd", so the first press selects upwards over "ab " to 0.
    setValue(kWords, 3);
    press(Qt::Key_Up, kShift | kAlt);
    EXPECT_EQ(selection(), (TextSelection{3, 0}));
    // The extent moves from 0 to the end of "ab", still above the base.
    press(Qt::Key_Down, kShift | kAlt);
    EXPECT_EQ(selection().baseOffset, 3);
    EXPECT_EQ(selection().extentOffset, 2);
    // The next word end after 2 is 5, but that would pass the base at 3, so the extent stops there
    // and the selection is empty. Turning it downwards would take another press.
    press(Qt::Key_Down, kShift | kAlt);
    EXPECT_EQ(selection().baseOffset, 3);
    EXPECT_EQ(selection().extentOffset, 3);
}

// One row of the deletion table: the text and selection before the key, then the text and the
// caret expected after it. The selection after a deletion is always expected to be collapsed.
struct DeleteCase {
    const char* name;
    QString text;
    int base, extent;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString expectedText;
    int expectedCaret;
};

// In the first rows the accented letter is two code units, 1-3, and goes as one: backspace at 3
// and delete at 1 both leave "xy" with the caret at 1. A range of 2-3 starts inside that cluster
// and is widened to 1-3. Word backspace at 7 in "ab cd  ef" removes 3-7, the word and both spaces
// after it; word delete at 2 in "ab cd ef" removes 2-5, the space and the word. CR LF counts as
// one cluster too, so 2-4 is removed from either side.
const DeleteCase kDeleteCases[] = {
    {"backspace removes a whole cluster", QStringLiteral(u"xe\u0301y"), 3, 3, Qt::Key_Backspace, kNone,
     QStringLiteral("xy"), 1},
    {"delete removes a whole cluster", QStringLiteral(u"xe\u0301y"), 1, 1, Qt::Key_Delete, kNone,
     QStringLiteral("xy"), 1},
    {"backspace at the start changes nothing", QStringLiteral("ab"), 0, 0, Qt::Key_Backspace, kNone,
     QStringLiteral("ab"), 0},
    {"delete at the end changes nothing", QStringLiteral("ab"), 2, 2, Qt::Key_Delete, kNone, QStringLiteral("ab"), 2},
    {"a range is widened to whole clusters", QStringLiteral(u"xe\u0301y"), 2, 3, Qt::Key_Backspace, kNone,
     QStringLiteral("xy"), 1},
    {"word backspace removes the word and the spaces before the caret", QStringLiteral("ab cd  ef"), 7, 7,
     Qt::Key_Backspace, kCtrl, QStringLiteral("ab ef"), 3},
    {"word delete removes up to the next word end", QStringLiteral("ab cd ef"), 2, 2, Qt::Key_Delete, kCtrl,
     QStringLiteral("ab ef"), 2},
    {"backspace after CR LF removes both", QStringLiteral("ab\r\ncd"), 4, 4, Qt::Key_Backspace, kNone,
     QStringLiteral("abcd"), 2},
    {"delete before CR LF removes both", QStringLiteral("ab\r\ncd"), 2, 2, Qt::Key_Delete, kNone,
     QStringLiteral("abcd"), 2},
};

class DeleteTest : public EditableTextFixture, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, RemovesTheRange) {
    const DeleteCase& c = GetParam();
    setValue(c.text, c.base, c.extent);
    press(c.key, c.modifiers);
    EXPECT_EQ(value().text, c.expectedText) << c.name;
    EXPECT_EQ(selection(), TextSelection::collapsed(c.expectedCaret)) << c.name;
}

// With no name generator the cases are numbered, so the row's name in each failure message tells
// which one it was.
INSTANTIATE_TEST_SUITE_P(Deletion, DeleteTest, ::testing::ValuesIn(kDeleteCases));

TEST_F(EditableKeysTest, TypingAtTheLineEndKeepsCarriageReturnAndLineFeedTogether) {
    // End stops at 4, before the carriage return. A caret between the two characters would let the
    // typed letter split the line end.
    setValue(kCrLfLines, 1);
    press(Qt::Key_End);
    QTest::keyClicks(view.get(), QStringLiteral("x"));
    EXPECT_EQ(value().text, QStringLiteral("abcdx\r\nabcd\r\nab"));
}

TEST_F(EditableKeysTest, DeletionDoesNothingInAReadOnlyView) {
    setValue(QStringLiteral("abc"), 2);
    // Set after the value, with the caret at 2, where backspace in an editable view would remove
    // the "b".
    view->setReadOnly(true);
    press(Qt::Key_Backspace);
    EXPECT_EQ(value().text, QStringLiteral("abc"));
}

TEST_F(EditableKeysTest, TransposeSwapsTheClustersAroundTheCaret) {
    struct Case {
        QString text;
        int caret;
        QString expected;
        int expectedCaret;
    };
    // The clusters on either side of the caret change places and the caret goes after both: at 1,
    // "abc" becomes "bac" with the caret at 2. At the end of the text the last two clusters are
    // swapped instead. An accented letter moves with its mark, and at the start, or with a single
    // cluster, nothing changes.
    const Case cases[] = {
        {QStringLiteral("abc"), 3, QStringLiteral("acb"), 3},
        {QStringLiteral("abc"), 1, QStringLiteral("bac"), 2},
        {QStringLiteral("abc"), 0, QStringLiteral("abc"), 0},
        {QStringLiteral(u"ae\u0301"), 3, QStringLiteral(u"e\u0301a"), 3},
        {QStringLiteral("a"), 1, QStringLiteral("a"), 1},
    };
    for (const Case& c : cases) {
        setValue(c.text, c.caret);
        // The intent is invoked directly, so this doesn't depend on a key being bound to it.
        view->invokeIntent(TransposeCharactersIntent());
        EXPECT_EQ(value().text, c.expected) << c.text.toStdString() << " at " << c.caret;
        EXPECT_EQ(selection().extentOffset, c.expectedCaret);
        // No composing range with text in it may remain; an invalid or a collapsed one is
        // accepted.
        EXPECT_FALSE(value().composing.isValid() && !value().composing.isCollapsed());
    }
}

TEST_F(EditableKeysTest, SelectAllOfAnEmptyTextIsACaretAtZero) {
    // With nothing to select, both ends must be 0 and not an invalid offset.
    setValue(QString(), 0);
    press(Qt::Key_A, kCtrl);
    EXPECT_EQ(selection().baseOffset, 0);
    EXPECT_EQ(selection().extentOffset, 0);
    setValue(QStringLiteral("abc"), 1);
    press(Qt::Key_A, kCtrl);
    EXPECT_EQ(selection().baseOffset, 0);
    EXPECT_EQ(selection().extentOffset, 3);
}

// The view between two line edits in one window.
class EditableTabKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        TextStyle style;
        style.fontFamily = QStringLiteral("DejaVu Sans Mono");
        style.fontSize = 20;
        // Created without a parent; adding it to the layout makes it a child of the window, which
        // then owns it.
        view = new MongolEditableText(&controller, &focusNode, style);
        view->setMinimumSize(200, 200);
        layout->addWidget(view);
        layout->addWidget(after);
        // The order is before, view, after, so the line edit that gains the focus shows which way
        // it moved.
        QWidget::setTabOrder(before, view);
        QWidget::setTabOrder(view, after);
        window.show();
        // A widget reports keyboard focus only while its window is active, so the window has to be
        // active before setFocus is checked.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The caret stands between the two letters, so a typed tab would show up as "a\tb".
        controller.setValue(TextEditingValue(QStringLiteral("ab"), TextSelection::collapsed(1)));
        view->setFocus();
        ASSERT_TRUE(view->hasFocus());
    }

    // Declared before the line edits because their initializers take it as parent.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    TextEditingController controller;
    FocusNode focusNode;
    MongolEditableText* view = nullptr;
};

TEST_F(EditableTabKeyTest, TabTypesATabThatTakesRoomOnTheLine) {
    // A plain Tab in an editable view is typed as text and doesn't move the focus.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(controller.text(), QStringLiteral("a\tb"));
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(2));
    EXPECT_TRUE(view->hasFocus());
    MongolRenderEditable& render = view->renderEditable();
    // Caret tops are distances along the line. The tab lies between offsets 1 and 2, and the
    // letter "a" between 0 and 1.
    const double beforeTab = render.getLocalRectForCaret({1}).top();
    const double afterTab = render.getLocalRectForCaret({2}).top();
    // The tab must take more room than the letter; a tab without an advance would leave both
    // carets at the same height.
    EXPECT_GT(afterTab - beforeTab, render.getLocalRectForCaret({1}).top() - render.getLocalRectForCaret({0}).top());
}

TEST_F(EditableTabKeyTest, ShiftTabAndControlTabMoveTheFocusAndTypeNothing) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
    };
    // Qt reports Tab pressed with Shift as Key_Backtab, so the backward rows use that key together
    // with the Shift modifier.
    const Case cases[] = {
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false},
        {"Control+Tab", Qt::Key_Tab, Qt::ControlModifier, true},
        {"Control+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const Case& c : cases) {
        // The previous round left the focus on a line edit, so each round takes it back first.
        view->setFocus();
        QTest::keyClick(view, c.key, c.modifiers);
        EXPECT_TRUE((c.forward ? after : before)->hasFocus()) << c.name;
        EXPECT_EQ(controller.text(), QStringLiteral("ab")) << c.name;
    }
}

TEST_F(EditableTabKeyTest, InAReadOnlyViewOrOneThatPassesTabOnTabMovesTheFocus) {
    // The two settings are opposite in each round: first read-only without passing Tab on, then
    // editable with Tab passed on. Either one alone must be enough to send the focus to the next
    // widget and leave the text as it is.
    for (const bool readOnly : {true, false}) {
        view->setReadOnly(readOnly);
        view->setTabChangesFocus(!readOnly);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus()) << "read-only " << readOnly;
        EXPECT_EQ(controller.text(), QStringLiteral("ab"));
    }
}

}  // namespace

}  // namespace sarnel
