// The editable vertical text state: focus, the input method, the clipboard,
// the field's undo keys and robustness against odd input.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "editable_text_fixture.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

namespace {

using EditableTextTest = EditableTextFixture;

// Sends one event straight to the target and returns after it has been handled, so a test can
// check the state on its next line. The event may live on the stack because sendEvent does not
// take ownership. Replacement offsets count from the caret; with both strings empty only the
// attributes act.
void sendInputMethodEvent(QWidget* target, const QString& preedit, const QString& commit,
                          int replacementStart = 0, int replacementLength = 0,
                          const QList<QInputMethodEvent::Attribute>& attributes = {}) {
    QInputMethodEvent event(preedit, attributes);
    event.setCommitString(commit, replacementStart, replacementLength);
    QCoreApplication::sendEvent(target, &event);
}

// Setting the text of an unfocused field leaves the selection invalid, which the assertion pins
// down first. The caret seen afterwards can therefore only come from the focus change: "abc" has
// three code units, so it lands at 3.
TEST_F(EditableTextTest, FocusGainPlacesTheCaretAtTheEndAndOpensTheInputConnection) {
    view->clearFocus();
    controller.setText(QStringLiteral("abc"));
    ASSERT_FALSE(selection().isValid());
    view->setFocus();
    EXPECT_EQ(selection(), TextSelection::collapsed(3));
    EXPECT_TRUE(view->hasInputConnection());
    EXPECT_TRUE(focusNode.hasFocus());
    EXPECT_TRUE(view->isCursorBlinkActive());
    // A blink starts with the caret fully drawn, so it is visible the moment the field gains
    // focus.
    EXPECT_EQ(view->cursorOpacity(), 1.0);
}

// The handle and the widget stay in step both ways: dropping the focus on the handle takes it from
// the view, and asking on the handle gives it back.
TEST_F(EditableTextTest, FocusHandleRequestsMoveTheKeyboardFocus) {
    focusNode.unfocus();
    EXPECT_FALSE(view->hasFocus());
    EXPECT_FALSE(focusNode.hasFocus());
    focusNode.requestFocus();
    EXPECT_TRUE(view->hasFocus());
}

// The sibling is a plain QWidget, whose default focus policy is Qt::NoFocus, so Qt itself would
// leave the focus where it is. The field has to give it up because of a press that it does not
// receive.
TEST_F(EditableTextTest, APressOutsideTheFieldRemovesFocus) {
    QWidget window;
    window.resize(400, 300);
    // The window owns the field and is a local of the test, so the field is destroyed before the
    // fixture's controller and focus handle that it points to.
    auto* field = new MongolEditableText(&controller, &focusNode, {}, &window);
    field->setGeometry(0, 0, 200, 300);
    auto* outside = new QWidget(&window);
    outside->setGeometry(200, 0, 200, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window must be active and exposed by now, since a widget in an inactive window does not
    // get the keyboard focus.
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(field->hasFocus());
    QTest::mousePress(outside, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(focusNode.hasFocus());
}

// Typing goes in at the caret and moves it along: "ad" with the caret at 1 becomes "abcd" with the
// caret at 1 + 2 = 3. With 1 to 3 selected, Return replaces "bc" by a line feed and leaves the
// caret after it, at 2.
TEST_F(EditableTextTest, TypedKeysInsertTextAtTheCaretAndReplaceTheSelection) {
    setValue(QStringLiteral("ad"), 1);
    QTest::keyClicks(view.get(), QStringLiteral("bc"));
    EXPECT_EQ(value().text, QStringLiteral("abcd"));
    EXPECT_EQ(selection(), TextSelection::collapsed(3));
    setValue(QStringLiteral("abcd"), 1, 3);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(value().text, QStringLiteral("a\nd"));
    EXPECT_EQ(selection(), TextSelection::collapsed(2));
}

// The preedit is part of the field's text while it is composed, and the composing range marks it.
// Two letters composed at 1 give the range 1 to 3, with the caret at its end.
TEST_F(EditableTextTest, CompositionShowsAsTheComposingRangeUntilCommitted) {
    setValue(QStringLiteral("ab"), 1);
    sendInputMethodEvent(view.get(), QStringLiteral(u"\u1820\u1821"), QString());
    EXPECT_EQ(value().text, QStringLiteral(u"a\u1820\u1821b"));
    EXPECT_EQ(value().composing, (TextRange{1, 3}));
    EXPECT_EQ(selection(), TextSelection::collapsed(3));
    // The next preedit replaces the previous one.
    sendInputMethodEvent(view.get(), QStringLiteral(u"\u1822"), QString());
    EXPECT_EQ(value().text, QStringLiteral(u"a\u1822b"));
    EXPECT_EQ(value().composing, (TextRange{1, 2}));
    // The committed text takes the place of the preedit and is not added after it. Two letters
    // from offset 1 put the caret at 3, and the composing range collapses.
    sendInputMethodEvent(view.get(), QString(), QStringLiteral(u"\u1823\u1824"));
    EXPECT_EQ(value().text, QStringLiteral(u"a\u1823\u1824b"));
    EXPECT_TRUE(value().composing.isCollapsed());
    EXPECT_EQ(selection(), TextSelection::collapsed(3));
}

// The composing text is underlined: in vertical lines the underline runs
// down beside the letters, as long as they are, and goes when committed.
TEST_F(EditableTextTest, TheComposingTextIsUnderlinedDownItsSide) {
    // The text before it ends in a line feed, so the composed letters stand alone on the second
    // line, at offsets 4 to 7, and one box covers them.
    const QString composing = QStringLiteral(u"\u1830\u1820\u1822");
    setValue(QStringLiteral("abc\n"), 4);
    sendInputMethodEvent(view.get(), composing, QString());
    ASSERT_EQ(value().composing, (TextRange{4, 7}));
    const QList<QRectF> boxes = view->renderEditable().getBoxesForSelection(TextSelection{4, 7});
    ASSERT_EQ(boxes.size(), 1);
    const QRect box = boxes.front().toAlignedRect();
    // The longest straight run of ink down any pixel column beside or in the
    // box, in a second paint (which draws text kept shaped from the first).
    const auto longestInkDown = [&] {
        view->grab();
        const QImage image = view->grab().toImage();
        int longest = 0;
        // The scan starts four pixels left of the box because the underline may lie beside the
        // letters. The lower bound of 0 keeps the pixel lookup inside the image.
        for (int x = std::max(0, box.left() - 4); x <= box.right(); ++x) {
            int run = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                // A light pixel sets the run back to 0, so only unbroken ink counts; separate
                // strokes in one column do not add up.
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    };
    // For a box 50 pixels high the run must reach 45 while composing and stay under 25 after the
    // commit. The second bound is not zero because the letters have dark strokes of their own.
    EXPECT_GE(longestInkDown(), box.height() * 9 / 10);
    sendInputMethodEvent(view.get(), QString(), composing);
    EXPECT_LT(longestInkDown(), box.height() / 2);
}

TEST_F(EditableTextTest, CompositionIsNotRecordedInTheHistoryUntilCommitted) {
    setValue(QStringLiteral("ab"), 2);
    // The push for "ab" must be through before the size is read; landing later, it would be
    // counted as an entry of the composition.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->history().isPushPending(); }, 5000));
    const int before = view->history().stack().size();
    sendInputMethodEvent(view.get(), QStringLiteral("xy"), QString());
    // Checked at once, without waiting: a preedit must not even schedule a push. The commit then
    // does, and adds exactly one entry.
    EXPECT_FALSE(view->history().isPushPending());
    sendInputMethodEvent(view.get(), QString(), QStringLiteral("xy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->history().isPushPending(); }, 5000));
    EXPECT_EQ(view->history().stack().size(), before + 1);
    EXPECT_EQ(view->history().stack().currentValue()->text, QStringLiteral("abxy"));
}

// History entries are pushed with a delay, so keys typed in quick succession share one entry. That
// is why a single undo takes back all of "abc".
TEST_F(EditableTextTest, UndoAndRedoKeysUseTheFieldHistory) {
    setValue(QStringLiteral("x"), 1);
    // Waiting here gives "x" an entry of its own, the state the undo below returns to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->history().isPushPending(); }, 5000));
    QTest::keyClicks(view.get(), QStringLiteral("abc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->history().isPushPending(); }, 5000));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("x"));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(value().text, QStringLiteral("xabc"));
}

// The second line starts at offset 6, so the selection from 9 to 13 is reported relative to it:
// the anchor is 9 - 6 = 3 and the cursor 13 - 6 = 7. The cursor is the extent of the selection,
// the anchor its base.
TEST_F(EditableTextTest, InputMethodQueriesDescribeTheCaretAndItsSurroundings) {
    setValue(QStringLiteral("first\nsecond line\nthird"), 9, 13);
    EXPECT_TRUE(view->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(view->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhMultiLine);
    EXPECT_EQ(view->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("second line"));
    EXPECT_EQ(view->inputMethodQuery(Qt::ImCursorPosition).toInt(), 7);
    EXPECT_EQ(view->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 3);
    EXPECT_EQ(view->inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("ond "));
    // The input method learns of a sliver at the right end of the caret bar,
    // so that its candidate window comes beside the vertical line.
    const QRectF caret = view->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const QRectF bar = view->renderEditable().getLocalRectForCaret(selection().extent());
    EXPECT_GT(bar.width(), bar.height());  // a bar across the vertical line
    EXPECT_EQ(caret.left(), bar.right());
    EXPECT_EQ(caret.top(), bar.top());
    EXPECT_EQ(caret.height(), bar.height());
    EXPECT_GT(caret.width(), 0);

    // A selection the input method asks for is relative to the surrounding text.
    QList<QInputMethodEvent::Attribute> attributes{{QInputMethodEvent::Selection, 0, 6, QVariant()}};
    // Both strings are empty, so only the selection changes. Start 0 and length 6 count from the
    // line start at 6, which selects 6 to 12, the word "second".
    sendInputMethodEvent(view.get(), QString(), QString(), 0, 0, attributes);
    EXPECT_EQ(selection().baseOffset, 6);
    EXPECT_EQ(selection().extentOffset, 12);
}

// A line feed ends the line, and a carriage return directly before it belongs to the break. In the
// second case the break takes offsets 3 and 4, so "two" starts at 5 and the caret at 6 is inside
// it.
TEST_F(EditableTextTest, TheSurroundingTextIsTheHardLineWithoutItsBreak) {
    const struct {
        const char* name;
        QString text;
        int caret;
        QString expected;
    } cases[] = {
        {"line feeds", QStringLiteral("one\ntwo\nthree"), 5, QStringLiteral("two")},
        {"carriage return and line feed", QStringLiteral("one\r\ntwo\r\nthree"), 6, QStringLiteral("two")},
        {"a lone carriage return is text", QStringLiteral("one\rtwo\nthree"), 5, QStringLiteral("one\rtwo")},
        {"the caret at the end of a line", QStringLiteral("one\r\ntwo"), 3, QStringLiteral("one")},
    };
    for (const auto& c : cases) {
        setValue(c.text, c.caret);
        EXPECT_EQ(view->inputMethodQuery(Qt::ImSurroundingText).toString(), c.expected) << c.name;
    }
}

TEST_F(EditableTextTest, NewLineActionChangesNothingAndNextMovesFocus) {
    QWidget window;
    auto* first = new MongolEditableText(&controller, &focusNode, {}, &window);
    auto* second = new QWidget(&window);
    // A plain QWidget takes no focus by default, so without this policy the move to the next
    // widget would pass it by.
    second->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    // This changes the shared controller, so the new field shows the text although it is not the
    // fixture's own view.
    setValue(QStringLiteral("ab"), 1);
    first->performAction(TextInputAction::newline);
    EXPECT_EQ(value().text, QStringLiteral("ab"));
    EXPECT_TRUE(first->hasFocus());
    first->performAction(TextInputAction::next);
    EXPECT_TRUE(second->hasFocus());
}

// The selection runs backwards, from base 3 to extent 1, and the paste must still replace the
// range 1 to 3. The caret ends at 1 + 3 = 4, after the pasted text.
TEST_F(EditableTextTest, PasteOverARangeKeepsLineBreaksAndPutsTheCaretAfter) {
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
    setValue(QStringLiteral("abcd"), 3, 1);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("ax\nyd"));
    EXPECT_EQ(selection(), TextSelection::collapsed(4));
}

TEST_F(EditableTextTest, CutOnAReadOnlyViewChangesNothingButCopyWorks) {
    QGuiApplication::clipboard()->setText(QStringLiteral("keep"));
    setValue(QStringLiteral("abcd"), 0, 2);
    view->setReadOnly(true);
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("abcd"));
    // The old clipboard text shows that a refused cut does not quietly act as a copy.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep"));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));
    EXPECT_EQ(view->clipboardStatus(), ClipboardStatus::pasteable);
}

// The caret collapses to the start of the removed range.
TEST_F(EditableTextTest, CutRemovesTheRangeIntoTheClipboard) {
    setValue(QStringLiteral("abcd"), 1, 3);
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("ad"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
    EXPECT_EQ(selection(), TextSelection::collapsed(1));
}

// Replacing the range by an empty string would delete it, so an empty clipboard must leave both
// the text and the selection alone.
TEST_F(EditableTextTest, PastingAnEmptyClipboardTextKeepsTheSelectedText) {
    QGuiApplication::clipboard()->setText(QString());
    setValue(QStringLiteral("abcd"), 1, 3);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("abcd"));
    EXPECT_EQ(selection(), (TextSelection{1, 3}));
}

// Without ending the composition, the range 2 to 3 would outlive the edit, and the next preedit
// would overwrite whatever stood there by then.
TEST_F(EditableTextTest, AnEditDuringACompositionEndsItSoTheNextComposedTextKeepsTheEdit) {
    setValue(QStringLiteral("ab"), 2);
    sendInputMethodEvent(view.get(), QStringLiteral("x"), QString());
    ASSERT_EQ(value().composing, (TextRange{2, 3}));
    QGuiApplication::clipboard()->setText(QStringLiteral("PQ"));
    // The paste goes in after the preedit, whose "x" becomes ordinary text. The caret is then at
    // 5, where "y" is composed next.
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("abxPQ"));
    EXPECT_TRUE(value().composing.isCollapsed());
    // The input method goes on composing after the pasted text.
    sendInputMethodEvent(view.get(), QStringLiteral("y"), QString());
    EXPECT_EQ(value().text, QStringLiteral("abxPQy"));

    // An undo puts back a text the composing range knows nothing of.
    const auto recorded = [&] { return QTest::qWaitFor([&] { return !view->history().isPushPending(); }, 5000); };
    // Two recorded states are needed, the longer one first, so that the undo returns to a text
    // that differs from the one being composed in.
    setValue(QStringLiteral("abcdefgh"), 8);
    ASSERT_TRUE(recorded());
    setValue(QStringLiteral("abcd"), 4);
    ASSERT_TRUE(recorded());
    // The preedit makes no history entry, so the current entry is still "abcd" and one undo lands
    // on "abcdefgh".
    sendInputMethodEvent(view.get(), QStringLiteral("x"), QString());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value().text, QStringLiteral("abcdefgh"));
    EXPECT_TRUE(value().composing.isCollapsed());
    sendInputMethodEvent(view.get(), QStringLiteral("y"), QString());
    // The check does not fix where the caret stands after the undo. It takes out the composed "y"
    // and requires the other eight letters to be intact.
    EXPECT_EQ(QString(value().text.toString()).remove(QLatin1Char('y')), QStringLiteral("abcdefgh"));
}

// The listener hears of typed text but not of the value set by the test, hence one call. Its
// exception must not escape the key event nor roll back the inserted letter.
TEST_F(EditableTextTest, OnChangedErrorsAreReportedAndTheValueStays) {
    int calls = 0;
    view->setOnChanged([&](const TextRope&) {
        ++calls;
        throw std::runtime_error("listener failed");
    });
    setValue(QStringLiteral("a"), 1);
    QTest::keyClicks(view.get(), QStringLiteral("b"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value().text, QStringLiteral("ab"));
}

TEST_F(EditableTextTest, OddInputMethodEventsAndHugePastesKeepTheText) {
    setValue(QStringLiteral("abc"), 1);
    // Counted from the caret at 1, the replacement would run from -999,999 to 1,999,000,001. Cut
    // to the text it covers 0 to 3, so "X" replaces everything.
    sendInputMethodEvent(view.get(), QString(), QStringLiteral("X"), -1'000'000, 2'000'000'000);
    EXPECT_EQ(value().text, QStringLiteral("X"));  // the replacement is clamped to the text
    setValue(QStringLiteral("abc"), 1);
    QList<QInputMethodEvent::Attribute> wild{{QInputMethodEvent::Selection, -50, 900, QVariant()},
                                             {QInputMethodEvent::Cursor, 99, 1, QVariant()}};
    // A replacement with a negative length must delete nothing, and the wild selection must end up
    // within the three letters.
    sendInputMethodEvent(view.get(), QString(), QString(), 5, -7, wild);
    EXPECT_EQ(value().text, QStringLiteral("abc"));
    EXPECT_TRUE(selection().isValid() && selection().end() <= 3);

    const QString huge(2'000'000, QChar(u'\u1820'));
    QGuiApplication::clipboard()->setText(huge);
    setValue(QStringLiteral("ab"), 1);
    press(Qt::Key_V, Qt::ControlModifier);
    // Two million letters join the two already there, and the caret goes from 1 to 2,000,001.
    EXPECT_EQ(value().text.size(), huge.size() + 2);
    EXPECT_EQ(selection(), TextSelection::collapsed(int(huge.size()) + 1));
}

}  // namespace

}  // namespace sarnel
