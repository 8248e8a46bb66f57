/*
 * Checks a vertical text editable by driving it through layout, scrolling, selection, taps and
 * painting, then comparing its answers with the text painter it wraps, with updates recorded by a
 * delegate, or with rendered pixels. The fixture wires delegate, scroll offset and editable
 * together, and each test lays text out through it before asking for geometry. Lines run top to
 * bottom and follow one another from left to right, so scrolling moves along x. The painter's
 * coordinates know nothing of the scroll, and the expected values therefore subtract it by hand.
 */
#include "vertical_text/editing/mongol_render_editable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "editable_test_support.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

using namespace editable_test;

namespace {

class MongolRenderEditableTest : public ::testing::Test {
protected:
    // Sets text and selection on both the delegate's value and the editable, so the two agree at
    // the start, and lays out last because sizes and caret rectangles depend on it. Callbacks are
    // not touched here: tests that count notifications install theirs afterwards, which keeps this
    // setup out of their counts.
    void show(const QString& text, const BoxConstraints& constraints,
              TextSelection selection = TextSelection::collapsed(0)) {
        delegate.value = TextEditingValue(text, selection);
        editable.setText(styledSpan(text));
        editable.setTextSelectionDelegate(&delegate);
        editable.setOffset(&offset);
        editable.setSelection(selection);
        editable.setCursorColor(QColor(Qt::blue));
        editable.layout(constraints);
    }

