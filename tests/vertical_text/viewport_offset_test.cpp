#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

namespace {

// Lets the animation run to its end (or give up after a long while).
void finishAnimation(const ViewportOffset& offset) {
    QElapsedTimer waited;
    waited.start();
    while (offset.isAnimating() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

// The content may shrink while a scroll is under way, as an estimated book
// does once measured: the scroll ends inside the new range, not past the text.
TEST(ViewportOffset, AScrollEndsInsideContentThatShrankMeanwhile) {
    struct Case {
        const char* name;
        double target;
        double newMax;
        double expected;
    };
    const std::vector<Case> cases = {
        {"shrank below the target", 900, 400, 400},
        {"still holds the target", 300, 400, 300},
    };
    for (const Case& c : cases) {
        ViewportOffset offset;
        offset.applyViewportDimension(100);
        offset.applyContentDimensions(0, 1000);
        offset.animateTo(c.target, 100);
        ASSERT_TRUE(offset.isAnimating()) << c.name;
        offset.applyContentDimensions(0, c.newMax);
        finishAnimation(offset);
        ASSERT_FALSE(offset.isAnimating()) << c.name;
        EXPECT_DOUBLE_EQ(offset.pixels(), c.expected) << c.name;
    }
}

}  // namespace sarnel
