// The committed MenksoftHara font against the conversion it draws.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harfbuzz_font.h"
#include "menksoft_words.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unit_text.h"

namespace sarnel {

namespace {

bool hasGlyph(const HarfBuzzFont& font, char16_t unit) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.handle(), unit, &glyph) && glyph != 0;
}

int totalAdvance(const HarfBuzzFont& font, std::u16string_view text) {
    int advance = 0;
    for (const ShapedGlyph& glyph : font.shape(text)) advance += glyph.xAdvance;
    return advance;
}

}  // namespace

TEST(MenksoftFontCoverage, CommittedFontHasAGlyphForEveryCodePointTheConversionProduces) {
    const HarfBuzzFont font(SARNEL_MENKSOFT_FONT_PATH);
    ASSERT_TRUE(font.isValid()) << SARNEL_MENKSOFT_FONT_PATH;

    std::set<char16_t> produced;
    const auto collect = [&produced](std::u16string_view text) {
        for (char16_t unit : convertUnicodeToMenksoft(text)) {
            if (unit >= 0xE000 && unit <= 0xF8FF) produced.insert(unit);
        }
    };
    for (const std::u16string& word : glyphCoverageWords()) collect(word);
    for (const std::u16string& word : fixedTableWords()) collect(word);
    for (const auto& [unicode, menksoft] : punctuationImages()) collect(std::u16string(1, unicode));
    // The made words bring out the narrow space only as the start of a suffix.
    collect(u"\u1828\u1823\u182E\u202F\u1824\u1828");

    // Every letter glyph the letter rules can choose, besides the marks and punctuation.
    EXPECT_GT(produced.size(), 250u);
    for (char16_t unit : produced) EXPECT_TRUE(hasGlyph(font, unit)) << "no glyph for " << hexUnits({&unit, 1});
}

TEST(MenksoftFontCoverage, ConvertedWordsTakeTheRoomOfTheirUnicodeForm) {
    const HarfBuzzFont unicodeFont(SARNEL_NOTO_MONGOLIAN_PATH);
    const HarfBuzzFont menksoftFont(SARNEL_MENKSOFT_FONT_PATH);
    ASSERT_TRUE(unicodeFont.isValid());
    ASSERT_TRUE(menksoftFont.isValid());
    // A ligature (BA A), a separated final vowel, a suffix after a narrow
    // no-break space, and a word of plain joins.
    for (std::u16string_view word : {u"\u182A\u1820\u182D\u1820\u1830", u"\u182C\u1820\u1837\u180E\u1820",
                                     u"\u1828\u1823\u182E\u202F\u1824\u1828", u"\u182E\u1823\u1829\u182D\u1823\u182F"}) {
        EXPECT_EQ(totalAdvance(menksoftFont, convertUnicodeToMenksoft(word)), totalAdvance(unicodeFont, word))
            << utf8Units(word);
    }
}

}  // namespace sarnel
