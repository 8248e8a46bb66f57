// Long new texts laid out progressively: measured near a focus at once,
// estimated elsewhere, measured in the background, and in the end laid out
// exactly as at once, whatever changed in between.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include "common/long_text.h"
#include "editable_text_fixture.h"
#include "paragraph_test_support.h"
#include "vertical_text/base/text_run_cache.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

namespace {

constexpr double kHeight = 400;

struct Piece {
    QString text;
    bool highlighted = false;
};

std::unique_ptr<MongolParagraph> build(const std::vector<Piece>& pieces, const std::shared_ptr<TextRunCache>& cache,
                                       std::optional<qsizetype> focus) {
    MongolParagraphBuilder builder(testStyle(), MongolTextAlign::top, 1.0, std::nullopt, std::nullopt, cache);
    builder.setProgressiveFocus(focus);
    for (const Piece& piece : pieces) {
        if (piece.highlighted) {
            TextStyle style;
            style.backgroundColor = QColor(Qt::yellow);
            style.fontSize = 24;  // lays out differently, so it is measured anew
            builder.pushStyle(style);
        }
        builder.addText(piece.text);
        if (piece.highlighted) builder.pop();
    }
    auto paragraph = builder.build();
    paragraph->layout({kHeight});
    return paragraph;
}

// The lines of `pieces` laid out at once with a fresh cache.
std::vector<MongolLineSummary> linesAtOnce(const std::vector<Piece>& pieces) {
    return build(pieces, std::make_shared<TextRunCache>(), std::nullopt)->lineSummaries();
}

// Repaints `field` until it has laid everything out; false on a timeout.
bool waitForField(MongolEditableText& field) {
    QDeadlineTimer deadline(120'000);
    while (field.isLayingOut() && !deadline.hasExpired()) {
        QTest::qWait(20);
        field.repaint();
    }
    return !field.isLayingOut();
}

// Lets the background finish, delivering to this thread; false on a timeout.
bool waitForBackground(const TextRunCache& cache) {
    QDeadlineTimer deadline(120'000);
    while (cache.isMeasuringInBackground() && !deadline.hasExpired()) QTest::qWait(20);
    return !cache.isMeasuringInBackground();
}

TEST(ProgressiveLayout, ALongNewTextIsExactNearTheFocusAtOnceAndEverywhereOnceTheBackgroundIsDone) {
    const QString text = longMongolianText(600'000);
    auto cache = std::make_shared<TextRunCache>();
    int deliveries = 0;
    const CallbackList::Handle listening = cache->addMeasuredListener([&] { ++deliveries; });

    const auto first = build({{text}}, cache, 0);
    EXPECT_TRUE(first->isEstimated());
    EXPECT_TRUE(cache->isMeasuringInBackground());
    const std::vector<MongolLineSummary> expected = linesAtOnce({{text}});
    // The lines at the focus are already the measured ones.
    const std::vector<MongolLineSummary> early = first->lineSummaries();
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(early[i].start, expected[i].start) << "line " << i;
        EXPECT_EQ(early[i].end, expected[i].end) << "line " << i;
    }
    // The estimate covers the whole text, so the extent is about right.
    EXPECT_NEAR(first->width(), build({{text}}, std::make_shared<TextRunCache>(), std::nullopt)->width(),
                0.25 * first->width());

    ASSERT_TRUE(waitForBackground(*cache));
    EXPECT_GT(deliveries, 0);
    const auto final = build({{text}}, cache, 0);
    EXPECT_FALSE(final->isEstimated());
    expectSameLines(final->lineSummaries(), expected);
}

TEST(ProgressiveLayout, TheFocusIsMeasuredFirstWhereverItIs) {
    const QString text = longMongolianText(600'000);
    auto cache = std::make_shared<TextRunCache>();
    const qsizetype focus = 400'000;
    const auto paragraph = build({{text}}, cache, focus);
    ASSERT_TRUE(paragraph->isEstimated());
    // Lines are filled per hard line, so those around the focus break exactly
    // where they will, though estimated lines stand before them.
    const std::vector<MongolLineSummary> expected = linesAtOnce({{text}});
    int compared = 0;
    for (const MongolLineSummary& line : paragraph->lineSummaries()) {
        if (line.start < focus || line.end > focus + 8000) continue;
        const auto same = std::find_if(expected.begin(), expected.end(),
                                       [&](const MongolLineSummary& e) { return e.start == line.start; });
        ASSERT_NE(same, expected.end()) << "a line starting at " << line.start;
        EXPECT_EQ(same->end, line.end);
        ++compared;
    }
    EXPECT_GT(compared, 20);
    ASSERT_TRUE(waitForBackground(*cache));
}

// A letter under countless combining marks, one grapheme cluster, falls
// into pieces like any long text: what lies far from the focus is left to
// the background, and the layout ends in the lines of the whole.
TEST(ProgressiveLayout, ALetterUnderCountlessMarksIsLaidOutLikeAnyLongText) {
    const QString text = QChar(0x1820) + QString(270'000, QChar(0x0301));
    auto cache = std::make_shared<TextRunCache>();
    const auto paragraph = build({{text}}, cache, 150'000);
    EXPECT_TRUE(paragraph->isEstimated());
    ASSERT_TRUE(waitForBackground(*cache));
    const auto measured = build({{text}}, cache, 150'000);
    EXPECT_FALSE(measured->isEstimated());
    expectSameLines(measured->lineSummaries(), linesAtOnce({{text}}));
}

TEST(ProgressiveLayout, EditsAndNewStylesDuringTheBackgroundWorkEndInTheLayoutOfTheFinalText) {
    QString text = longMongolianText(700'000);
    auto cache = std::make_shared<TextRunCache>();
    auto paragraph = build({{text}}, cache, 0);
    ASSERT_TRUE(cache->isMeasuringInBackground());

    // Typing near the start and far away, joining two hard lines, and a
    // search highlight in a style the background has not seen, while it works.
    text.insert(120, QString::fromUtf16(u"\u1820\u1821"));
    text.insert(500'000, QString::fromUtf16(u"\u182D"));
    text.remove(text.indexOf(u'\n', 300'000), 1);
    const std::vector<Piece> pieces{{text.left(600'000)}, {text.mid(600'000, 9), true}, {text.mid(600'009)}};
    paragraph = build(pieces, cache, 120);
    EXPECT_TRUE(paragraph->isEstimated());

    ASSERT_TRUE(waitForBackground(*cache));
    paragraph = build(pieces, cache, 120);
    EXPECT_FALSE(paragraph->isEstimated());
    EXPECT_EQ(paragraph->plainText(), text);
    expectSameLines(paragraph->lineSummaries(), linesAtOnce(pieces));
}

TEST(ProgressiveLayout, DroppingTheCacheWhileTheBackgroundWorksStopsItCleanly) {
    for (int round = 0; round < 3; ++round) {
        auto cache = std::make_shared<TextRunCache>();
        auto paragraph = build({{longMongolianText(500'000)}}, cache, 0);
        ASSERT_TRUE(cache->isMeasuringInBackground());
        QTest::qWait(round * 50);
        paragraph.reset();
        cache.reset();  // waits for the workers' current hard lines only
        QTest::qWait(20);  // what they posted is dropped with the cache
    }
}

// The same paths on a small text, with the thresholds lowered so that it is
// measured on several threads, and mostly in the background, in hard lines
// of a few code units near the focus.
class SmallThresholds : public ::testing::TestWithParam<TextRunCache::Thresholds> {
protected:
    void SetUp() override { TextRunCache::setThresholds(GetParam()); }
    void TearDown() override { TextRunCache::setThresholds(TextRunCache::defaultThresholds()); }
};

TEST_P(SmallThresholds, EditsDuringTheBackgroundWorkEndInTheLinesOfAFreshLayout) {
    QString text = longMongolianText(6000);
    auto cache = std::make_shared<TextRunCache>();
    auto paragraph = build({{text}}, cache, 3000);
    EXPECT_TRUE(paragraph->isEstimated());
    ASSERT_TRUE(cache->isMeasuringInBackground());

    text.insert(10, QString::fromUtf16(u"\u1820\u1821"));
    text.remove(text.indexOf(u'\n', 4000), 1);
    const std::vector<Piece> pieces{{text.left(5000)}, {text.mid(5000, 9), true}, {text.mid(5009)}};
    paragraph = build(pieces, cache, 10);
    ASSERT_TRUE(waitForBackground(*cache));
    paragraph = build(pieces, cache, 10);
    EXPECT_FALSE(paragraph->isEstimated());
    EXPECT_EQ(paragraph->plainText(), text);
    TextRunCache::setThresholds(TextRunCache::defaultThresholds());
    expectSameLines(paragraph->lineSummaries(), linesAtOnce(pieces));
}

TEST_P(SmallThresholds, ATextMeasuredOnSeveralThreadsHasTheLinesOfOneMeasuredOnOne) {
    const QString text = longMongolianText(3000);
    const auto lines = build({{text}}, std::make_shared<TextRunCache>(), std::nullopt)->lineSummaries();
    TextRunCache::setThresholds(TextRunCache::defaultThresholds());
    expectSameLines(lines, linesAtOnce({{text}}));
}

// As KTextEditor tests its buffer with blocks of one to four lines: the
// smallest thresholds, and a few larger.
INSTANTIATE_TEST_SUITE_P(Thresholds, SmallThresholds,
                         ::testing::Values(TextRunCache::Thresholds{1, 1, 1}, TextRunCache::Thresholds{2, 16, 4},
                                           TextRunCache::Thresholds{64, 512, 200}));

class ProgressiveFieldTest : public EditableTextFixture {};

TEST_F(ProgressiveFieldTest, TheFieldShowsALongTextAtOnceAndTypingMeanwhileLandsWhereTheCaretIs) {
    QSignalSpy progress(view.get(), &MongolEditableText::layoutProgressChanged);
    const QString text = longMongolianText(600'000);
    setValue(text, 50);
    view->repaint();
    ASSERT_TRUE(view->isLayingOut());
    EXPECT_LT(view->layoutProgress(), 1.0);

    QTest::keyClicks(view.get(), QStringLiteral("ab"));
    EXPECT_EQ(value().text, text.left(50) + QStringLiteral("ab") + text.mid(50));
    EXPECT_EQ(selection(), TextSelection::collapsed(52));

    ASSERT_TRUE(waitForField(*view));
    EXPECT_GT(progress.count(), 0);
    // Laid out as a field given the final text at once.
    TextStyle style;
    style.fontFamily = QStringLiteral("DejaVu Sans Mono");
    style.fontSize = 20;
    TextEditingController controller;
    FocusNode focus;
    MongolEditableText other(&controller, &focus, style);
    other.resize(view->size());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    controller.setValue(TextEditingValue(value().text, TextSelection::collapsed(52)));
    other.repaint();
    ASSERT_TRUE(waitForField(other));
    expectSameLines(view->renderEditable().textPainter().lineSummaries(),
                    other.renderEditable().textPainter().lineSummaries());
    EXPECT_EQ(view->renderEditable().getLocalRectForCaret({52}), other.renderEditable().getLocalRectForCaret({52}));
}

// Scrolled far into estimated text, the field lays out again about what is on
// screen and shows it measured at the next paint; the background is not
// waited for (no events are processed here, so none of its work arrives).
TEST_F(ProgressiveFieldTest, AJumpIntoEstimatedTextShowsItMeasuredAtTheNextPaint) {
    const QString text = longMongolianText(600'000);
    setValue(text, 0);
    view->repaint();
    ASSERT_TRUE(view->isLayingOut());
    MongolTextPainter& painter = view->renderEditable().textPainter();
    const qsizetype nearEnd = text.size() - 1000;
    ASSERT_TRUE(painter.isEstimatedAt(int(nearEnd)));

    view->scrollOffset().jumpTo(view->scrollOffset().maxScrollExtent());
    view->repaint();
    view->repaint();
    EXPECT_FALSE(painter.isEstimatedAt(int(nearEnd)));
    EXPECT_TRUE(view->isLayingOut());
    ASSERT_TRUE(waitForField(*view));
}

TEST_F(ProgressiveFieldTest, ClosingTheFieldWhileTheBackgroundWorksNeitherHangsNorCrashes) {
    setValue(longMongolianText(600'000), 0);
    view->repaint();
    ASSERT_TRUE(view->isLayingOut());
    view.reset();
    QTest::qWait(50);
}

}  // namespace

}  // namespace sarnel
