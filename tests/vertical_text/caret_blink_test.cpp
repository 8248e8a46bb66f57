/*
 * Drives CaretBlink by hand and reads back three things that can differ: whether blinking is
 * wanted (isActive), whether a timer is pending (hasTimer) and the opacity. The tests call
 * onCursorTick() themselves, so they neither wait for the clock nor need an event loop. The last
 * test asks the fade's key frames directly for their opacity at given times, without a CaretBlink.
 */
#include "vertical_text/editing/caret_blink.h"

#include <gtest/gtest.h>

#include <vector>

namespace sarnel {

namespace {

TEST(CaretBlink, BlinksOnlyWhenFocusedWithACollapsedSelection) {
    CaretBlink blink;
    std::vector<double> opacities;
    QObject::connect(&blink, &CaretBlink::opacityChanged, [&](double opacity) { opacities.push_back(opacity); });

    blink.startOrStopIfNeeded(/*hasFocus=*/true, /*selectionCollapsed=*/true);
    EXPECT_TRUE(blink.isActive());
    EXPECT_TRUE(blink.hasTimer());
    EXPECT_EQ(blink.opacity(), 1.0);

    blink.startOrStopIfNeeded(true, false);  // a range is selected
    EXPECT_FALSE(blink.isActive());
    EXPECT_FALSE(blink.hasTimer());
    EXPECT_EQ(blink.opacity(), 0.0);

    blink.startOrStopIfNeeded(true, true);
    EXPECT_TRUE(blink.isActive());
    EXPECT_EQ(blink.opacity(), 1.0);

    blink.startOrStopIfNeeded(false, true);  // focus lost
    EXPECT_FALSE(blink.isActive());
    EXPECT_EQ(blink.opacity(), 0.0);

    // The blink is already stopped here, so this call must emit nothing: five calls leave four
    // recorded opacities.
    blink.startOrStopIfNeeded(false, true);
    EXPECT_FALSE(blink.isActive());
    EXPECT_EQ(opacities, (std::vector<double>{1.0, 0.0, 1.0, 0.0}));
}

TEST(CaretBlink, PlainToggleAlternatesEveryPhase) {
    CaretBlink blink;
    blink.start();
    EXPECT_EQ(CaretBlink::kBlinkPhaseMs, 500);
    std::vector<double> seen;
    // start() shows the caret at 1.0, so the first tick hides it. A timer has to be pending after
    // each tick, or the blinking would end there.
    for (int i = 0; i < 4; ++i) {
        blink.onCursorTick();
        seen.push_back(blink.opacity());
        EXPECT_TRUE(blink.hasTimer());
    }
    EXPECT_EQ(seen, (std::vector<double>{0.0, 1.0, 0.0, 1.0}));
}

TEST(CaretBlink, TickerModeStopsAndRestartsBlinking) {
    CaretBlink blink;
    // With tickers off before the start, the wish to blink is only remembered: active, but without
    // a timer and at opacity 0.0. Turning them on then needs no second start.
    blink.setTickersEnabled(false);
    blink.startOrStopIfNeeded(true, true);
    EXPECT_TRUE(blink.isActive());
    EXPECT_FALSE(blink.hasTimer());
    EXPECT_EQ(blink.opacity(), 0.0);

    blink.setTickersEnabled(true);
    EXPECT_TRUE(blink.hasTimer());
    EXPECT_EQ(blink.opacity(), 1.0);

    blink.onCursorTick();
    blink.setTickersEnabled(false);
    EXPECT_FALSE(blink.hasTimer());
    EXPECT_EQ(blink.opacity(), 0.0);  // left where it was
}

TEST(CaretBlink, FadeRestartsAfterEachCycle) {
    CaretBlink blink;
    blink.setCursorOpacityAnimates(true);
    blink.start();
    EXPECT_EQ(blink.opacity(), 1.0);
    EXPECT_FALSE(blink.hasTimer());  // the fade runs; no timer until it ends
    blink.onCursorTick();
    EXPECT_TRUE(blink.hasTimer());
    blink.stop();
    EXPECT_FALSE(blink.hasTimer());
    EXPECT_EQ(blink.opacity(), 0.0);
}

TEST(CaretFade, StepsThroughItsKeyFramesWithoutInterpolating) {
    detail::DiscreteKeyFrameSimulation fade = detail::DiscreteKeyFrameSimulation::caretFade();
    struct Case {
        double time;
        double opacity;
    };
    // An opacity holds until the next key frame, so 0.56 still gives the 0.75 of 0.5375 and no
    // value on the way to 0.5. The last two times go backwards, so a lookup must not rely on
    // rising times.
    const Case cases[] = {{0.0, 1.0},    {0.25, 1.0}, {0.4999, 1.0}, {0.5375, 0.75}, {0.56, 0.75},
                          {0.6, 0.5},    {0.62, 0.25}, {0.65, 0.0},  {0.8, 0.0},     {0.9, 0.25},
                          {0.93, 0.5},   {0.97, 0.75}, {1.0, 1.0},   {0.1, 1.0},     {0.7, 0.0}};
    for (const Case c : cases) EXPECT_EQ(fade.x(c.time), c.opacity) << c.time;
    EXPECT_FALSE(fade.isDone(0.999));
    EXPECT_TRUE(fade.isDone(1.0));
    EXPECT_EQ(fade.duration(), 1.0);
}

}  // namespace

}  // namespace sarnel
