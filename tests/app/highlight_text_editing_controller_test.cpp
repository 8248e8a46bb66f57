// The styled runs the editor's controller builds from its text and the search matches.
#include <gtest/gtest.h>

#include "app/views/highlight_text_editing_controller.h"

namespace {

// The values are 0xAARRGGBB: the highlight's alpha 0x66 is 102 of 255, so 40 % opaque, while the
// text colour is fully opaque.
const QColor kHighlight = QColor::fromRgba(0x66FFEB3B);
const QColor kCurrent = QColor::fromRgba(0xAAFF9800);
const QColor kText = QColor::fromRgba(0xFF2E2E2E);

// The colour differs from kText, so a run shows whether its text colour came from this style or
// from the match colours.
TextStyle baseStyle() {
    TextStyle style;
    style.fontSize = 22;
    style.color = QColor::fromRgba(0xFF101010);
    return style;
}

// Each run as "text|kind": "plain", "match" or "current".
std::vector<QString> describeRuns(const TextSpan& span) {
    std::vector<QString> runs;
    // The background decides a run's kind, and the text colour and weight are then checked for
    // that kind. A run with the right background but the wrong text colour therefore fails here,
    // although its label compares equal.
    span.visitTextNodes([&](const QString& text, const std::optional<TextStyle>& style) {
        QString kind = QStringLiteral("plain");
        if (style && style->backgroundColor == kCurrent) {
            kind = QStringLiteral("current");
            EXPECT_EQ(style->color, QColor(Qt::white));
            EXPECT_EQ(style->fontWeight, 700);
        } else if (style && style->backgroundColor == kHighlight) {
            kind = QStringLiteral("match");
            EXPECT_EQ(style->color, kText);
            EXPECT_EQ(style->fontWeight, baseStyle().fontWeight);
        } else {
            EXPECT_EQ(style->color, baseStyle().color);
        }
        runs.push_back(text + QLatin1Char('|') + kind);
        // True goes on to the next run; the visitor in the last test returns false to stop after
        // the first.
        return true;
    });
    return runs;
}

TEST(HighlightTextEditingController, BuildsRunsFromTheMatches) {
    struct Case {
        const char* name;
        QString text;
        QList<SearchMatch> matches;
        int current;
        std::vector<QString> runs;
    };
    // A match is {start, end} with the end exclusive, and current is an index into the matches, -1
    // for none. In "aaa", {1, 3} starts before {0, 2} has ended, so it is skipped and the last
    // letter stays plain. "ab a" has length 4, so {3, 5} is dropped whole, not cut to fit.
    const Case cases[] = {
        {"no matches", "abc", {}, -1, {"abc|plain"}},
        {"current and other", "ab ab ab", {{0, 2}, {3, 5}, {6, 8}}, 1,
         {"ab|match", " |plain", "ab|current", " |plain", "ab|match"}},
        {"overlap: only the first", "aaa", {{0, 2}, {1, 3}}, -1, {"aa|match", "a|plain"}},
        {"overlap current: no current run", "aaa", {{0, 2}, {1, 3}}, 1, {"aa|match", "a|plain"}},
        {"stale match beyond a shortened text", "ab a", {{0, 2}, {3, 5}}, 0, {"ab|current", " a|plain"}},
        {"match starting beyond the text", "ab", {{5, 6}}, 0, {"ab|plain"}},
        {"match at the very end", "xab", {{1, 3}}, -1, {"x|plain", "ab|match"}},
    };
    for (const Case& c : cases) {
        HighlightTextEditingController controller;
        controller.setText(c.text);
        controller.setHighlightColors(kHighlight, kCurrent, kText);
        controller.updateMatches(c.matches, c.current);
        EXPECT_EQ(describeRuns(controller.buildTextSpan(baseStyle(), true)), c.runs) << c.name;
        // The runs joined together must give back the text, with no character lost or doubled at
        // the edges of a match.
        EXPECT_EQ(controller.buildTextSpan(baseStyle(), true).toPlainText(), c.text) << c.name;
    }
}

TEST(HighlightTextEditingController, NewColoursApplyWithoutANewSearch) {
    HighlightTextEditingController controller;
    controller.setText(QStringLiteral("ab ab"));
    controller.updateMatches({{0, 2}}, -1);
    int announcements = 0;
    // Connected after the text and the matches are set, so the count covers the colour change
    // alone.
    QObject::connect(&controller, &TextEditingController::changed, [&] { ++announcements; });
    const QColor darkHighlight = QColor::fromRgba(0x66FFCA28);
    controller.setHighlightColors(darkHighlight, kCurrent, std::nullopt);
    EXPECT_EQ(announcements, 0);
    const TextSpan span = controller.buildTextSpan(baseStyle(), false);
    std::optional<TextStyle> first;
    span.visitTextNodes([&](const QString&, const std::optional<TextStyle>& style) {
        first = style;
        return false;
    });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->backgroundColor, darkHighlight);
    EXPECT_EQ(first->color, baseStyle().color);  // no text colour given: the style's

    // Without matches the controller returns one span in the base style, equal to a span built by
    // hand.
    controller.clearMatches();
    EXPECT_EQ(controller.buildTextSpan(baseStyle(), false), TextSpan(QStringLiteral("ab ab"), baseStyle()));
}

}  // namespace
