// The editor's controller paints the search matches into its styled text.
#include <gtest/gtest.h>

#include "app/providers/highlight_text_editing_controller.h"

namespace sarnel {

namespace {

struct StyledRun {
    QString text;
    std::optional<QColor> background;
    std::optional<QColor> color;
    std::optional<int> weight;

    bool operator==(const StyledRun&) const = default;
};

std::vector<StyledRun> runsOf(const TextSpan& span) {
    std::vector<StyledRun> runs;
    span.visitTextNodes([&](const TextRope& text, const std::optional<TextStyle>& style) {
        const TextStyle s = style.value_or(TextStyle{});
        runs.push_back({text.toString(), s.backgroundColor, s.color, s.fontWeight});
        return true;
    });
    return runs;
}

const QColor kHighlight = QColor::fromRgba(0x66FFEB3B);
const QColor kCurrent = QColor::fromRgba(0xAAFF9800);
const QColor kText = QColor::fromRgba(0xFF2E2E2E);
const QColor kWhite = QColor(Qt::white);

TextStyle baseStyle() {
    TextStyle style;
    style.color = kText;
    style.fontSize = 20;
    return style;
}

// Only colours change: a match is laid out and shaped as the text around it.
TEST(HighlightTextEditingController, PaintsTheCurrentMatchWhiteAndTheOthersOnTheHighlight) {
    HighlightTextEditingController controller("ab cd ab");
    controller.setHighlightColors(kHighlight, kCurrent, kText);
    controller.updateMatches({{0, 2}, {6, 8}}, 1);
    EXPECT_EQ(runsOf(controller.buildTextSpan(baseStyle(), true)),
              (std::vector<StyledRun>{{"ab", kHighlight, kText, std::nullopt},
                                {" cd ", std::nullopt, kText, std::nullopt},
                                {"ab", kCurrent, kWhite, std::nullopt}}));
}

TEST(HighlightTextEditingController, OverlappingMatchesPaintOnlyTheFirst) {
    HighlightTextEditingController controller("aaa");
    controller.setHighlightColors(kHighlight, kCurrent, kText);
    // The second match is current but overlaps the first: no run shows the current colour.
    controller.updateMatches({{0, 2}, {1, 3}}, 1);
    EXPECT_EQ(runsOf(controller.buildTextSpan(baseStyle(), true)),
              (std::vector<StyledRun>{{"aa", kHighlight, kText, std::nullopt},
                                      {"a", std::nullopt, kText, std::nullopt}}));
}

TEST(HighlightTextEditingController, MatchesBeyondAShortenedTextAreSkipped) {
    TextStyle match = baseStyle();
    match.backgroundColor = kHighlight;
    const std::vector<StyledRun> runs = runsOf(HighlightTextEditingController::highlightedSpan(
        TextRope(QStringLiteral("abcde")), {{1, 2}, {4, 7}}, 0, baseStyle(), match, match));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[2], (StyledRun{"cde", std::nullopt, kText, std::nullopt}));
}

// An edit moves the matches with the text before the search has looked again:
// the highlights stay on their words, and one the edit touched goes.
TEST(HighlightTextEditingController, MatchesMoveWithAnEdit) {
    struct Case {
        TextRange replaced;
        QString inserted;
        QList<SearchMatch> matches;
        int currentIndex;
    };
    // The text is "ab cd ab ef", its matches {0, 2}, {6, 8} and {9, 11}, the second current.
    const Case cases[] = {
        {{0, 0}, "xy", {{2, 4}, {8, 10}, {11, 13}}, 1},  // typed before all
        {{11, 11}, "x", {{0, 2}, {6, 8}, {9, 11}}, 1},   // typed after all
        {{2, 3}, "", {{0, 2}, {5, 7}, {8, 10}}, 1},      // a space removed between matches
        {{7, 7}, "x", {{0, 2}, {10, 12}}, -1},           // typed inside the current match
        {{1, 10}, "-", {}, -1},                          // a stretch over all of them replaced
    };
    for (const Case& c : cases) {
        HighlightTextEditingController controller("ab cd ab ef");
        controller.updateMatches({{0, 2}, {6, 8}, {9, 11}}, 1);
        int changes = 0;
        QObject::connect(&controller, &TextEditingController::edited, [&] {
            EXPECT_EQ(controller.matches(), c.matches) << "moved before others hear of the edit";
            ++changes;
        });
        controller.setValue(controller.value().replaced(c.replaced, c.inserted));
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(controller.matches(), c.matches) << c.replaced.start << c.inserted.toStdString();
        EXPECT_EQ(controller.currentIndex(), c.currentIndex) << c.replaced.start << c.inserted.toStdString();
    }
    // A whole new text keeps none of them.
    HighlightTextEditingController controller("ab");
    controller.updateMatches({{0, 2}}, 0);
    controller.setText("ab ab");
    EXPECT_TRUE(controller.matches().isEmpty());
}

TEST(HighlightTextEditingController, NewColoursShowWithTheSameMatches) {
    HighlightTextEditingController controller("ab");
    controller.updateMatches({{0, 2}}, -1);
    const QColor darkHighlight = QColor::fromRgba(0x66FFCA28);
    const QColor darkText = QColor::fromRgba(0xFFE8E8E8);
    controller.setHighlightColors(darkHighlight, kCurrent, darkText);
    EXPECT_EQ(runsOf(controller.buildTextSpan(baseStyle(), true)),
              (std::vector<StyledRun>{{"ab", darkHighlight, darkText, std::nullopt}}));
    controller.clearMatches();
    EXPECT_EQ(runsOf(controller.buildTextSpan(baseStyle(), true)),
              (std::vector<StyledRun>{{"ab", std::nullopt, kText, std::nullopt}}));
}

}  // namespace

}  // namespace sarnel
