// Pointer gestures over the vertical text field, with real mouse and touch
// events: clicks, double and triple clicks, drags by word, right clicks,
// Shift+click, touch taps and long presses, and the handles they show.
#include <QMenu>
#include <gtest/gtest.h>

#include "text_field_fixture.h"

namespace sarnel {

namespace {

using TextFieldGestureTest = TextFieldFixture;

TEST_F(TextFieldGestureTest, AClickPlacesTheCaretAndHidesTheHandles) {
    // A touch first, so that handles show.
    tap(pointAt(3));
    settle();
    ASSERT_EQ(selection(), TextSelection::collapsed(3));
    // The handles must show before the click, or the checks that they are hidden afterwards would
    // prove nothing.
    ASSERT_TRUE(field->showSelectionHandles());
    ASSERT_TRUE(overlay()->startHandleShown());

    click(pointAt(7));
    settle();
    EXPECT_EQ(selection(), TextSelection::collapsed(7));
    EXPECT_TRUE(editable().hasFocus());
    EXPECT_FALSE(field->showSelectionHandles());
    EXPECT_FALSE(overlay()->startHandleShown());
    EXPECT_FALSE(toolbarShown());
}

TEST_F(TextFieldGestureTest, ClicksSelectByCount) {
    struct Case {
        const char* name;
        int offset;
        int count;
        TextSelection expected;
    };
    // "delta" is 17 to 22 and its line break is at 22, so its paragraph ends at 23. The last
    // paragraph has no break and stops at the text's length, 45. A fourth click does not start
    // counting again from a caret.
    const Case cases[] = {
        {"a single click places the caret", 13, 1, TextSelection::collapsed(13)},
        {"a double click selects the word", 18, 2, TextSelection{17, 22}},
        {"a triple click selects the paragraph with its line break", 18, 3, TextSelection{11, 23}},
        {"the last paragraph ends at the text end", 40, 3, TextSelection{36, 45}},
        {"a fourth click still selects the paragraph", 25, 4, TextSelection{23, 36}},
    };
    for (const Case& c : cases) {
        click(middleOf(c.offset), c.count);
        // Only the ends are compared, so these cases do not depend on which end is the base.
        EXPECT_EQ(selection().start(), c.expected.start()) << c.name;
        EXPECT_EQ(selection().end(), c.expected.end()) << c.name;
    }
}

TEST_F(TextFieldGestureTest, AClickOnTheEmptyLineAfterAFinalLineFeedPutsTheCaretAtTheEnd) {
    // The break takes offset 45, so the empty line holds the single offset 46. The events are
    // processed before points are computed, so that these are measured on the new text.
    controller.setText(kText + QLatin1Char('\n'));
    QApplication::processEvents();
    // One line width to the right of the last line, at its top and further down.
    const QPoint lastLine = pointAt(40);
    // Two heights are tried because the empty line has no character to aim at: a click anywhere
    // along it must give 46.
    for (const int y : {field->y() + 13, field->y() + 200}) {
        click(QPoint(lastLine.x() + int(lineWidth()), y));
        EXPECT_EQ(selection(), TextSelection::collapsed(46)) << "at y " << y;
    }
    // The caret stands on that empty line, to the right of the last text.
    const QRectF caret = render().getLocalRectForCaret(selection().extent());
    // Upstream affinity ties offset 45 to the text before it, that is, to the end of the last
    // filled line. One pixel is allowed for rounding.
    const QRectF lastText = render().getLocalRectForCaret({45, TextAffinity::upstream});
    EXPECT_GE(caret.left(), lastText.left() + lineWidth() - 1);
}

TEST_F(TextFieldGestureTest, ATripleClickInTextWithoutLineBreaksSelectsEverything) {
    controller.setText(QStringLiteral("one two three"));
    QApplication::processEvents();
    click(middleOf(5), 3);
    EXPECT_EQ(selection().start(), 0);
    EXPECT_EQ(selection().end(), 13);
}

TEST_F(TextFieldGestureTest, ADoubleClickOnTheLastWordBeforeCarriageReturnLineFeedSelectsTheWordAlone) {
    controller.setText(QStringLiteral("ab cd\r\nef"));
    QApplication::processEvents();
    // "cd" is 3 to 5 and the carriage return stands at 5, so an end of 6 or 7 would mean that
    // break characters were taken into the word.
    click(middleOf(3), 2);
    EXPECT_EQ(selection().start(), 3);
    EXPECT_EQ(selection().end(), 5);
}

TEST_F(TextFieldGestureTest, ATripleClickTakesCarriageReturnAndLineFeedAsOneBreakAndALoneReturnAsText) {
    // "one\r\n" | "two\rthree\r\n" | "four": a lone carriage return does not end a line.
    controller.setText(QStringLiteral("one\r\ntwo\rthree\r\nfour"));
    QApplication::processEvents();
    // The lines start at 0, 5 and 16. The lone carriage return is at 8, in the middle of the
    // second line, so clicks at 6 and at 12, on either side of it, select the same 5 to 16.
    const struct {
        const char* name;
        int offset;
        TextSelection expected;
    } cases[] = {
        {"the first line with both break characters", 1, TextSelection{0, 5}},
        {"a line holding a lone carriage return", 6, TextSelection{5, 16}},
        {"after the lone carriage return", 12, TextSelection{5, 16}},
        {"the last line", 18, TextSelection{16, 20}},
    };
    for (const auto& c : cases) {
        click(middleOf(c.offset), 3);
        EXPECT_EQ(selection().start(), c.expected.start()) << c.name;
        EXPECT_EQ(selection().end(), c.expected.end()) << c.name;
    }
}

TEST_F(TextFieldGestureTest, ADragSelectsByCharacterOrByWholeWordsAfterADoubleClick) {
    // A drag after a single click takes the exact offsets, with the base where the button went
    // down.
    clickAndDrag(pointAt(13), pointAt(19));
    EXPECT_EQ(selection(), (TextSelection{13, 19}));

    // Double click in "gamma", drag into "delta": both words whole.
    clickAndDrag(middleOf(13), middleOf(19), 2);
    EXPECT_EQ(selection().start(), 11);
    EXPECT_EQ(selection().end(), 22);

    // On into "epsilon" on the next line, and backwards into "alpha".
    clickAndDrag(middleOf(13), middleOf(25), 2);
    EXPECT_EQ(selection(), (TextSelection{11, 30}));
    // Dragging backwards moves the base to the far end of the first word, 22, so that "delta"
    // stays whole while the extent runs to the start of "alpha".
    clickAndDrag(middleOf(19), middleOf(2), 2);
    EXPECT_EQ(selection(), (TextSelection{22, 0}));

    // After a triple click the drag goes by paragraphs.
    clickAndDrag(middleOf(13), middleOf(25), 3);
    // The second paragraph runs from 23 to 36 with its line break at 35, so the extent ends behind
    // the break.
    EXPECT_EQ(selection(), (TextSelection{11, 36}));
}

TEST_F(TextFieldGestureTest, ARightClickOutsideTheSelectionSelectsTheWordThereForTheContextMenu) {
    click(middleOf(2), 2);
    // The old selection has to be elsewhere, so that the right click at 19 falls outside it.
    ASSERT_EQ(selection(), (TextSelection{0, 5}));

    click(middleOf(19), 1, Qt::RightButton);
    settle();
    EXPECT_EQ(selection(), (TextSelection{17, 22}));
    ASSERT_NE(field->contextMenu(), nullptr);
    EXPECT_TRUE(field->contextMenu()->isVisible());
    // A menu at the pointer, not the touch toolbar or handles.
    const QPoint pointer = window->mapToGlobal(middleOf(19));
    EXPECT_LE((field->contextMenu()->geometry().topLeft() - pointer).manhattanLength(), 2);
    EXPECT_FALSE(toolbarShown());
    EXPECT_FALSE(field->showSelectionHandles());
    field->contextMenu()->close();
}

TEST_F(TextFieldGestureTest, ARightClickInsideTheSelectionKeepsIt) {
    clickAndDrag(pointAt(2), pointAt(20));
    ASSERT_EQ(selection(), (TextSelection{2, 20}));
    click(middleOf(14), 1, Qt::RightButton);
    // Had the click counted as outside, "gamma" (11 to 16) would be selected instead.
    EXPECT_EQ(selection(), (TextSelection{2, 20}));
    ASSERT_NE(field->contextMenu(), nullptr);
    field->contextMenu()->close();
}

TEST_F(TextFieldGestureTest, ShiftClickAndShiftDragExtendFromTheBase) {
    click(pointAt(3));
    click(pointAt(15), 1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selection(), (TextSelection{3, 15}));
    // The second Shift+click starts again from the base at 3 and not from the extent at 15, which
    // the first one had set.
    click(pointAt(25), 1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selection(), (TextSelection{3, 25}));
}

TEST_F(TextFieldGestureTest, ATouchTapShowsTheCaretHandleBesideTheCaret) {
    tap(pointAt(14));
    settle();
    EXPECT_EQ(selection(), TextSelection::collapsed(14));
    EXPECT_TRUE(overlay()->startHandleShown());
    detail::SelectionHandleOverlay* handle = overlay()->selectionOverlay().startHandle();
    // Stops the test here if there is no handle, since the checks below use the pointer.
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->type(), TextSelectionHandleType::collapsed);
    EXPECT_TRUE(handle->isVisible());
    // One handle for a caret, standing to the right of the caret bar.
    EXPECT_FALSE(overlay()->selectionOverlay().endHandle()->isVisible());
    // The caret of vertical text is a bar lying across its line, so its right end is one line
    // width from its left. The rectangle is in the text's own coordinates and is moved into the
    // window's, in which the handle's rectangle is compared.
    const QRectF caret = render().getLocalRectForCaret({14, TextAffinity::downstream});
    const QPointF caretRight = QPointF(editable().mapTo(window.get(), QPoint(0, 0))) + caret.topLeft() +
                               QPointF(lineWidth(), 0);
    EXPECT_GE(handle->handleRect().left(), caretRight.x());
    EXPECT_NEAR(handle->handleRect().center().y(), caretRight.y(), 2.0);
}

TEST_F(TextFieldGestureTest, ALongPressSelectsTheWordAndShowsHandlesAndToolbar) {
    longPress(middleOf(19));
    settle();
    // Offset 19 lies in "delta", and the whole word is taken at the press, without a drag.
    EXPECT_EQ(selection().start(), 17);
    EXPECT_EQ(selection().end(), 22);
    EXPECT_TRUE(overlay()->startHandleShown());
    EXPECT_TRUE(overlay()->endHandleShown());
    EXPECT_TRUE(toolbarShown());
}

TEST_F(TextFieldGestureTest, ALongPressInAnEmptyFieldShowsTheHandle) {
    controller.setText(QString());
    QApplication::processEvents();
    // With no character to aim at, the point is given directly, 20 pixels inside the field's left
    // edge.
    longPress(QPoint(kFieldLeft + 20, 60));
    settle();
    EXPECT_TRUE(selection().isCollapsed());
    EXPECT_EQ(selection().baseOffset, 0);
    // The handle is asked for although there is no text to select.
    EXPECT_TRUE(field->showSelectionHandles());
}

TEST_F(TextFieldGestureTest, OnMacOSALongPressPlacesTheCaretAndDraggingMovesIt) {
    field->setTargetPlatform(TargetPlatform::macOS);
    touchPress(pointAt(14));
    // The wait goes past the long press time, so the press has been recognised before the finger
    // moves. The selection is read with the finger still down.
    QTest::qWait(TextSelectionGestureDetector::kLongPressTimeoutMs + 300);
    // Offset 14 is inside "gamma", and here the press leaves a caret there instead of selecting 11
    // to 16.
    EXPECT_EQ(selection(), TextSelection::collapsed(14));
    touchMove(pointAt(20));
    EXPECT_EQ(selection(), TextSelection::collapsed(20));
    touchRelease(pointAt(20));
}

TEST_F(TextFieldGestureTest, OnLinuxALongPressDragExtendsByWholeWords) {
    field->setTargetPlatform(TargetPlatform::linuxDesktop);
    touchPress(middleOf(13));
    QTest::qWait(TextSelectionGestureDetector::kLongPressTimeoutMs + 300);
    // Here the press alone selects "gamma". The base then stays at 11 while the extent goes to 30,
    // the end of "epsilon", across the line break at 22.
    EXPECT_EQ(selection(), (TextSelection{11, 16}));
    touchMove(middleOf(25));
    EXPECT_EQ(selection(), (TextSelection{11, 30}));
    touchRelease(middleOf(25));
}

TEST_F(TextFieldGestureTest, WithoutATouchNoHandleShowsWhenTheFieldTakesTheFocus) {
    // As when a window opens a file: a new text without a caret, then the
    // focus, which puts the caret at the end; no pointer has been used.
    editable().clearFocus();
    controller.setText(kText + QStringLiteral(" more"));
    field->setFocus();
    settle();
    ASSERT_TRUE(editable().hasFocus());
    // The five added characters make the text 50 long, so this is its end.
    ASSERT_EQ(selection(), TextSelection::collapsed(50));
    EXPECT_FALSE(field->showSelectionHandles());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(overlay()->startHandleShown());
    const detail::SelectionHandleOverlay* handle = overlay()->selectionOverlay().startHandle();
    // A handle that was never created and one that exists but is hidden are both accepted.
    EXPECT_TRUE(!handle || !handle->isVisible());
}

TEST_F(TextFieldGestureTest, AKeyboardSelectionNeverShowsHandles) {
    // The touch makes the handles show first, so that the key press has something to hide.
    tap(pointAt(14));
    settle();
    ASSERT_TRUE(field->showSelectionHandles());
    // Lines run downwards, so the Down key moves by one character, from 14 to 15, and not to
    // another line.
    QTest::keyClick(&editable(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection(), (TextSelection{14, 15}));
    EXPECT_FALSE(field->showSelectionHandles());
}

TEST_F(TextFieldGestureTest, APressBesideTheTextInTheFieldsPaddingFocusesTheText) {
    editable().clearFocus();
    // Three pixels from the field's left edge lies in its padding, beside the text. The field has
    // to pass the press on, and a valid selection shows that a caret was placed as well.
    const QPoint inPadding(kFieldLeft + 3, 200);
    click(inPadding);
    EXPECT_TRUE(editable().hasFocus());
    EXPECT_TRUE(selection().isValid());
}

TEST_F(TextFieldGestureTest, ThePointerIsTheTextCursorOverTheField) {
    EXPECT_EQ(field->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(editable().cursor().shape(), Qt::IBeamCursor);  // inherited from the field
}

}  // namespace

}  // namespace sarnel
