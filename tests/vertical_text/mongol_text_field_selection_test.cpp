// The selection handles and the toolbar of the vertical text field: handle
// drags across vertical lines, handles that never cross, the toolbar's
// buttons, its side and its overflow, and the clipboard through it.
#include <QAction>
#include <QClipboard>
#include <gtest/gtest.h>

#include "text_field_fixture.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

namespace {

using TextFieldSelectionTest = TextFieldFixture;

// The line (0 to 3) that an offset lies on in the fixture's text.
int lineOf(int offset) {
    if (offset <= 10) return 0;
    if (offset <= 22) return 1;
    if (offset <= 35) return 2;
    return 3;
}

// Lists the buttons in the toolbar's own order, whether they are visible or not, so it also covers
// those behind the overflow button. No toolbar gives an empty list.
QStringList toolbarIcons(MongolTextSelectionToolbar* toolbar) {
    QStringList icons;
    if (!toolbar) return icons;
    for (const MongolTextSelectionToolbarButton* button : toolbar->buttons()) icons << button->iconName();
    return icons;
}

TEST(HandleSnapTest, APointerMovesAHandleOnlyByWholeLineWidths) {
    struct Case {
        double previous, x, expected;
    };
    // With a line width of 30, the distance is cut to whole widths towards zero in both
    // directions. From 100, a pointer at 175 is 2.5 widths away and gives 160; one at 15 is 2.8
    // widths to the left and gives 40. At 71 the distance is 29, which is not yet a width, so the
    // handle stays.
    const Case cases[] = {
        {100, 110, 100}, {100, 129.9, 100}, {100, 130, 130}, {100, 175, 160},
        {100, 71, 100},  {100, 70, 70},     {100, 15, 40},   {100, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MongolTextSelectionOverlay::snapToLineWidth(c.previous, c.x, 30), c.expected)
            << c.previous << " -> " << c.x;
    }
}

TEST(SelectionHandleShapeTest, HandlesStandOnTheirPointByType) {
    const MongolTextSelectionControls& controls = MongolTextSelectionControls::instance();
    EXPECT_EQ(controls.getHandleSize(40), QSizeF(22, 22));
    // The anchor is the point of the handle's box that is put on the text position: the bottom
    // right corner for the left handle and the top left for the right one. For a caret it lies 4
    // pixels left of the box, at half its height, so the handle stands clear to the right and
    // centred.
    EXPECT_EQ(controls.getHandleAnchor(TextSelectionHandleType::left, 40), QPointF(22, 22));
    EXPECT_EQ(controls.getHandleAnchor(TextSelectionHandleType::right, 40), QPointF(0, 0));
    EXPECT_EQ(controls.getHandleAnchor(TextSelectionHandleType::collapsed, 40), QPointF(-4, 11));

    // The drop's point is the box's top-left corner, turned by the type.
    QImage image(22, 22, QImage::Format_ARGB32);
    const auto paint = [&](TextSelectionHandleType type) {
        // Clearing first keeps the handle painted before from showing through in the pixels
        // checked next.
        image.fill(Qt::transparent);
        // The painter lives only inside the lambda, so painting has ended before the pixels are
        // read.
        QPainter painter(&image);
        controls.paintHandle(painter, type, QRectF(0, 0, 22, 22), Qt::red);
    };
    paint(TextSelectionHandleType::right);
    // The point only has to be nearly opaque, which leaves room for smoothed edges, while the
    // corners outside the drop must be fully clear.
    EXPECT_GT(qAlpha(image.pixel(1, 1)), 200);     // the point, top left
    EXPECT_EQ(qAlpha(image.pixel(20, 1)), 0);      // round elsewhere
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);
    paint(TextSelectionHandleType::left);
    EXPECT_GT(qAlpha(image.pixel(20, 20)), 200);   // the point, bottom right
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

class HandleDragTest : public TextFieldFixture {
protected:
    void SetUp() override {
        TextFieldFixture::SetUp();
        // A touch long press on "delta" selects it with both handles shown.
        longPress(middleOf(19));
        settle();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can rely on
        // this range and on the handles being there.
        ASSERT_EQ(selection(), (TextSelection{17, 22}));
        ASSERT_TRUE(overlay()->endHandleShown());
    }
    detail::SelectionHandleOverlay* startHandle() { return overlay()->selectionOverlay().startHandle(); }
    detail::SelectionHandleOverlay* endHandle() { return overlay()->selectionOverlay().endHandle(); }
};

TEST_F(HandleDragTest, TheEndHandleChangesLineOnlyAfterAWholeLineWidth) {
    const double width = lineWidth();
    dragHandle(endHandle(), QPointF(width * 0.7, 0));
    EXPECT_EQ(selection().baseOffset, 17);
    EXPECT_EQ(lineOf(selection().extentOffset), 1);

    // Lets the handle take its new place before the next drag is measured from it.
    settle();
    dragHandle(endHandle(), QPointF(width * 1.05, 0));
    EXPECT_EQ(selection().baseOffset, 17);
    EXPECT_EQ(lineOf(selection().extentOffset), 2);
    // The toolbar comes back when the drag ends over a range.
    settle();
    EXPECT_TRUE(toolbarShown());
}

TEST_F(HandleDragTest, TheStartHandleChangesLineOnlyAfterAWholeLineWidth) {
    const double width = lineWidth();
    dragHandle(startHandle(), QPointF(-width * 0.7, 0));
    // The dragged end is always the extent, so moving the start handle turns the selection round:
    // the base becomes the old end, 22.
    EXPECT_EQ(selection().baseOffset, 22);
    EXPECT_EQ(lineOf(selection().extentOffset), 1);

    settle();
    dragHandle(startHandle(), QPointF(-width * 1.05, 0));
    EXPECT_EQ(selection().baseOffset, 22);
    EXPECT_EQ(lineOf(selection().extentOffset), 0);
}

TEST_F(HandleDragTest, HandlesNeverCrossEachOther) {
    const double width = lineWidth();
    // The start handle two lines to the right, beyond the end.
    dragHandle(startHandle(), QPointF(width * 2.1, 0));
    EXPECT_EQ(selection().start(), 17);
    EXPECT_EQ(selection().end(), 22);
    // The end handle two lines to the left, before the start.
    settle();
    dragHandle(endHandle(), QPointF(-width * 2.1, 0));
    EXPECT_EQ(selection().start(), 17);
    EXPECT_EQ(selection().end(), 22);
}

TEST_F(HandleDragTest, AMouseDoesNotDragHandles) {
    const QPoint from = endHandle()->handleRect().center().toPoint();
    const TextSelection before = selection();
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, {}, 5000);
    // The mouse moves two line widths, a distance that changes the line when a handle is dragged
    // by touch, so an unchanged selection shows that the mouse was ignored.
    mouse(QEvent::MouseMove, from + QPoint(int(lineWidth() * 2), 0), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + QPoint(int(lineWidth() * 2), 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(selection(), before);
}

TEST_F(TextFieldSelectionTest, TheToolbarOffersOnlyWhatApplies) {
    struct Case {
        const char* name;
        QString text;
        TextSelection selection;
        bool readOnly;
        QString clipboard;
        QStringList expected;
    };
    const QString cut = QStringLiteral("content_cut"), copy = QStringLiteral("content_copy"),
                  paste = QStringLiteral("content_paste"), all = QStringLiteral("select_all");
    // Cut needs a range and an editable field, copy needs a range, and paste needs an editable
    // field and text on the clipboard. Select all is left out when everything is selected already
    // or when there is no text.
    const Case cases[] = {
        {"a range with an empty clipboard", kText, {2, 8}, false, {}, {cut, copy, all}},
        {"a range with text to paste", kText, {2, 8}, false, QStringLiteral("x"), {cut, copy, paste, all}},
        {"a read-only range", kText, {2, 8}, true, QStringLiteral("x"), {copy, all}},
        {"a caret with text to paste", kText, TextSelection::collapsed(4), false, QStringLiteral("x"), {paste, all}},
        {"everything selected", kText, {0, 45}, false, {}, {cut, copy}},
        {"an empty field with an empty clipboard", QString(), TextSelection::collapsed(0), false, {}, {}},
        {"an empty field with text to paste", QString(), TextSelection::collapsed(0), false, QStringLiteral("x"), {paste}},
    };
    for (const Case& c : cases) {
        if (c.clipboard.isEmpty()) {
            QGuiApplication::clipboard()->clear();
        } else {
            QGuiApplication::clipboard()->setText(c.clipboard);
        }
        field->setReadOnly(c.readOnly);
        // Text and selection are set in one value, so a range from the case before, such as {0,
        // 45}, never meets an empty text.
        controller.setValue(TextEditingValue(c.text, c.selection));
        editable().setFocus();
        // Hiding first means that the toggle opens the toolbar, whatever state the case before
        // left it in.
        editable().hideToolbar();
        editable().toggleToolbar();
        settle();
        // The toolbar counts as shown even without buttons; it is the widget itself that stays
        // invisible then, as checked below.
        ASSERT_TRUE(toolbarShown()) << c.name;
        EXPECT_EQ(toolbarIcons(toolbar()), c.expected) << c.name;
        // Nothing to offer shows nothing at all.
        EXPECT_EQ(toolbar()->isVisible(), !c.expected.isEmpty()) << c.name;
    }
}

TEST_F(TextFieldSelectionTest, TheToolbarStandsLeftOfTheSelectionAndFlipsRightNearTheLeftEdge) {
    // "zeta" on the third line: room on the left.
    doubleTap(middleOf(32));
    settle();
    ASSERT_TRUE(toolbarShown());
    // The word's box is in the text's coordinates and is moved into the window's to be compared
    // with the toolbar's geometry.
    const QRectF word = render().getBoxesForSelection(selection()).first().translated(
        QPointF(editable().mapTo(window.get(), QPoint(0, 0))));
    EXPECT_TRUE(toolbar()->fitsLeft());
    EXPECT_LE(toolbar()->geometry().right(), word.left());
    // Centred on the selection's height.
    EXPECT_NEAR(toolbar()->geometry().center().y(), word.center().y(), 3.0);

    // "alpha" on the first line, next to the window's left edge: on the right.
    click(middleOf(40));  // out of the toolbar's way
    doubleTap(middleOf(2));
    settle();
    const QRectF first = render().getBoxesForSelection(selection()).first().translated(
        QPointF(editable().mapTo(window.get(), QPoint(0, 0))));
    // With no room on the left the toolbar goes to the other side of the word, and it still has to
    // stay within the window's width.
    EXPECT_FALSE(toolbar()->fitsLeft());
    EXPECT_GE(toolbar()->geometry().left(), first.right());
    EXPECT_GE(toolbar()->geometry().left(), 0);
    EXPECT_LE(toolbar()->geometry().right(), window->width());
}

TEST_F(TextFieldSelectionTest, InAShortWindowTheToolbarOverflowsAndOpensARowKeepingItsBottomEdge) {
    // Text on the clipboard makes all four buttons apply, which is more than the short window has
    // room for.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    window->resize(600, 150);
    field->setGeometry(kFieldLeft, 5, 400, 140);
    QApplication::processEvents();
    doubleTap(middleOf(25));
    settle();
    ASSERT_TRUE(toolbarShown());
    MongolTextSelectionToolbar* bar = toolbar();
    ASSERT_EQ(toolbarIcons(bar).size(), 4);  // cut, copy, paste, select all
    ASSERT_TRUE(bar->overflowButton()->isVisible());
    EXPECT_EQ(bar->overflowButton()->iconName(), QStringLiteral("more_horiz"));
    int shown = 0;
    for (const auto* button : bar->buttons()) shown += button->isVisible() ? 1 : 0;
    // How many buttons fit depends on their size, so the test only asks for some but not all, and
    // later derives the rest from this count.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 4);
    EXPECT_LE(bar->geometry().bottom(), window->height());
    // Taken before the row opens, in window coordinates, because the bar may move or change its
    // size when it does.
    const double bottom = bar->mapTo(window.get(), bar->cardRect().bottomLeft().toPoint()).y();

    QTest::mouseClick(bar->overflowButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(bar->overflowOpen());
    EXPECT_EQ(bar->overflowButton()->iconName(), QStringLiteral("arrow_back"));
    int opened = 0;
    for (const auto* button : bar->buttons()) opened += button->isVisible() ? 1 : 0;
    // The opened row shows exactly the buttons that did not fit: with three shown before, one
    // would be left.
    EXPECT_EQ(opened, 4 - shown);
    EXPECT_NEAR(bar->mapTo(window.get(), bar->cardRect().bottomLeft().toPoint()).y(), bottom, 1.0);
    // The row stands side by side.
    const auto visible = [&] {
        std::vector<const MongolTextSelectionToolbarButton*> result;
        for (const auto* button : bar->buttons()) {
            if (button->isVisible()) result.push_back(button);
        }
        return result;
    }();
    // A row of one button has no neighbour to line up with.
    if (visible.size() > 1) {
        EXPECT_EQ(visible[0]->y(), visible[1]->y());
    }
    EXPECT_TRUE(editable().hasFocus());
}

TEST_F(TextFieldSelectionTest, ToolbarButtonsCopyCutAndPasteWithoutTakingTheFocus) {
    // Clicks the button with the given icon and returns at once, so the list is not walked any
    // further after the action has run. False means that there is no such button, which
    // ASSERT_TRUE turns into a failure.
    const auto press = [&](const QString& icon) {
        for (MongolTextSelectionToolbarButton* button : toolbar()->buttons()) {
            if (button->iconName() == icon) {
                QTest::mouseClick(button, Qt::LeftButton);
                QApplication::processEvents();
                return true;
            }
        }
        return false;
    };
    doubleTap(middleOf(8));  // "beta"
    settle();
    ASSERT_TRUE(press(QStringLiteral("content_copy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
    EXPECT_TRUE(editable().hasFocus());
    EXPECT_FALSE(toolbarShown());  // copying hides the toolbar

    doubleTap(middleOf(2));  // "alpha"
    settle();
    ASSERT_TRUE(press(QStringLiteral("content_cut")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("alpha"));
    // Cutting takes five characters from the front, so "gamma" moves from 11 to 6.
    EXPECT_EQ(controller.text(), QStringLiteral(" beta\ngamma delta\nepsilon zeta\neta theta"));
    EXPECT_TRUE(editable().hasFocus());

    doubleTap(middleOf(7));  // "gamma", now 6-11
    settle();
    // The clipboard still holds "alpha" from the cut. It replaces "gamma" at 6, and the caret ends
    // behind it at 6 + 5 = 11.
    ASSERT_TRUE(press(QStringLiteral("content_paste")));
    EXPECT_EQ(controller.text(), QStringLiteral(" beta\nalpha delta\nepsilon zeta\neta theta"));
    EXPECT_EQ(selection(), TextSelection::collapsed(11));
    EXPECT_TRUE(editable().hasFocus());
}

TEST_F(TextFieldSelectionTest, TheToolbarHidesOnTypingAndWhenTheFieldLosesFocus) {
    doubleTap(middleOf(8));
    settle();
    ASSERT_TRUE(toolbarShown());
    // The typed letter replaces the selected "beta" and leaves "alpha" as it was, so offset 2 can
    // be used again below.
    QTest::keyClicks(&editable(), QStringLiteral("x"));
    EXPECT_FALSE(toolbarShown());

    doubleTap(middleOf(2));
    settle();
    ASSERT_TRUE(toolbarShown());
    editable().clearFocus();
    QApplication::processEvents();
    // Losing the focus takes the whole overlay away and not just the toolbar, so the pointer
    // itself is checked.
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(TextFieldSelectionTest, EscapeHidesTheToolbarFirstAndThenReachesTheWindowsShortcut) {
    QAction escape;
    escape.setShortcut(Qt::Key_Escape);
    // The action goes out of scope at the end of the test, and its destructor takes it off the
    // window again.
    window->addAction(&escape);
    int triggered = 0;
    QObject::connect(&escape, &QAction::triggered, [&] { ++triggered; });

    doubleTap(middleOf(8));
    settle();
    ASSERT_TRUE(toolbarShown());
    // The first Escape is used up by the toolbar: the shortcut does not fire and "beta" stays
    // selected. Only with the toolbar gone does the key get through to the window.
    QTest::keyClick(&editable(), Qt::Key_Escape);
    EXPECT_FALSE(toolbarShown());
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(selection(), (TextSelection{6, 10}));

    QTest::keyClick(&editable(), Qt::Key_Escape);
    EXPECT_EQ(triggered, 1);
}

TEST_F(TextFieldSelectionTest, TheToolbarFadesWithTheSelectionScrollingOutOfView) {
    // A field narrower than its text scrolls sideways.
    controller.setText(kText + QStringLiteral("\nmore\nlines\nto\nscroll\nthrough\nhere"));
    field->setGeometry(kFieldLeft, 20, 120, 360);
    QApplication::processEvents();
    doubleTap(middleOf(2));
    settle();
    ASSERT_TRUE(toolbarShown());
    ASSERT_TRUE(overlay()->toolbarShown());
    // Scrolling to the far end moves the first line, with the selected "alpha", out of view.
    editable().scrollOffset().jumpTo(editable().scrollOffset().maxScrollExtent());
    // repaint() paints at once instead of waiting for the event loop, so the new offset has been
    // painted before the toolbar is checked.
    editable().repaint();
    settle();
    EXPECT_FALSE(overlay()->toolbarShown());
    // Scrolling back is enough to show the toolbar again; no new tap is needed, so the selection
    // and its overlay outlast the scrolling.
    editable().scrollOffset().jumpTo(0);
    editable().repaint();
    settle();
    EXPECT_TRUE(overlay()->toolbarShown());
}

}  // namespace

}  // namespace sarnel
