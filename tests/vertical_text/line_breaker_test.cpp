/*
 * Checks how text is cut into segments for vertical lines, and which way each character stands.
 * LineBreaker yields the segments one at a time and BreakSegments collects them; a segment is a
 * run of turned text or a single upright cluster. blockEnd() chooses where a long text may be
 * divided, and the last tests cut such blocks separately and compare the result with cutting the
 * whole at once. The two must agree, or the segments would depend on how the text was divided.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "vertical_text/base/glyph_orientation.h"
#include "vertical_text/base/line_breaker.h"

namespace sarnel {

namespace {

struct SegmentCase {
    const char* name;
    QString text;
    std::vector<RotatableString> expected;
};

std::vector<RotatableString> segmentsOf(const QString& text) {
    return BreakSegments(text).toVector();
}

// The flag of a RotatableString is true for text that stands upright, so turned text carries
// false.
RotatableString rotated(const QString& text) {
    return {text, false};
}

RotatableString upright(const QString& text) {
    return {text, true};
}

}  // namespace

TEST(LineBreaker, CutsTextIntoSegments) {
    // The flag, the emoji with a modifier and the joined family each consist of several code
    // points but form one cluster, which must never be split between segments.
    const QString flag = QString::fromUtf8("\U0001F1F2\U0001F1F3");
    const QString thumbsUpDark = QString::fromUtf8("\U0001F44D\U0001F3FF");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString mongolian = QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u1837");
    // A space or line feed closes a segment and belongs to it, so two spaces make two segments. An
    // upright cluster is a segment of its own and also ends the word before it: "ab cd", a line
    // feed, an ideograph and "e" give "ab ", "cd" with the line feed, the ideograph and "e". The
    // letter under 150 marks has 151 code units, cut into 64, 64 and 23; the last piece takes the
    // following space with it.
    const std::vector<SegmentCase> cases = {
        {"empty", "", {}},
        {"example", QString::fromUtf16(u"ab cd\n\u4E2De"),
         {rotated("ab "), rotated("cd\n"), upright(QString::fromUtf16(u"\u4E2D")), rotated("e")}},
        {"two spaces", "  ", {rotated(" "), rotated(" ")}},
        {"two line feeds", "\n\n", {rotated("\n"), rotated("\n")}},
        {"two ideographs", QString::fromUtf16(u"\u4E2D\u6587"),
         {upright(QString::fromUtf16(u"\u4E2D")), upright(QString::fromUtf16(u"\u6587"))}},
        {"ideograph inside a word", QString::fromUtf16(u"a\u4E2Db"),
         {rotated("a"), upright(QString::fromUtf16(u"\u4E2D")), rotated("b")}},
        // A carriage return and line feed end a hard line just like a line feed.
        {"CR LF", "a\r\nb", {rotated("a\r\n"), rotated("b")}},
        {"tab and no-break space do not break", QString::fromUtf16(u"a\tb\u00A0c"),
         {rotated(QString::fromUtf16(u"a\tb\u00A0c"))}},
        {"flag", flag + "x", {upright(flag), rotated("x")}},
        {"emoji with modifier", thumbsUpDark, {upright(thumbsUpDark)}},
        {"joiner sequence", family, {upright(family)}},
        {"upright symbol", QString::fromUtf16(u"\u2600a"), {upright(QString::fromUtf16(u"\u2600")), rotated("a")}},
        {"turned symbol", QString::fromUtf16(u"\u2190a"), {rotated(QString::fromUtf16(u"\u2190a"))}},
        {"Mongolian joiners and spaces stay in the word",
         mongolian + QString::fromUtf16(u"\u180E\u1820\u202F\u1824\u200C\u1828\u200D\u1822 "),
         {rotated(mongolian + QString::fromUtf16(u"\u180E\u1820\u202F\u1824\u200C\u1828\u200D\u1822 "))}},
        // Each may stand: the comma and full stop upright, the quotation mark in its vertical form.
        {"CJK punctuation", QString::fromUtf16(u"\u3001\u3002\u301D"),
         {upright(QString::fromUtf16(u"\u3001")), upright(QString::fromUtf16(u"\u3002")),
          upright(QString::fromUtf16(u"\u301D"))}},
        // A cluster longer than any written one falls into pieces that end segments.
        {"letter under 150 combining marks", QString::fromUtf16(u"\u182E") + QString(150, QChar(0x0301)) + " b",
         {rotated(QString::fromUtf16(u"\u182E") + QString(63, QChar(0x0301))), rotated(QString(64, QChar(0x0301))),
          rotated(QString(23, QChar(0x0301)) + " "), rotated("b")}},
        {"vertical question mark after a word", QString::fromUtf16(u"\u182E\u1823\uFE16"),
         {rotated(QString::fromUtf16(u"\u182E\u1823")), upright(QString::fromUtf16(u"\uFE16"))}},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(segmentsOf(c.text), c.expected) << c.name;
    }
}

// Orientation after Unicode's Vertical_Orientation, but for the Mongolian
// script and the Private Use Area (the Menksoft code), which are turned.
TEST(LineBreaker, OrientationByFirstCodePoint) {
    using enum GlyphOrientation;
    // Many entries are neighbours at the edge of a range, such as U+10FF and U+1100 or U+F8FF and
    // U+F900, so a bound that is off by one shows up. U+3041 and U+3042 differ although both are
    // hiragana. The segments above hold only a flag, which is true for the verticalForm characters
    // U+3001 and U+3002 too.
    const std::vector<std::pair<char32_t, GlyphOrientation>> cases = {
        {0x0041, rotated},      {0x0030, rotated},      {0x00A6, rotated},      {0x00A9, upright},  // ©
        {0x00D7, upright},      {0x10FF, rotated},      {0x1100, upright},      {0x11FF, upright},
        {0x1800, rotated},      {0x1802, rotated},      {0x1820, rotated},      {0x180E, rotated},
        {0x18B0, upright},      {0x2014, rotated},      {0x202F, rotated},      {0x203C, upright},  // ‼
        {0x2600, upright},      {0x2E80, upright},      {0x3000, upright},      {0x3042, upright},
        {0x3001, verticalForm}, {0x3002, verticalForm}, {0x3041, verticalForm}, {0xFF0C, verticalForm},  // 、。ぁ，
        {0xFF01, verticalForm}, {0xFF1F, verticalForm},                                                 // ！？
        {0x3008, verticalFormOrRotated}, {0x300A, verticalFormOrRotated}, {0x300B, verticalFormOrRotated},  // 〈《》
        {0x301C, verticalFormOrRotated}, {0x30FC, verticalFormOrRotated}, {0xFF08, verticalFormOrRotated},  // 〜ー（
        {0xFF09, verticalFormOrRotated},                                                                // ）
        {0x3251, upright},      {0x4E2D, upright},      {0x9FFF, upright},      {0xA000, upright},
        {0xAC00, upright},      {0xD7FF, upright},      {0xE000, rotated},      {0xE263, rotated},
        {0xF8FF, rotated},      {0xF900, upright},      {0xFB00, rotated},      {0xFE15, upright},  // ︕
        {0xFE16, upright},      {0xFF21, upright},      {0xFF61, rotated},      {0x10000, rotated},  // ︖
        {0x11660, rotated},     {0x1F000, upright},     {0x1F600, upright},     {0x20000, upright},
    };
    for (const auto& [codePoint, orientation] : cases) {
        // The cast prints the code point as a number; C++20 has no stream output for char32_t on
        // narrow streams.
        EXPECT_EQ(glyphOrientation(codePoint), orientation) << std::hex << uint32_t(codePoint);
    }
}

TEST(LineBreaker, BreakCharactersAreSpaceAndLineFeedOnly) {
    EXPECT_TRUE(LineBreaker::isBreakChar(u" "));
    EXPECT_TRUE(LineBreaker::isBreakChar(u"\n"));
    // The whole argument must be the one character, so two spaces and an empty string fail. So
    // does a carriage return with its line feed, although that pair does end a segment.
    for (const char16_t* s : {u"\t", u"\u00A0", u"\u3000", u"\r", u"\r\n", u"  ", u""}) {
        EXPECT_FALSE(LineBreaker::isBreakChar(QStringView(s))) << QString::fromUtf16(s).toStdString();
    }
}

TEST(LineBreaker, CurrentIsUndefinedOutsideIteration) {
    LineBreaker breaker("ab");
    const auto expectUndefined = [&] {
        // An exception of another type is not caught here and fails the test as well.
        try {
            breaker.current();
            FAIL() << "expected an error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Current is undefined before moveNext is called or after last element.");
        }
    };
    expectUndefined();
    ASSERT_TRUE(breaker.moveNext());
    EXPECT_EQ(breaker.current(), rotated("ab"));
    EXPECT_FALSE(breaker.moveNext());
    expectUndefined();
    // Asking again after the end must keep returning false rather than start over.
    EXPECT_FALSE(breaker.moveNext());
}

// The search starts at from + minLength, so blocks may be longer than asked for but are shorter
// only at the end of the text. In "ab cd ef" from 0 with length 2 it starts at 2 and stops at 3,
// the "c" after a space; from 3 it starts at 5 and stops at 6. In a line of ideographs each one is
// a segment, so 100 + 10 is taken as it is. A single long word offers no space, which leaves the
// place where the breaker itself cuts.
TEST(LineBreaker, BlocksEndWhereALetterFollowsASpaceAtLeastTheGivenLengthOn) {
    const struct {
        const char* name;
        QString text;
        qsizetype from;
        qsizetype minLength;
        qsizetype expected;
    } cases[] = {
        {"the first letter after a space past the length", "ab cd ef", 0, 2, 3},
        {"counted from the block start", "ab cd ef", 3, 2, 6},
        {"the end when no letter follows a space", "abcdef", 0, 2, 6},
        {"not before a digit or a space", "ab  12 cd", 0, 1, 7},
        {"not before a combining mark", QString::fromUtf16(u"ab \u0301c d"), 0, 1, 6},
        {"before an ideograph, which stands alone anyway", QString::fromUtf16(u"ab \u4E2D d"), 0, 1, 3},
        {"a length past the end", "ab cd", 0, 10, 5},
        {"where the breaker cuts a word too long for a segment", QString(3000, QChar(0x1820)), 0, 10,
         kMaxSegmentLength},
        {"after any ideograph in a line of them", QString(3000, QChar(0x4E2D)), 100, 10, 110},
    };
    for (const auto& c : cases) EXPECT_EQ(blockEnd(c.text, c.from, c.minLength), c.expected) << c.name;
}

namespace {

// The segments of `part` as ranges of the text it starts in at `base`.
std::vector<std::pair<int, int>> segmentsWithOffsets(const QString& part, int base) {
    std::vector<std::pair<int, int>> result;
    // The breaker counts from the start of `part`; adding `base` makes the ranges of different
    // blocks comparable.
    LineBreaker breaker(part);
    while (breaker.moveNext()) result.emplace_back(base + breaker.currentStart(), base + breaker.currentEnd());
    return result;
}

// The segments of `text` cut block by block, blocks of at least `minLength`.
std::vector<std::pair<int, int>> segmentsOfBlocks(const QString& text, qsizetype minLength) {
    std::vector<std::pair<int, int>> joined;
    // Each block starts where the last one ended, so the loop finishes only if blockEnd() returns
    // more than `from`.
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype to = blockEnd(text, from, minLength);
        // mid() gives the breaker the block alone: it sees nothing of the text on either side, as
        // when blocks are laid out separately.
        for (const auto& segment : segmentsWithOffsets(text.mid(from, to - from), int(from))) {
            joined.push_back(segment);
        }
        from = to;
    }
    return joined;
}

}  // namespace

TEST(LineBreaker, BlocksAreCutAsTheWholeTextIs) {
    // Puts the awkward places in one text: ideographs side by side, a narrow no-break space inside
    // a word, a combining mark after a space, two spaces before digits, an emoji with a modifier,
    // and a carriage return with line feed at the end.
    const QString text = QString::fromUtf16(
        u"\u182E\u1823\u1829\u182D\u1823\u1837 \u4E2D\u6587 ab\u202F\u1820 \u0301x  2024 "
        u"\u182A\u1822\u1834 \U0001F44D\U0001F3FF end\r\n");
    const auto whole = segmentsWithOffsets(text, 0);
    // A minimum of 1 divides the text at nearly every place allowed, while 3 and 8 skip some of
    // them and join several segments in a block.
    for (qsizetype minLength : {1, 3, 8}) EXPECT_EQ(segmentsOfBlocks(text, minLength), whole) << minLength;
}

// Text without spaces: a word of thousands of letters, one cluster of many
// marks, ideographs, all cut into blocks exactly as the whole is cut.
TEST(LineBreaker, TextWithoutSpacesIsCutIntoBlocksAsTheWholeIs) {
    // The single U+1821 carries the 1500 marks, which makes a cluster of 1501 code units between
    // the long word and the ideographs.
    const QString text = QString(2500, QChar(0x1820)) + QString(1, QChar(0x1821)) + QString(1500, QChar(0x0301)) +
                         QString(1200, QChar(0x4E2D)) + QString(1100, QChar(0x1822));
    const auto whole = segmentsWithOffsets(text, 0);
    // At most a segment's length before the cluster that passes it.
    for (const auto& [start, end] : whole) EXPECT_LE(end - start, kMaxSegmentLength + 1501) << start;
    // Without spaces, a block can end only where the breaker would cut anyway. Ending anywhere
    // else would split one segment into two ranges, and the lists would differ.
    for (qsizetype minLength : {1, 700, 1024}) EXPECT_EQ(segmentsOfBlocks(text, minLength), whole) << minLength;
}

}  // namespace sarnel
