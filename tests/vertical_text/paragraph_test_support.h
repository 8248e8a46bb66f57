/*
 * Supplies the shared style, measurements and paragraph builders for the vertical text tests. The
 * style fixes line thickness at a round number, while advanceOf measures text lengths from the
 * same font, so expectations can be computed instead of hard-coded. Pieces and options pass
 * through buildParagraph into a MongolParagraphBuilder, and layOut adds the layout step for a
 * single piece.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/mongol_paragraph.h"
#include "vertical_text/base/mongol_paragraph_builder.h"
#include "vertical_text/base/text_style.h"

namespace sarnel {

// A style whose lines are exactly 30 thick: 20 px Noto Sans Mongolian, line height 1.5.
inline TextStyle testStyle() {
    TextStyle style;
    style.fontFamily = QStringLiteral("Noto Sans Mongolian");
    style.fontSize = 20;
    style.height = 1.5;
    style.color = QColor(Qt::black);
    return style;
}

// Font size 20 times line height 1.5 from testStyle(); the two must change together.
inline constexpr double kTestThickness = 30.0;

// The advance of `text` in the test style, as one horizontal line.
inline double advanceOf(const QString& text, const TextStyle& style = testStyle()) {
    QFont font = style.toFont();
    font.setHintingPreference(QFont::PreferNoHinting);  // as vertical runs are measured
    return QFontMetricsF(font).horizontalAdvance(text);
}

struct StyledPiece {
    QString text;
    // Set to std::nullopt, the piece is added with no style pushed and falls under the builder's
    // own.
    std::optional<TextStyle> style = testStyle();
};

struct ParagraphOptions {
    MongolTextAlign align = MongolTextAlign::top;
    std::optional<int> maxLines = {};
    std::optional<QString> ellipsis = {};
};

// Each pushed style is popped after its piece, so styles never nest across pieces. The result is
// not laid out yet; callers do that themselves, as layOut does.
inline std::unique_ptr<MongolParagraph> buildParagraph(const std::vector<StyledPiece>& pieces,
                                                       const ParagraphOptions& options = {}) {
    MongolParagraphBuilder builder(testStyle(), options.align, 1.0, options.maxLines, options.ellipsis);
    for (const StyledPiece& piece : pieces) {
        if (piece.style) builder.pushStyle(*piece.style);
        builder.addText(piece.text);
        if (piece.style) builder.pop();
    }
    return builder.build();
}

inline std::unique_ptr<MongolParagraph> layOut(const QString& text, double height,
                                               const ParagraphOptions& options = {}) {
    auto paragraph = buildParagraph({{text}}, options);
    paragraph->layout({height});
    return paragraph;
}

// Lines of two layouts alike: the same text ranges, thickness and length.
inline void expectSameLines(const std::vector<MongolLineSummary>& actual,
                            const std::vector<MongolLineSummary>& expected) {
    // Checked first because the loop indexes both lists by the size of one. A failed ASSERT
    // returns from this helper only, so the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].start, expected[i].start) << "line " << i;
        ASSERT_EQ(actual[i].end, expected[i].end) << "line " << i;
        ASSERT_DOUBLE_EQ(actual[i].thickness, expected[i].thickness) << "line " << i;
        ASSERT_NEAR(actual[i].length, expected[i].length, 1e-6) << "line " << i;
    }
}

}  // namespace sarnel
