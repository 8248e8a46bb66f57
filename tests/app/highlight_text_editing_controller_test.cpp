// The editor's controller paints the search matches into its styled text.
#include <gtest/gtest.h>

#include "app/providers/highlight_text_editing_controller.h"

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
    HighlightTextEditingController controller("abcdef");
    controller.updateMatches({{1, 2}, {4, 7}}, 0);
    controller.setText("abcde");
    const std::vector<StyledRun> runs = runsOf(controller.buildTextSpan(baseStyle(), true));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[2], (StyledRun{"cde", std::nullopt, kText, std::nullopt}));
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
