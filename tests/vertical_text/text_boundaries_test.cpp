// Grapheme clusters, whitespace and the composed boundaries that need no layout.
#include <gtest/gtest.h>

#include "vertical_text/editing/text_boundaries.h"

namespace sarnel {

using namespace detail;

namespace {

// Offsets count UTF-16 units, so an offset inside a surrogate pair or behind a joiner must still
// give the whole cluster. In the ZWJ case the first emoji takes units 0-1, the joiner 2 and the
// second emoji 3-4, so offset 3 gives {0, 5}. An offset at or past the end gives an empty range at
// the text's end: both 2 and 9 in "ab" give {2, 2}.
TEST(GraphemeClusterTest, FindsTheClusterAroundAnOffset) {
    struct Case {
        QString text;
        int offset;
        TextRange expected;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), 1, {1, 2}},
        {QStringLiteral(u"ae\u0301b"), 2, {1, 3}},
        {QStringLiteral(u"a\U0001F600b"), 2, {1, 3}},                  // surrogate pair
        {QStringLiteral(u"\u1820\u180Bx"), 1, {0, 2}},                 // letter with a variation selector
        {QStringLiteral(u"\U0001F468\u200D\U0001F469"), 3, {0, 5}},    // ZWJ sequence
        {QStringLiteral("ab"), 2, {2, 2}},
        {QStringLiteral("ab"), 9, {2, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(graphemeClusterAt(c.text, c.offset), c.expected) << c.offset;
}

// The "e" stands at 5000 and its 300 marks fill 5001 to 5300, so the cluster ends at 5301. Both
// the offset and the range lie wholly among the marks, far from either edge of the cluster.
TEST(GraphemeClusterTest, LongClustersInBigTextsAreFoundWhole) {
    QString text = QString(5000, QChar(u'a')) + QChar(u'e') + QString(300, QChar(u'\u0301')) + QString(5000, QChar(u'b'));
    EXPECT_EQ(graphemeClusterAt(text, 5150), (TextRange{5000, 5301}));
    EXPECT_EQ(expandToGraphemeClusters(text, {5100, 5200}), (TextRange{5000, 5301}));
}

TEST(TextBoundaryTest, WhitespaceIncludesTheNarrowNoBreakSpace) {
    for (char16_t c : {u'\t', u' ', u'\u00A0', u'\u202F', u'\u3000', u'\u2009'}) EXPECT_TRUE(isTextWhitespace(c));
    for (char16_t c : {u'a', u'\u1820', u'\u180E', u'\u200D'}) EXPECT_FALSE(isTextWhitespace(c));

    // The units are a0 b1, whitespace at 2-4, c5 d6. Leading from 4 runs back over the whitespace
    // to the start of "b", 1; trailing from 2 runs forward over it to the end of "c", 6.
    const WhitespaceBoundary boundary(TextEditingValue(QStringLiteral("ab \u202F cd")));
    EXPECT_EQ(boundary.getLeadingTextBoundaryAt({4}).offset, 1);
    EXPECT_EQ(boundary.getTrailingTextBoundaryAt({2}).offset, 6);
    // At the text end and in an all-space text the scans stop at the edges.
    EXPECT_EQ(boundary.getLeadingTextBoundaryAt({7}).offset, 6);
    const WhitespaceBoundary spaces(TextEditingValue(QStringLiteral("   ")));
    EXPECT_EQ(spaces.getLeadingTextBoundaryAt({3}).offset, 0);
    EXPECT_EQ(spaces.getTrailingTextBoundaryAt({0}).offset, 3);
}

// The flag picks the side of the caret that is asked about. At 3 the backward one takes the
// accented letter before the caret, {1, 3}; the forward one finds the same letter from 1. With no
// character on that side, at 0 backward or 4 forward, the range is empty at the caret.
TEST(TextBoundaryTest, CollapsedCharacterBoundaryLooksBehindTheCaretBackwards) {
    const TextEditingValue value(QStringLiteral(u"ae\u0301b"));
    const CollapsedSelectionBoundary backward(std::make_unique<CharacterBoundary>(value), false);
    const CollapsedSelectionBoundary forward(std::make_unique<CharacterBoundary>(value), true);
    EXPECT_EQ(backward.getTextBoundaryAt({3}), (TextRange{1, 3}));
    EXPECT_EQ(backward.getTextBoundaryAt({0}), (TextRange{0, 0}));
    EXPECT_EQ(forward.getTextBoundaryAt({1}), (TextRange{1, 3}));
    EXPECT_EQ(forward.getTextBoundaryAt({4}), (TextRange{4, 4}));
}

TEST(TextBoundaryTest, DocumentBoundaryEndsAreDownstreamAndUpstream) {
    const DocumentBoundary boundary(TextEditingValue(QStringLiteral("abc")));
    EXPECT_EQ(boundary.getLeadingTextBoundaryAt({2}), (TextPosition{0, TextAffinity::downstream}));
    EXPECT_EQ(boundary.getTrailingTextBoundaryAt({0}), (TextPosition{3, TextAffinity::upstream}));
}

}  // namespace

}  // namespace sarnel