    // Paints the whole box onto opaque white, so pixels can be compared exactly between two calls.
    // The image takes its size from the last layout, which must have happened already.
    QImage render() {
        QImage image(editable.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        editable.paint(painter);
        return image;
    }

    // The editable is given pointers to the delegate and the offset. Declared last, it is
    // destroyed first, so both outlive it.
    RecordingDelegate delegate;
    ViewportOffset offset;
    MongolRenderEditable editable;
};

const BoxConstraints kNarrowBox = BoxConstraints::tight(QSizeF(100, 200));

TEST_F(MongolRenderEditableTest, EmptyTextIsOneLineWideWithTheCaretAtTheTop) {
    // Width is free from 0 to 500 while height is fixed at 300: the box shrinks to one line across
    // but keeps its full length down.
    show(QString(), BoxConstraints{0, 500, 300, 300});
    const double lineWidth = editable.preferredLineWidth();
    ASSERT_GT(lineWidth, 0);
    EXPECT_EQ(editable.size(), QSizeF(lineWidth, 300));
    // The caret lies across the vertical line, so its long side is the line's width and its
    // thickness of 2 runs along y.
    EXPECT_EQ(editable.getLocalRectForCaret({0}), QRectF(0, 0, lineWidth, 2));
    EXPECT_EQ(editable.maxScrollExtent(), 0);
    EXPECT_FALSE(editable.describeApproximatePaintClip());
}

TEST_F(MongolRenderEditableTest, OverflowingTextScrollsSidewaysWithinItsExtent) {
    show(mongolianWords(60), kNarrowBox);
    const QSizeF content = editable.textPainter().size();
    // More than 200 of content in a box 100 wide leaves over 100 to scroll, so the jump to 30
    // below stays well inside the extent.
    ASSERT_GT(content.width(), 200);
    EXPECT_DOUBLE_EQ(editable.maxScrollExtent(), content.width() - 100);
    EXPECT_DOUBLE_EQ(offset.maxScrollExtent(), editable.maxScrollExtent());
    EXPECT_EQ(offset.viewportDimension(), 100);
    EXPECT_EQ(editable.describeApproximatePaintClip(), QRectF(0, 0, 100, 200));

    const QRectF before = editable.getLocalRectForCaret({40});
    const QImage unscrolled = render();
    offset.jumpTo(30);
    EXPECT_EQ(editable.paintOffset(), QPointF(-30, 0));
    EXPECT_EQ(editable.getLocalRectForCaret({40}), before.translated(-30, 0));
    const QImage scrolled = render();
    // After scrolling by 30, columns 30 to 99 of the first image must appear at 0 to 69. The last
    // 30 columns are newly revealed and have nothing to be compared with.
    EXPECT_EQ(scrolled.copy(0, 0, 70, 200), unscrolled.copy(30, 0, 70, 200));
}

TEST_F(MongolRenderEditableTest, ShrinkingTextKeepsTheScrollInsideTheNewExtent) {
    show(mongolianWords(60), kNarrowBox);
    // Starts from the far end, so that the shorter text leaves the old scroll position outside the
    // new extent and layout has to bring it back to 0.
    offset.jumpTo(editable.maxScrollExtent());
    editable.setText(styledSpan(mongolianWords(2)));
    editable.layout(kNarrowBox);
    EXPECT_EQ(editable.maxScrollExtent(), 0);
    EXPECT_EQ(offset.pixels(), 0);
}

TEST_F(MongolRenderEditableTest, ViewportFlagsFollowTheSelectionEnds) {
    const QString text = mongolianWords(60);
    show(text, kNarrowBox);
    // The end lies on the second line.
    const int end = editable.textPainter().getLineBoundary({0}).end + 2;
    const TextSelection selection{0, end};
    editable.setSelection(selection);
    // The flags are read after a paint, here and in the loop below, so that they reflect the
    // current scroll and selection.
    render();
    EXPECT_TRUE(editable.selectionStartInViewport());
    EXPECT_TRUE(editable.selectionEndInViewport());

    struct Case {
        double scroll;
        TextSelection selection;
        bool startVisible;
        bool endVisible;
    };
    const double endX = editable.textPainter().getOffsetForCaret({end}).x();
    // The cases scroll by about endX, which moves the selection start from the left edge to -endX.
    // More than 1 puts it clearly past the half-pixel slop, so its flag must be false.
    ASSERT_GT(endX, 1);
    const Case cases[] = {
        {endX, selection, false, true},                        // end exactly on the left edge
        {endX + 0.4, selection, false, true},                  // inside the half-pixel slop
        {endX + 1, selection, false, false},                   // both scrolled out
        {0, TextSelection{0, int(text.size())}, true, false},  // end beyond the right edge
    };
    for (const Case& c : cases) {
        offset.jumpTo(c.scroll);
        editable.setSelection(c.selection);
        render();
        EXPECT_EQ(editable.selectionStartInViewport(), c.startVisible) << c.scroll;
        EXPECT_EQ(editable.selectionEndInViewport(), c.endVisible) << c.scroll;
    }
}

TEST_F(MongolRenderEditableTest, EndpointsOfCollapsedAndTwoLineSelections) {
    show(mongolianWords(60), kNarrowBox);
    offset.jumpTo(10);
    const QPointF shift(-10, 0);
    MongolTextPainter& painter = editable.textPainter();

    const auto collapsed = editable.getEndpointsForSelection(TextSelection::collapsed(5));
    ASSERT_EQ(collapsed.size(), 1u);
    // A collapsed selection has a single endpoint, on the right side of its line: the caret's
    // offset plus one line width, then shifted by the scroll.
    EXPECT_EQ(collapsed[0].point, painter.getOffsetForCaret({5}) + QPointF(editable.preferredLineWidth(), 0) + shift);

    // A selection over the first line break.
    const TextSelection twoLines{2, int(painter.getLineBoundary({0}).end) + 3};
    const QList<QRectF> boxes = painter.getBoxesForSelection(twoLines);
    ASSERT_GE(boxes.size(), 2);
    // The start endpoint is the top left of the first box and the end endpoint the bottom right of
    // the last. Boxes on two different lines make sure the two are not taken from the same one.
    ASSERT_LT(boxes.first().left(), boxes.last().left());
    const auto ends = editable.getEndpointsForSelection(twoLines);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].point, boxes.first().topLeft() + shift);
    EXPECT_EQ(ends[1].point, boxes.last().bottomRight() + shift);

    // Handles attach to the endpoints, kept inside the box.
    editable.setSelection(twoLines);
    render();
    ASSERT_TRUE(editable.startHandleAnchor() && editable.endHandleAnchor());
    // Only x is clamped. If the first line starts at x = 0, the scroll of 10 puts the endpoint at
    // -10 and the handle attaches at 0, with y unchanged.
    EXPECT_EQ(*editable.startHandleAnchor(), QPointF(std::clamp(ends[0].point.x(), 0.0, 100.0), ends[0].point.y()));
}

