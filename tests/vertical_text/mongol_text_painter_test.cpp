/*
 * Exercises MongolTextPainter by giving it a styled span, laying it out between a minimum and a
 * maximum height, and then asking for line metrics, carets, boxes and positions. Text runs down
 * the y axis and lines stack along x, so line places are multiples of kTestThickness and text
 * advances are y distances. Expected advances come from advanceOf instead of fixed pixels, so they
 * follow the installed font. Whether a layout was kept is judged by comparing the list objects
 * computeLineMetrics returns, not the lines inside them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "paragraph_test_support.h"
#include "vertical_text/base/mongol_text_painter.h"

namespace sarnel {

namespace {

TextSpan span(const QString& text, const TextStyle& style = testStyle()) {
    return TextSpan(text, style);
}

// Returns the message of the std::logic_error thrown by the action, or an empty string if nothing
// is thrown. Other exception types pass through and fail the test, so the comparison covers both
// the kind of error and its wording.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST(MongolTextPainter, MisuseRaisesTheDocumentedErrors) {
    MongolTextPainter painter;
    EXPECT_EQ(errorOf([&] { painter.layout(); }),
              "MongolTextPainter.text must be set to a non-null value before using the MongolTextPainter.");
    painter.setText(span("ab"));
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter canvas(&image);
    // The text is set by now, so what paint() complains about is the missing layout, a different
    // message from the one above.
    EXPECT_EQ(errorOf([&] { painter.paint(canvas, {0, 0}); }),
              "MongolTextPainter.paint called when text geometry was not yet calculated.\n"
              "Please call layout() before paint() to position the text before painting it.");
    // Queries before layout answer harmlessly.
    EXPECT_EQ(painter.size(), QSizeF(0, 0));
    EXPECT_EQ(painter.getPositionForOffset({5, 5}), (TextPosition{0, TextAffinity::downstream}));
    EXPECT_TRUE(painter.getBoxesForSelection(TextSelection::collapsed(0)).isEmpty());
}

TEST(MongolTextPainter, UnboundedCenteredLayoutSettlesAtTheLongestLine) {
    MongolTextPainter painter(span("ab cd\nefgh"), MongolTextAlign::center);
    // Without a maximum only the line feed breaks the text, giving two lines and thus a width of 2
    // * 30 = 60.
    painter.layout(0, MongolTextPainter::kUnbounded);
    const double longest = std::max(advanceOf("ab cd"), advanceOf("efgh"));
    EXPECT_NEAR(painter.maxIntrinsicHeight(), longest, 1e-9);
    EXPECT_NEAR(painter.height(), longest, 1e-9);
    EXPECT_DOUBLE_EQ(painter.width(), 2 * kTestThickness);
    // Laid out at the longest line, the paragraph needs no paint offset.
    EXPECT_NEAR(painter.getOffsetForCaret({0}).y(), (longest - advanceOf("ab cd")) * 0, 1e-9);
}

TEST(MongolTextPainter, CacheSurvivesBoundsThatCannotChangeLineBreaking) {
    MongolTextPainter painter(span("ab cd ef"));
    painter.layout(0, 400);
    const auto metrics = painter.computeLineMetrics();
    EXPECT_EQ(painter.computeLineMetrics(), metrics);  // the same list object
    // The text already fitted on one line within 400, so a maximum of 500 changes no break. The
    // minimum of 450 still raises the reported height, without new line metrics.
    painter.layout(450, 500);
    EXPECT_EQ(painter.computeLineMetrics(), metrics);
    EXPECT_DOUBLE_EQ(painter.height(), 450);
    // One pixel is less than any word needs, so the text breaks at both spaces into "ab", "cd" and
    // "ef".
    painter.layout(0, 1);  // now lines break
    EXPECT_NE(painter.computeLineMetrics(), metrics);
    EXPECT_EQ(painter.computeLineMetrics()->size(), 3u);
}

TEST(MongolTextPainter, CaretOfAnEmptyTextFollowsTheAlignment) {
    struct Case {
        MongolTextAlign align;
        double y;
    };
    for (const Case& c : {Case{MongolTextAlign::top, 0}, Case{MongolTextAlign::bottom, 100},
                          Case{MongolTextAlign::center, 50}}) {
        MongolTextPainter painter(span(""), c.align);
        // Equal minimum and maximum force a height of 100 although the text has no extent, which
        // leaves the caret at 0, 50 or 100 by alignment alone.
        painter.layout(100, 100);
        EXPECT_EQ(painter.getOffsetForCaret({0}), QPointF(0, c.y));
        // An offset below the text gives the same caret as offset 0.
        EXPECT_EQ(painter.getOffsetForCaret({-1}), QPointF(0, c.y));
    }
}

TEST(MongolTextPainter, CaretSitsAtTheLeftEdgeOfItsLineBetweenCharacters) {
    MongolTextPainter painter(span("ab\ncd\n"));
    // 400 is ample for both words, so only the line feeds break: "ab" at x 0, "cd" at 30 and the
    // empty last line at 60.
    painter.layout(0, 400);
    struct Case {
        TextPosition position;
        QPointF caret;
    };
    const std::vector<Case> cases = {
        {{0}, {0, 0}},
        {{1}, {0, advanceOf("a")}},
        {{2, TextAffinity::upstream}, {0, advanceOf("ab")}},
        {{2}, {0, advanceOf("ab")}},   // before the line feed: end of "ab"
        {{3}, {kTestThickness, 0}},    // after it: top of the next line
        {{3, TextAffinity::upstream}, {kTestThickness, 0}},
        {{6}, {2 * kTestThickness, 0}},  // after a final line feed: top of the empty last line
    };
    for (const Case& c : cases) {
        const QPointF caret = painter.getOffsetForCaret(c.position);
        EXPECT_NEAR(caret.x(), c.caret.x(), 1e-9) << c.position.offset;
        EXPECT_NEAR(caret.y(), c.caret.y(), 0.5) << c.position.offset;
    }
    // The end of a text without a final line feed: after its last character.
    MongolTextPainter plain(span("ab"));
    plain.layout(0, 400);
    EXPECT_NEAR(plain.getOffsetForCaret({2}).y(), advanceOf("ab"), 1e-9);
}

// The emoji takes two UTF-16 code units, so the offsets are a = 0, the pair = 1 and 2, b = 3.
// Offset 2 falls inside the pair, and its downstream caret must equal the one at 3, after the
// whole character.
TEST(MongolTextPainter, CaretInsideASurrogatePairWidensToWholeCharacters) {
    const QString emoji = QString::fromUtf8("\U0001F600");
    MongolTextPainter painter(span("a" + emoji + "b"));
    painter.layout(0, 400);
    const QPointF afterPair = painter.getOffsetForCaret({3});
    const QPointF inside = painter.getOffsetForCaret({2});
    EXPECT_EQ(inside, afterPair);
    EXPECT_GT(afterPair.y(), advanceOf("a"));
    EXPECT_EQ(painter.getOffsetForCaret({2, TextAffinity::upstream}).x(), 0);
}

TEST(MongolTextPainter, NeighbouringOffsetsKeepSurrogatePairsWhole) {
    MongolTextPainter painter(span("a" + QString::fromUtf8("\U0001F600") + "b"));
    struct Case {
        int offset;
        std::optional<int> after;
        std::optional<int> before;
    };
    // From 1 the next stop is 3, and from 3 the previous one is 1, never 2 inside the pair. Both
    // ends have no neighbour outwards, and 5, past the text's length of 4, has none either way. No
    // layout is needed for these queries.
    for (const Case& c : {Case{0, 1, std::nullopt}, Case{1, 3, 0}, Case{3, 4, 1}, Case{4, std::nullopt, 3},
                          Case{5, std::nullopt, std::nullopt}}) {
        EXPECT_EQ(painter.getOffsetAfter(c.offset), c.after) << c.offset;
        EXPECT_EQ(painter.getOffsetBefore(c.offset), c.before) << c.offset;
    }
}

TEST(MongolTextPainter, NeighbouringOffsetsStepOverCarriageReturnAndLineFeedAtOnce) {
    // Offsets: a = 0, CR = 1, LF = 2, b = 3, CR = 4, c = 5. The pair is therefore crossed from 1
    // to 3 and back, skipping 2, while the lone CR goes from 4 to 5.
    MongolTextPainter painter(span("a\r\nb\rc"));
    struct Case {
        int offset;
        std::optional<int> after;
        std::optional<int> before;
    };
    // A carriage return alone is one step.
    for (const Case& c : {Case{1, 3, 0}, Case{3, 4, 1}, Case{4, 5, 3}, Case{5, 6, 4}}) {
        EXPECT_EQ(painter.getOffsetAfter(c.offset), c.after) << c.offset;
        EXPECT_EQ(painter.getOffsetBefore(c.offset), c.before) << c.offset;
    }
}

TEST(MongolTextPainter, PaintOffsetMovesGeometryForBottomAlignment) {
    MongolTextPainter painter(span("ab"), MongolTextAlign::bottom);
    painter.layout(0, 200);
    // Boxes ignore the per-line alignment; only the paint offset, which
    // brings the paragraph's 200 into the content height, moves them.
    EXPECT_NEAR(painter.getBoxesForSelection({0, 2}).front().top(), advanceOf("ab") - 200, 1e-9);
    MongolTextPainter unbounded(span("ab"), MongolTextAlign::bottom);
    unbounded.layout(0, MongolTextPainter::kUnbounded);
    // The first layout settled the paragraph at the advance of "ab". The minimum of 300 then only
    // makes the painter taller, so bottom alignment shifts everything down by 300 minus that
    // advance.
    unbounded.layout(300, MongolTextPainter::kUnbounded);
    const double shift = 300 - advanceOf("ab");
    EXPECT_NEAR(unbounded.getBoxesForSelection({0, 2}).front().top(), shift, 1e-9);
    EXPECT_NEAR(unbounded.computeLineMetrics()->front().top, shift, 1e-9);
    EXPECT_NE(unbounded.computeLineMetrics(), unbounded.computeLineMetrics());  // fresh shifted copies
    // The point lies 5 below the last character once the shift is counted, so it resolves to the
    // end of the text. Without taking the shift off, hit testing would disagree with the boxes
    // above.
    EXPECT_EQ(unbounded.getPositionForOffset({5, shift + advanceOf("ab") + 5}),
              (TextPosition{2, TextAffinity::upstream}));
}

TEST(MongolTextPainter, PreferredLineWidthIsOneLineOfTheRootStyle) {
    MongolTextPainter painter(span("ab"));
    EXPECT_DOUBLE_EQ(painter.preferredLineWidth(), kTestThickness);
    painter.setTextScaleFactor(2);
    EXPECT_DOUBLE_EQ(painter.preferredLineWidth(), 2 * kTestThickness);
    TextStyle larger = testStyle();
    // Font size 22 times line height 1.5 gives 33, just as 20 * 1.5 * 2 gave 60 under the doubled
    // scale factor.
    larger.fontSize = 22;
    painter.setTextScaleFactor(1);
    painter.setText(span("ab", larger));
    EXPECT_DOUBLE_EQ(painter.preferredLineWidth(), 33);
}

TEST(MongolTextPainter, ColourChangeRepaintsWithoutNewLayout) {
    MongolTextPainter painter(span("ab"));
    painter.layout(0, 200);
    const auto metrics = painter.computeLineMetrics();
    TextStyle red = testStyle();
    red.color = QColor(Qt::red);
    painter.setText(span("ab", red));
    EXPECT_EQ(painter.computeLineMetrics(), metrics);  // layout kept

    QImage image(40, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The block ends the QPainter before the pixels are read back from the image.
        QPainter canvas(&image);
        painter.paint(canvas, {0, 0});
    }
    bool sawRed = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Glyph edges may blend with the white background, so a clearly red pixel is enough
            // and pure red is not demanded.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) sawRed = true;
        }
    }
    EXPECT_TRUE(sawRed);

    TextStyle bigger = red;
    bigger.fontSize = 30;
    painter.setText(span("ab", bigger));  // a layout change drops the layout
    QPainter canvas(&image);
    // With the layout dropped, paint() throws until layout() is called again, unlike after the
    // colour change, where it could paint at once.
    EXPECT_THROW(painter.paint(canvas, {0, 0}), std::logic_error);
}

TEST(MongolTextPainter, SettersDropTheLayoutOnlyOnChange) {
    MongolTextPainter painter(span("ab"));
    painter.layout(0, 200);
    const auto metrics = painter.computeLineMetrics();
    painter.setTextAlign(MongolTextAlign::top);
    painter.setMaxLines(std::nullopt);
    painter.setEllipsis(std::nullopt);
    painter.setTextScaleFactor(1.0);
    // This is a newly built span, so it counts as unchanged because its content is equal, not
    // because it is the same object.
    painter.setText(span("ab"));
    EXPECT_EQ(painter.computeLineMetrics(), metrics);
    painter.setMaxLines(1);
    // After the drop the query still returns a list, an empty one, so it can be dereferenced
    // without a check.
    EXPECT_TRUE(painter.computeLineMetrics()->empty());  // no layout any more
}

}  // namespace sarnel
