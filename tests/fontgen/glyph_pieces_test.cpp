#include "glyph_pieces.h"

#include <gtest/gtest.h>

#include <numeric>

#include "harfbuzz_font.h"
#include "menksoft_alignment.h"
#include "menksoft_words.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unit_text.h"

namespace sarnel {

namespace {

const HarfBuzzFont& notoMongolian() {
    static const HarfBuzzFont font(SARNEL_NOTO_MONGOLIAN_PATH);
    return font;
}

}  // namespace

TEST(MenksoftAlignment, EveryMenksoftUnitNamesTheUnicodeUnitItStandsFor) {
    struct Case {
        std::u16string unicode;
        std::vector<std::size_t> owners;
    };
    const Case cases[] = {
        // Letters one by one; a variation selector gives no glyph.
        {u"\u182D\u180B\u1820", {0, 2}},
        // The vowel separator before a final A gives no glyph.
        {u"\u182C\u1820\u1837\u180E\u1820", {0, 1, 2, 4}},
        // A narrow no-break space before a suffix gives the narrow space glyph.
        {u"\u1828\u1823\u182E\u202F\u1824\u1828", {0, 1, 2, 3, 4, 5}},
        // NIRUGU inside a word gives its glyph.
        {u"\u1820\u180A\u1820", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const auto owners = alignMenksoftToUnicode(c.unicode, convertUnicodeToMenksoft(c.unicode));
        ASSERT_TRUE(owners) << hexUnits(c.unicode);
        EXPECT_EQ(*owners, c.owners) << hexUnits(c.unicode);
    }
}

TEST(MenksoftAlignment, GlyphsThatDoNotMatchTheLettersAreRefused) {
    EXPECT_FALSE(alignMenksoftToUnicode(u"\u1828\u1820", u"\uE2B3"));              // a letter without glyph
    EXPECT_FALSE(alignMenksoftToUnicode(u"\u1828", u"\uE2B3\uE268"));              // a glyph without letter
    EXPECT_FALSE(alignMenksoftToUnicode(u"\u1828\u1820", u"\uE2B3\uE263"));        // a narrow space for a letter
}

TEST(GlyphPieces, LigatureGlyphsGoToTheCodeUnitsOfAllTheirLetters) {
    // BA A GA A SA: Noto Sans Mongolian draws BA and A with one glyph.
    const auto word = glyphPieces(notoMongolian(), u"\u182A\u1820\u182D\u1820\u1830");
    ASSERT_TRUE(word);
    ASSERT_EQ(word->pieces.size(), 4u);
    EXPECT_EQ(word->pieces[0].menksoft, word->menksoft.substr(0, 2));
    ASSERT_EQ(word->pieces[0].glyphs.size(), 1u);
    EXPECT_EQ(notoMongolian().glyphName(word->pieces[0].glyphs[0].glyph), "u182A_1820.ini");
}

TEST(GlyphPieces, NarrowSpaceGlyphTakesTheRoomOfTheNarrowNoBreakSpace) {
    const auto word = glyphPieces(notoMongolian(), u"\u1828\u1823\u182E\u202F\u1824\u1828");
    ASSERT_TRUE(word);
    ASSERT_EQ(word->pieces.size(), 6u);
    EXPECT_EQ(word->pieces[3].menksoft, u"\uE263");
    ASSERT_EQ(word->pieces[3].glyphs.size(), 1u);
    EXPECT_EQ(notoMongolian().glyphName(word->pieces[3].glyphs[0].glyph), "NNBSP");
    EXPECT_EQ(word->pieces[3].advance, notoMongolian().shape(u"\u202F").front().xAdvance);
}

// Over every fixed word and a part of the corpus, the pieces hold each
// Menksoft code unit once, in order, and all the advances of the shaping:
// nothing is lost between the letters.
TEST(GlyphPieces, PiecesCoverTheWholeConversionAndTheWholeAdvance) {
    std::vector<std::u16string> words = fixedTableWords();
    for (std::u16string& word : corpusWords(300)) words.push_back(std::move(word));
    for (const std::u16string& unicode : words) {
        const auto word = glyphPieces(notoMongolian(), unicode);
        ASSERT_TRUE(word) << utf8Units(unicode);
        std::u16string units;
        int advance = 0;
        for (const GlyphPiece& piece : word->pieces) {
            EXPECT_FALSE(piece.menksoft.empty());
            units += piece.menksoft;
            advance += piece.advance;
        }
        const std::vector<ShapedGlyph> shaped = notoMongolian().shape(unicode);
        const int shapedAdvance = std::accumulate(shaped.begin(), shaped.end(), 0,
                                                  [](int sum, const ShapedGlyph& g) { return sum + g.xAdvance; });
        EXPECT_EQ(units, word->menksoft) << utf8Units(unicode);
        EXPECT_EQ(advance, shapedAdvance) << utf8Units(unicode);
    }
}

}  // namespace sarnel