TEST_F(MongolRenderEditableTest, BoxesAndComposingRectAreInTheBoxCoordinates) {
    show(mongolianWords(20), kNarrowBox);
    offset.jumpTo(7);
    const TextSelection range{3, 9};
    QList<QRectF> expected = editable.textPainter().getBoxesForSelection(range);
    QRectF united;
    for (QRectF& box : expected) {
        box.translate(-7, 0);
        // The first box replaces the null rectangle and later ones extend it, giving the bounds of
        // the shifted boxes.
        united = united.isNull() ? box : united.united(box);
    }
    EXPECT_EQ(editable.getBoxesForSelection(range), expected);
    EXPECT_EQ(editable.getRectForComposingRange({3, 9}), united);
    // A range without characters has no rectangle at all, rather than an empty one.
    EXPECT_FALSE(editable.getRectForComposingRange({4, 4}));
    EXPECT_FALSE(editable.getRectForComposingRange(TextRange::empty()));
}

TEST_F(MongolRenderEditableTest, HitTestingTakesScrollAndGlobalOriginIntoAccount) {
    show(mongolianWords(60), kNarrowBox);
    editable.setGlobalOriginProvider([] { return QPointF(50, 40); });
    offset.jumpTo(25);
    const QPointF local(60, 33);
    // The global point (110, 73) loses the origin (50, 40) to become (60, 33) in the box, then
    // gains the scroll of 25 to become (85, 33) in the text.
    EXPECT_EQ(editable.getPositionForPoint(local + QPointF(50, 40)),
              editable.textPainter().getPositionForOffset(local + QPointF(25, 0)));
}

TEST_F(MongolRenderEditableTest, TapsAndLongPressesSelectThroughTheDelegate) {
    const QString text = mongolianWords(3);  // "ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠰᠦᠭ"
    show(text, BoxConstraints{0, 400, 400, 400});
    // The box of the second character gives a point well inside the first word, whatever the
    // font's metrics are.
    const QRectF firstLetter = editable.getBoxesForSelection(TextSelection{1, 2}).first();

    editable.handleTapDown(firstLetter.center());
    editable.selectPosition(SelectionChangedCause::tap);
    ASSERT_EQ(delegate.updates.size(), 1u);
    EXPECT_TRUE(delegate.updates.back().first.selection.isCollapsed());
    EXPECT_EQ(delegate.updates.back().second, SelectionChangedCause::tap);
    EXPECT_EQ(delegate.updates.back().first.text, text);

    // No new tap is needed: the long press works from the last tap down and widens it to the word
    // around it, characters 0 to 6.
    editable.handleLongPress();
    EXPECT_EQ(delegate.updates.back().first.selection, (TextSelection{0, 6}));
    EXPECT_EQ(delegate.updates.back().second, SelectionChangedCause::longPress);

    // Beyond the last character: nothing selected, the caret at the end.
    editable.handleTapDown(QPointF(firstLetter.center().x(), 390));
    editable.handleLongPress();
    EXPECT_EQ(delegate.updates.back().first.selection,
              TextSelection::collapsed(int(text.size()), TextAffinity::upstream));
}

TEST_F(MongolRenderEditableTest, WordsInRangeRunFromTheFirstWordToTheLast) {
    const QString text = mongolianWords(3);
    show(text, BoxConstraints{0, 400, 400, 400});
    // The words cover 0 to 6, 7 to 12 and 13 to 17, so these two points fall in the middle of the
    // first and the last word.
    const QPointF inFirst = editable.getBoxesForSelection(TextSelection{2, 3}).first().center();
    const QPointF inLast = editable.getBoxesForSelection(TextSelection{14, 15}).first().center();

    editable.selectWordsInRange(inFirst, inLast, SelectionChangedCause::drag);
    EXPECT_EQ(delegate.updates.back().first.selection, (TextSelection{0, int(text.size())}));
    // Dragging backwards still takes in both words whole but keeps the direction: the base is 17
    // and the extent 0.
    editable.selectWordsInRange(inLast, inFirst, SelectionChangedCause::drag);
    EXPECT_EQ(delegate.updates.back().first.selection, (TextSelection{int(text.size()), 0}));
    EXPECT_EQ(delegate.updates.back().second, SelectionChangedCause::drag);
}

