/*
 * Moves a caret from line to line with a HorizontalCaretMovementRun and checks where it lands.
 * Each test lays out a text through show(), starts a run from an offset, then steps with
 * moveNext() and movePrevious(). A run belongs to the layout it was started on, so a test that
 * changes the text has to start another.
 */
#include "vertical_text/editing/horizontal_caret_movement_run.h"

#include <gtest/gtest.h>

#include "editable_test_support.h"
#include "vertical_text/editing/mongol_render_editable.h"

namespace sarnel {

using namespace editable_test;

namespace {

// Three lines, each ended by a hard break: long, short, long.
const QString kLong = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠰᠦᠭ");
const QString kShort = QStringLiteral(u"ᠨᠤᠮ");

class HorizontalCaretMovementRunTest : public ::testing::Test {
protected:
    void show(const QString& text) {
        editable.setText(styledSpan(text));
        // Lines run downwards, so the fixed height of 600 is the line length, while the width may
        // grow to 1000 as lines are added.
        editable.layout(BoxConstraints{0, 1000, 600, 600});
    }

    MongolRenderEditable editable;
};

TEST_F(HorizontalCaretMovementRunTest, KeepsTheHeightThroughAShorterLine) {
    const QString text = kLong + u'\n' + kShort + u'\n' + kLong;
    show(text);
    const int middle = 10;
    // One is added for each line feed: with 17 and 3 code units in the two lines before it, the
    // third line starts at 22.
    const int thirdLineStart = int(kLong.size() + 1 + kShort.size() + 1);

    HorizontalCaretMovementRun run = editable.startHorizontalCaretMovement({middle});
    EXPECT_EQ(run.currentLine(), 0);
    EXPECT_EQ(run.current(), TextPosition{middle});

    ASSERT_TRUE(run.moveNext());
    EXPECT_EQ(run.currentLine(), 1);
    EXPECT_EQ(run.current().offset, kLong.size() + 1 + kShort.size());  // the short line's end

    ASSERT_TRUE(run.moveNext());
    // Offset 10 lies beyond the short line's 3 letters, so the caret stopped at that line's end,
    // 21. The run still remembers its starting height and lands at 22 + 10, not 22 + 3.
    EXPECT_EQ(run.current().offset, thirdLineStart + middle);
    EXPECT_FALSE(run.moveNext());
    // A move that returns false leaves the run on the line where it was.
    EXPECT_EQ(run.currentLine(), 2);

    ASSERT_TRUE(run.movePrevious());
    ASSERT_TRUE(run.movePrevious());
    EXPECT_EQ(run.current().offset, middle);
    EXPECT_FALSE(run.movePrevious());
    EXPECT_EQ(run.current().offset, middle);
    EXPECT_TRUE(run.isValid());
}

TEST_F(HorizontalCaretMovementRunTest, StartsOnTheLineOfThePosition) {
    const QString text = kLong + u'\n' + kShort + u'\n' + kLong;
    show(text);
    struct Case {
        int offset;
        int line;
    };
    const int secondLineStart = int(kLong.size() + 1);
    // The offset just after a line feed already belongs to the next line, and the end of the text
    // to the last one.
    for (const Case c : {Case{0, 0}, Case{secondLineStart, 1}, Case{secondLineStart + 2, 1}, Case{int(text.size()), 2}}) {
        HorizontalCaretMovementRun run = editable.startHorizontalCaretMovement({c.offset});
        EXPECT_EQ(run.currentLine(), c.line) << c.offset;
        EXPECT_EQ(run.currentOffset().y(), editable.textPainter().getOffsetForCaret({c.offset}).y());
    }
}

TEST_F(HorizontalCaretMovementRunTest, ANewLayoutInvalidatesTheRunForGood) {
    show(kLong + u'\n' + kLong);
    HorizontalCaretMovementRun run = editable.startHorizontalCaretMovement({3});
    // Laying out again with the same text and constraints must keep the run valid.
    editable.layout(BoxConstraints{0, 1000, 600, 600});
    EXPECT_TRUE(run.isValid());

    show(kLong + u'\n' + kLong + u'x');
    EXPECT_FALSE(run.isValid());
    // The first text is back, but the run stays invalid: it is tied to its layout, not to equal
    // contents.
    show(kLong + u'\n' + kLong);
    EXPECT_FALSE(run.isValid());
}

TEST_F(HorizontalCaretMovementRunTest, TheEmptyLastLineAfterALineFeedCounts) {
    const QString text = kLong + u'\n';
    show(text);
    HorizontalCaretMovementRun run = editable.startHorizontalCaretMovement({4});
    ASSERT_TRUE(run.moveNext());
    EXPECT_EQ(run.currentLine(), 1);
    // The last line holds no character, yet the caret has a place there, at the end of the text.
    EXPECT_EQ(run.current().offset, text.size());
    EXPECT_FALSE(run.moveNext());
}

TEST_F(HorizontalCaretMovementRunTest, EmptyTextHasNowhereToGo) {
    show(QString());
    HorizontalCaretMovementRun run = editable.startHorizontalCaretMovement({0});
    EXPECT_FALSE(run.moveNext());
    EXPECT_FALSE(run.movePrevious());
    EXPECT_EQ(run.current(), TextPosition{0});
}

}  // namespace

}  // namespace sarnel
