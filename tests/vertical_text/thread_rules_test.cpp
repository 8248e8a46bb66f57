// The rules of what threads may touch: a run cache and a painter belong to
// the thread that made them, and what listens to a cache stops listening
// with the object it was added for.
#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

#include "common/long_text.h"
#include "paragraph_test_support.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

namespace {

#if defined(SARNEL_CHECK_THREADS)
// Runs `call` on a thread of its own and waits for it.
template <typename Call>
void onAnotherThread(Call call) {
    std::thread(call).join();
}

TEST(ThreadRulesDeathTest, ACacheOrPainterUsedFromAnotherThreadStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TextRunCache cache;
    const int styleId = cache.styles().intern(testStyle());
    const StylePiece piece{2, styleId};
    EXPECT_DEATH(onAnotherThread([&] { cache.shape(QStringLiteral("ab"), {&piece, 1}); }),
                 "TextRunCache::shape called off the thread that owns it");
    EXPECT_DEATH(onAnotherThread([&] { cache.styles().intern(testStyle()); }), "called off the thread that owns it");
    MongolTextPainter painter(TextSpan(QStringLiteral("ab"), testStyle()));
    EXPECT_DEATH(onAnotherThread([&] { painter.layout(0, 100); }),
                 "MongolTextPainter::layout called off the thread that owns it");
}
#endif

TEST(CallbackListTest, ACallbackLastsAsLongAsItsHandle) {
    int calls = 0;
    auto list = std::make_unique<CallbackList>();
    CallbackList::Handle first = list->add([&] { ++calls; });
    {
        const CallbackList::Handle second = list->add([&] { calls += 10; });
        list->callAll();
    }
    list->callAll();
    EXPECT_EQ(calls, 12);
    // A handle moved keeps its callback; one that outlives its list does nothing.
    CallbackList::Handle moved = std::move(first);
    list->callAll();
    EXPECT_EQ(calls, 13);
    list.reset();
}

// Lets the background of `cache` finish, delivering to this thread.
bool waitForBackground(const TextRunCache& cache) {
    QDeadlineTimer deadline(120'000);
    while (cache.isMeasuringInBackground() && !deadline.hasExpired()) QTest::qWait(20);
    return !cache.isMeasuringInBackground();
}

TEST(MeasuredCallbackTest, APainterHearsFromTheCacheItLaysOutWithAndNoneOnceGone) {
    // A painter that moves to another cache hears from that one only; one
    // that is gone hears nothing (its callback would touch freed memory).
    auto shared = std::make_shared<TextRunCache>();
    int heard = 0;
    int heardByGone = 0;
    MongolTextPainter painter(TextSpan(QStringLiteral("ab"), testStyle()));
    painter.setMeasuredCallback([&] { ++heard; });
    painter.setRunCache(shared);
    {
        MongolTextPainter gone(TextSpan(QStringLiteral("cd"), testStyle()));
        gone.setRunCache(shared);
        gone.setMeasuredCallback([&] { ++heardByGone; });
    }
    // A long new text, laid out about its start, leaves most to the background of `shared`.
    MongolTextPainter reader(TextSpan(longMongolianText(600'000), testStyle()));
    reader.setRunCache(shared);
    reader.setProgressiveFocus(0);
    reader.layout(0, 400);
    ASSERT_TRUE(reader.isEstimated());
    ASSERT_TRUE(waitForBackground(*shared));
    EXPECT_GT(heard, 0);
    EXPECT_EQ(heardByGone, 0);
}

}  // namespace

}  // namespace sarnel