TEST_F(MongolRenderEditableTest, SelectionsBeyondTheTextAreClampedBeforeTheyReachTheDelegate) {
    show(mongolianWords(10), BoxConstraints{0, 400, 400, 400});
    // Must follow show(), which sets the delegate's value itself. The editable still has ten words
    // laid out while the delegate now holds three characters, so an extent near 40 has to be cut
    // to 3.
    delegate.value = TextEditingValue(QStringLiteral(u"ᠨᠤᠮ"), TextSelection::collapsed(0));
    const QPointF end = editable.getBoxesForSelection(TextSelection{40, 41}).first().center();
    editable.selectPositionAt(QPointF(0, 1), end, SelectionChangedCause::drag);
    EXPECT_EQ(delegate.updates.back().first.selection.baseOffset, 0);
    EXPECT_EQ(delegate.updates.back().first.selection.extentOffset, 3);
}

TEST_F(MongolRenderEditableTest, CommandsWithoutATapOrDelegateDoNothing) {
    show(mongolianWords(3), BoxConstraints{0, 400, 400, 400});
    // No tap has been recorded yet, so neither command has a position to work from.
    editable.selectPosition(SelectionChangedCause::tap);
    editable.handleLongPress();
    EXPECT_TRUE(delegate.updates.empty());
    // The recorder stays in the fixture after it is detached, so an update sent to it by mistake
    // would still show up below.
    editable.setTextSelectionDelegate(nullptr);
    editable.handleTapDown(QPointF(5, 5));
    editable.selectWord(SelectionChangedCause::longPress);
    EXPECT_TRUE(delegate.updates.empty());
}

TEST_F(MongolRenderEditableTest, CaretStartsOnAPhysicalPixel) {
    show(mongolianWords(30), kNarrowBox);
    editable.setDevicePixelRatio(2);
    editable.setGlobalOriginProvider([] { return QPointF(10.3, 7.77); });
    // The origin, cursor offset and scroll are fractions that do not fall on the half-unit grid,
    // so the caret lands on it only if it is snapped after they are added up.
    editable.setCursorOffset(QPointF(0.13, -0.21));
    offset.jumpTo(3.1);
    for (int position : {0, 1, 7, 23, 60}) {
        const QPointF global = editable.getLocalRectForCaret({position}).topLeft() + QPointF(10.3, 7.77);
        // With a ratio of 2 a physical pixel is half a unit, so twice the coordinate must be
        // whole: 10.5 gives 21 and passes, 10.3 gives 20.6 and fails.
        EXPECT_NEAR(global.x() * 2, std::round(global.x() * 2), 1e-9) << position;
        EXPECT_NEAR(global.y() * 2, std::round(global.y() * 2), 1e-9) << position;
    }
}

TEST_F(MongolRenderEditableTest, CaretIsPaintedOverTheTextOnlyWhenCollapsedAndShown) {
    show(mongolianWords(3), BoxConstraints{0, 400, 400, 400}, TextSelection::collapsed(6));
    editable.setCursorColor(QColor(255, 0, 0));
    // One pixel, taken while the caret exists, serves for the checks below, since caretRect() is
    // null once the selection is a range.
    const QPoint caret = editable.caretRect().center().toPoint();
    EXPECT_EQ(render().pixel(caret), qRgb(255, 0, 0));

    editable.setShowCursor(false);
    EXPECT_NE(render().pixel(caret), qRgb(255, 0, 0));
    editable.setShowCursor(true);
    // The cursor is switched on again first, so the missing caret can be due to nothing but the
    // range.
    editable.setSelection(TextSelection{6, 10});
    EXPECT_TRUE(editable.caretRect().isNull());
    EXPECT_NE(render().pixel(caret), qRgb(255, 0, 0));
}

