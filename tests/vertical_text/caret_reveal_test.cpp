/*
 * Checks how far the view scrolls to reveal a caret, and which rectangle is then handed on to be
 * shown on screen. The static functions are tested with made-up rectangles; the other tests set
 * `target` and call `reveal`, then read the scroll position from `offset` and the callback's
 * arguments from `shown` and `shownDuration`. Lines run downwards and follow each other across, so
 * the scrolling is along x.
 */
#include "vertical_text/editing/caret_reveal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "editable_test_support.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

using namespace editable_test;

namespace {

// The members are destroyed in reverse order, so `editable` goes before the `offset` it was given
// a pointer to.
class CaretRevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        editable.setText(styledSpan(mongolianWords(80)));
        editable.setOffset(&offset);
        editable.setShowOnScreenCallback([this](QRectF rect, int durationMs) {
            shown = rect;
            shownDuration = durationMs;
        });
        editable.layout(BoxConstraints::tight(QSizeF(120, 200)));
        // The tests jump to offsets up to 200 and expect them to be kept, so the text must scroll
        // further than that. A failure here skips the test body.
        ASSERT_GT(editable.maxScrollExtent(), 300);
    }

    // The lambda reads `target` when it is called, so a test can assign another target and the
    // same `reveal` uses it.
    CaretReveal reveal{[this] { return target; }};
    CaretReveal::Target target;
    ViewportOffset offset;
    MongolRenderEditable editable;
    std::optional<QRectF> shown;
    int shownDuration = -1;
};

TEST_F(CaretRevealTest, WidensTheCaretToAWholeLineAndClampsTheOffset) {
    const double lineWidth = editable.preferredLineWidth();
    struct Case {
        double scroll;
        QRectF caret;
        double expected;
    };
    // Caret rectangles are relative to the 120 wide view at the given scroll. The one at 130, 4
    // wide, has its centre at 132; widened to a line it ends at 132 + lineWidth / 2, and taking
    // off 120 gives the scroll that brings this edge to the view's right side. On the left, the
    // centre is -30 + 2, and the widened left edge goes to 0.
    const Case cases[] = {
        {0, QRectF(10, 50, 4, 2), 0},                                      // already inside
        {0, QRectF(130, 50, 4, 2), 132 + lineWidth / 2 - 120},            // right of the view
        {100, QRectF(-30, 50, 4, 2), 100 - 30 + 2 - lineWidth / 2},       // left of the view
        {0, QRectF(-500, 50, 4, 2), 0},                                    // never below 0
        {50, QRectF(5000, 50, 4, 2), editable.maxScrollExtent()},          // never past the extent
    };
    for (const Case& c : cases) {
        offset.jumpTo(c.scroll);
        const CaretReveal::RevealedOffset revealed = CaretReveal::getOffsetToRevealCaret(c.caret, editable, offset);
        EXPECT_DOUBLE_EQ(revealed.offset, std::clamp(c.expected, 0.0, editable.maxScrollExtent())) << c.caret.x();
        // The returned rectangle is the caret itself, not the widened one, moved against the
        // scroll: an offset greater by 20 puts it 20 further left.
        EXPECT_EQ(revealed.rect, c.caret.translated(c.scroll - revealed.offset, 0));
    }
}

TEST_F(CaretRevealTest, CentresALineWiderThanTheView) {
    offset.jumpTo(200);
    const QRectF wide(10, 50, 300, 2);
    const CaretReveal::RevealedOffset revealed = CaretReveal::getOffsetToRevealCaret(wide, editable, offset);
    EXPECT_DOUBLE_EQ(revealed.offset, 200 + 60 - 160);
}

TEST_F(CaretRevealTest, MarginIsWiderOnTheRightWithASelectionOverlay) {
    EXPECT_EQ(CaretReveal::revealMargins(std::nullopt), QMarginsF(20, 20, 20, 20));
    // QMarginsF takes left, top, right, bottom, so 39 is the right margin.
    EXPECT_EQ(CaretReveal::revealMargins(CaretReveal::HandleMeasures{}), QMarginsF(20, 20, 39, 20));
}

TEST_F(CaretRevealTest, ShowsTheCaretWithItsMarginAfterScrolling) {
    const int end = int(editable.plainText().size());
    target = {&editable, &offset, TextSelection::collapsed(end), CaretReveal::HandleMeasures{}};
    reveal.showCaretOnScreen(/*withAnimation=*/false);
    EXPECT_DOUBLE_EQ(offset.pixels(), editable.maxScrollExtent());
    ASSERT_TRUE(shown);
    // Read after the scroll, because the rectangle shown is expected where the caret ends up, not
    // where it was before.
    const QRectF caret = editable.getLocalRectForCaret({end});
    EXPECT_EQ(*shown, caret.marginsAdded(QMarginsF(20, 20, 39, 20)));
    EXPECT_EQ(shownDuration, 0);

    // A range: the revealed rectangle is its last box, shown only with animation.
    shown.reset();
    offset.jumpTo(0);
    target = {&editable, &offset, TextSelection{0, 5}, std::nullopt};
    reveal.showCaretOnScreen(false);
    EXPECT_FALSE(shown);
    reveal.showCaretOnScreen(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shownDuration, CaretReveal::kRevealDurationMs);
}

TEST_F(CaretRevealTest, BringIntoViewJumpsAtOnce) {
    // The selection stays at the start while the end is asked for: the position passed in decides,
    // not the selection.
    target = {&editable, &offset, TextSelection::collapsed(0), std::nullopt};
    const int end = int(editable.plainText().size());
    reveal.bringIntoView({end});
    EXPECT_DOUBLE_EQ(offset.pixels(), editable.maxScrollExtent());
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->right(), 120 + 1e-9);
}

TEST_F(CaretRevealTest, DoesNothingWithoutATarget) {
    // An invalid selection and an empty target must each end the call before anything scrolls or
    // is shown.
    target = {&editable, &offset, TextSelection::invalid(), std::nullopt};
    reveal.showCaretOnScreen(false);
    target = {};
    reveal.showCaretOnScreen(true);
    reveal.bringIntoView({3});
    EXPECT_FALSE(shown);
    EXPECT_EQ(offset.pixels(), 0);
}

TEST_F(CaretRevealTest, DropsRequestsWhileOneIsPending) {
    target = {&editable, &offset, TextSelection::collapsed(int(editable.plainText().size())), std::nullopt};
    reveal.scheduleShowCaretOnScreen(false);
    EXPECT_TRUE(reveal.isPending());
    reveal.scheduleShowCaretOnScreen(true);
    // A scheduled request waits for the event loop, so it is still pending when the second one
    // arrives and runs only here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(reveal.isPending());
    EXPECT_DOUBLE_EQ(offset.pixels(), editable.maxScrollExtent());
    EXPECT_EQ(shownDuration, 0);  // the first request ran, the second was dropped
}

}  // namespace

}  // namespace sarnel
