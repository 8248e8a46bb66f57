/*
 * Checks how a paragraph of vertical text is measured, wrapped and clipped, and which changes to
 * it ask for a new layout or only a new paint. Height limits the length of a line here, and width
 * grows by kTestThickness for each further line. The layout tests build a render object from a
 * TextSpan in testStyle(), call performLayout() with constraints, and then read the size or the
 * flags that this call left behind. The setter test does no layout and counts callbacks instead,
 * and the last test reads the style that the widget hands to its render object.
 */
#include <gtest/gtest.h>

#include "paragraph_test_support.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/text/mongol_render_paragraph.h"
#include "vertical_text/text/mongol_text.h"

namespace sarnel {

namespace {

// Holds no space, so line breaking finds no place to split it. The overflow test needs it to stay
// longer than 40 pixels.
const QString kLongWord = QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u1837\u182A\u1822\u1834\u1822\u182D");

// The four values are minimum width, maximum width, minimum height and maximum height, so both
// minimums are zero.
BoxConstraints upTo(double width, double height) {
    return {0, width, 0, height};
}

}  // namespace

TEST(MongolRenderParagraph, WrapsIntoFurtherLinesToTheRight) {
    const QString text = "ab cd ef gh";
    MongolRenderParagraph render(TextSpan(text, testStyle()));
    const QSizeF oneLine = render.performLayout(upTo(1000, 1000));
    EXPECT_DOUBLE_EQ(oneLine.width(), kTestThickness);
    // The limit is exactly the advance of two words with their spaces: "ab cd " fills the first
    // line and "ef gh" goes to the second, hence two thicknesses.
    const QSizeF wrapped = render.performLayout(upTo(1000, advanceOf("ab cd ")));
    EXPECT_DOUBLE_EQ(wrapped.width(), 2 * kTestThickness);
    EXPECT_FALSE(render.needsClipping());
    // At the height of "ab " each of the four words gets its own line, hence four thicknesses.
    EXPECT_DOUBLE_EQ(render.computeMaxIntrinsicWidth(advanceOf("ab ")), 4 * kTestThickness);
    // The largest useful height is that of the unbroken text; the smallest is that of one word
    // with its trailing space counted in.
    EXPECT_NEAR(render.computeMaxIntrinsicHeight(), advanceOf(text), 1e-9);
    EXPECT_NEAR(render.computeMinIntrinsicHeight(), advanceOf("ab "), 1e-9);
}

TEST(MongolRenderParagraph, SharesItsConstraintsTypeWithTheEditableRenderObject) {
    // Static and editable text are laid out by one parent with one value.
    const BoxConstraints box{0, 300, 0, 200};
    // Each axis is clamped on its own: 500 is cut to 300, while 100 already lies between 0 and
    // 200.
    EXPECT_EQ(box.constrain(QSizeF(500, 100)), QSizeF(300, 100));
    MongolRenderParagraph render(TextSpan(QStringLiteral("ab"), testStyle()));
    EXPECT_DOUBLE_EQ(render.performLayout(box).width(), kTestThickness);
    MongolRenderEditable editable;
    editable.setText(TextSpan(QStringLiteral("ab"), testStyle()));
    EXPECT_LE(editable.layout(box).height(), 200);
}

TEST(MongolRenderParagraph, OverflowModesDecideClippingAndFading) {
    struct Case {
        TextOverflow overflow;
        bool clips;
        bool fades;
    };
    for (const Case& c : {Case{TextOverflow::clip, true, false}, Case{TextOverflow::ellipsis, true, false},
                          Case{TextOverflow::visible, false, false}, Case{TextOverflow::fade, true, true}}) {
        // A word longer than the available height sits alone on its line and overflows it.
        MongolRenderParagraph render(TextSpan(kLongWord, testStyle()), MongolTextAlign::top, c.overflow);
        // The word needs more than 40, yet the reported height is held to the constraint in each
        // mode; the modes differ only in what happens to the excess.
        const QSizeF size = render.performLayout(upTo(1000, 40));
        EXPECT_EQ(size.height(), 40);
        EXPECT_EQ(render.needsClipping(), c.clips) << int(c.overflow);
        EXPECT_EQ(render.hasFadeShader(), c.fades) << int(c.overflow);
        // Without a line limit nothing is ever ellipsized.
        EXPECT_FALSE(render.textPainter().didExceedMaxLines());
    }
}

TEST(MongolRenderParagraph, EmptyTextTakesTheSmallestSizeAllowed) {
    MongolRenderParagraph render(TextSpan("", testStyle()));
    // The two minimums differ from zero and from each other, so a dropped minimum or swapped axes
    // would show.
    EXPECT_EQ(render.performLayout({10, 100, 20, 200}), QSizeF(10, 20));
}

TEST(MongolRenderParagraph, SettersAskForTheWorkTheyNeed) {
    MongolRenderParagraph render(TextSpan("ab", testStyle()));
    int layouts = 0;
    int paints = 0;
    render.onNeedsLayout = [&] { ++layouts; };
    render.onNeedsPaint = [&] { ++paints; };
    TextStyle red = testStyle();
    red.color = QColor(Qt::red);
    // An equal span asks for nothing and a new colour only for a paint, so exactly one paint is
    // counted after both calls.
    render.setText(TextSpan("ab", testStyle()));
    render.setText(TextSpan("ab", red));
    EXPECT_EQ(paints, 1);
    // Three layouts come from the new text, the first change to fade and the scale factor; setting
    // fade again adds none.
    render.setText(TextSpan("abc", red));
    render.setOverflow(TextOverflow::fade);
    render.setOverflow(TextOverflow::fade);
    render.setTextScaleFactor(2);
    EXPECT_EQ(layouts, 3);
    // Alignment moves the paint count from 1 to 2, which also shows that the layout changes above
    // did not report a paint of their own.
    render.setTextAlign(MongolTextAlign::center);
    EXPECT_EQ(paints, 2);
}

TEST(MongolText, ResolvesItsStyleOverTheWidgetFont) {
    TextStyle own;
    // Only size and height are set, so the family expected below can come from nowhere but the
    // widget's font.
    own.fontSize = 20;
    own.height = 1.5;
    MongolText text(QStringLiteral("ab"), own);
    const TextSpan& span = text.renderParagraph().text();
    ASSERT_TRUE(span.style.has_value());
    EXPECT_EQ(span.style->fontSize, 20);
    EXPECT_EQ(span.style->fontFamily, text.font().family());
    EXPECT_EQ(text.widthForHeight(400), kTestThickness);
}

}  // namespace sarnel