TEST_F(MongolRenderEditableTest, SelectionHighlightIsPaintedUnderTheText) {
    show(mongolianWords(3), BoxConstraints{0, 400, 400, 400}, TextSelection{0, 6});
    editable.setSelectionColor(QColor(0, 255, 0));
    const QRectF box = editable.getBoxesForSelection(TextSelection{0, 6}).first();
    const QImage image = render();
    int green = 0;
    int dark = 0;
    // The outer pixel on each side is left out, as the edges of the box may be blended with the
    // background.
    for (int y = int(box.top()) + 1; y < int(box.bottom()) - 1; ++y) {
        for (int x = int(box.left()) + 1; x < int(box.right()) - 1; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(0, 255, 0)) ++green;
            // White and the highlight both have a green value of 255, so a value under 128 can
            // come only from something darker drawn over them.
            if (qGreen(pixel) < 128) ++dark;
        }
    }
    EXPECT_GT(green, 0);
    EXPECT_GT(dark, 0);  // the glyphs lie over the highlight
}

TEST_F(MongolRenderEditableTest, CaretChangesRepaintOnlyTheCaret) {
    // A rectangle stands for a partial repaint, an empty optional for a repaint of the whole
    // editable.
    std::vector<std::optional<QRectF>> repaints;
    show(mongolianWords(30), kNarrowBox, TextSelection::collapsed(3));
    editable.setNeedsPaintCallback([&](std::optional<QRectF> rect) { repaints.push_back(rect); });

    // Differs from the blue set by show() in alpha alone, which is enough to count as a change.
    editable.setCursorColor(QColor(0, 0, 255, 0));
    ASSERT_EQ(repaints.size(), 1u);
    ASSERT_TRUE(repaints[0]);
    EXPECT_TRUE(repaints[0]->contains(editable.caretRect()));
    EXPECT_LT(repaints[0]->width(), editable.preferredLineWidth() + 3);

    repaints.clear();
    const QRectF oldCaret = editable.caretRect();
    editable.setSelection(TextSelection::collapsed(40));
    // The caret's old place is reported first, to erase it, and then its new place. One rectangle
    // around both would take in text that has not changed.
    ASSERT_EQ(repaints.size(), 2u);
    EXPECT_TRUE(repaints[0] && repaints[0]->contains(oldCaret));
    EXPECT_TRUE(repaints[1] && repaints[1]->contains(editable.caretRect()));

    repaints.clear();
    editable.setSelection(TextSelection{40, 45});
    ASSERT_EQ(repaints.size(), 1u);
    // A range brings a highlight that reaches beyond the caret, so a single full repaint is asked
    // for.
    EXPECT_FALSE(repaints[0]);
}

// A blink repaints just the caret's rectangle: the text under it is drawn once
// into a kept copy and not again while only the caret changes, and what shows
// is what a full paint shows.
TEST_F(MongolRenderEditableTest, BlinkingCaretDrawsTheTextUnderItOnce) {
    show(mongolianWords(30), kNarrowBox, TextSelection::collapsed(3));
    editable.setCursorColor(QColor(255, 0, 0));
    // Holds the latest request only. Each setShowCursor() call below replaces it before
    // paintExposed() reads it.
    std::optional<QRectF> exposed;
    editable.setNeedsPaintCallback([&](std::optional<QRectF> rect) { exposed = rect; });
    // As a window repaints an exposed part of a see-through widget: cut to the
    // widget, the background first, then the widget clipped to it.
    const auto paintExposed = [&](QImage image) {
        QPainter painter(&image);
        const QRect rect = exposed->toAlignedRect() & image.rect();
        EXPECT_NE(rect, exposed->toAlignedRect()) << "the caret's rectangle reaches out of the box";
        painter.setClipRect(rect);
        painter.fillRect(rect, Qt::white);
        editable.paint(painter, {}, rect);
        return image;
    };
    // Returns the largest difference in one colour channel over all pixels, leaving alpha out.
    // Both images must have the same size, as the bounds come from the first.
    const auto maxDifference = [](const QImage& a, const QImage& b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        }
        return most;
    };

    const QImage shown = render();
    editable.setShowCursor(false);
    ASSERT_TRUE(exposed);
    const QImage hidden = render();
    // Counted after both full renders, so what is added from here on comes from the blinks.
    const int fullPaints = editable.textPaints();
    // Blinks: off over the shown frame, on over the hidden one, and off again.
    EXPECT_LE(maxDifference(paintExposed(shown), hidden), 2);
    editable.setShowCursor(true);
    EXPECT_LE(maxDifference(paintExposed(hidden), shown), 2);
    editable.setShowCursor(false);
    EXPECT_LE(maxDifference(paintExposed(shown), hidden), 2);
    // Three blinks add one drawing of the text: the first fills the kept copy and the other two
    // reuse it.
    EXPECT_EQ(editable.textPaints(), fullPaints + 1);

    // A changed text under the caret is drawn anew.
    editable.setText(styledSpan(mongolianWords(31).mid(1)));
    editable.layout(kNarrowBox);
    // Rendered while the caret is hidden, so the partial paint that follows has to add it over the
    // new text.
    const QImage changed = render();
    editable.setShowCursor(true);
    EXPECT_LE(maxDifference(paintExposed(changed), render()), 2);
}

TEST_F(MongolRenderEditableTest, SettersIgnoreEqualValues) {
    int layouts = 0;
    int paints = 0;
    show(mongolianWords(3), kNarrowBox);
    editable.setNeedsLayoutCallback([&] { ++layouts; });
    editable.setNeedsPaintCallback([&](std::optional<QRectF>) { ++paints; });
    // The span is built afresh from the same words, so the setter has to compare contents and not
    // identity.
    editable.setText(styledSpan(mongolianWords(3)));
    editable.setCursorColor(QColor(Qt::blue));
    editable.setSelection(TextSelection::collapsed(0));
    editable.setOffset(&offset);
    // Neither the height of 2 nor the ratio of 1 below was set by show(), so these calls also pin
    // the defaults.
    editable.setCursorHeight(2);
    editable.setDevicePixelRatio(1);
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(paints, 0);
    // Shows that the layout callback does fire for a real change, so the zeros above mean
    // something.
    editable.setText(styledSpan(mongolianWords(4)));
    EXPECT_EQ(layouts, 1);
}

TEST_F(MongolRenderEditableTest, PreferredWidthCountsHardLineBreaksWhenUnbounded) {
    // Both the newline and the paragraph separator U+2029 force a break, which makes three lines
    // even when the height is unlimited and nothing wraps.
    show(QStringLiteral(u"ᠨᠤᠮ\nᠦᠰᠦᠭ\u2029ᠪᠢᠴᠢᠭ"), kNarrowBox);
    EXPECT_DOUBLE_EQ(editable.computeMaxIntrinsicWidth(BoxConstraints::kInfinity), 3 * editable.preferredLineWidth());
    // 200 is the height kNarrowBox gave the layout, so the computed width must match the width the
    // painter already has.
    EXPECT_DOUBLE_EQ(editable.computeMinIntrinsicWidth(200), editable.textPainter().width());
    EXPECT_GT(editable.computeMaxIntrinsicHeight(100), editable.computeMinIntrinsicHeight(100));
}

TEST_F(MongolRenderEditableTest, WordAndLineQueriesComeFromTheLayout) {
    const QString text = QStringLiteral(u"ᠨᠤᠮ ᠦᠰᠦᠭ\nᠪᠢᠴᠢᠭ");
    show(text, BoxConstraints{0, 400, 400, 400});
    // The first word is 0 to 3 and the space is at 3, so offset 5 falls in the word from 4 to 8.
    EXPECT_EQ(editable.getWordBoundary({5}), (TextRange{4, 8}));
    // The line ends at 8, before the newline, which is not part of the selection.
    EXPECT_EQ(editable.getLineAtOffset({2}), (TextSelection{0, 8}));
    EXPECT_EQ(editable.getOffsetAfter(0), 1);
    EXPECT_EQ(editable.getOffsetBefore(0), std::nullopt);
}

TEST_F(MongolRenderEditableTest, UnboundedHeightDoesNotMakeAnInfiniteBox) {
    // Without a limit to fill, the box has to take its height from the text, so it must come out
    // finite and above zero.
    show(mongolianWords(5), BoxConstraints{});
    EXPECT_TRUE(std::isfinite(editable.size().height()));
    EXPECT_TRUE(std::isfinite(editable.size().width()));
    EXPECT_GT(editable.size().height(), 0);
}

}  // namespace

}  // namespace sarnel
