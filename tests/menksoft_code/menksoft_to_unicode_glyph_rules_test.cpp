#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "menksoft/menksoft_word.h"

namespace sarnel {

namespace {

struct WordCase {
    std::u16string_view menksoft;
    std::u16string_view unicode;
};

// The Unicode form of one Menksoft word.
std::u16string decoded(std::u16string_view word) { return MenksoftWord(word).convertToUnicode(); }

void expectWords(std::initializer_list<WordCase> cases) {
    for (const WordCase& c : cases) {
        EXPECT_EQ(decoded(c.menksoft), c.unicode) << "word " << testing::PrintToString(std::u16string(c.menksoft));
    }
}

}  // namespace

// Letters named as in the Mongolian block; N is NIRUGU U+180A, F1..F3 the
// free variation selectors U+180B..U+180D, MVS U+180E.

TEST(MenksoftGlyphPositions, FormsFollowThePositionInTheWord) {
    expectWords({
        // The initial A glyph: A N alone, A inside a word.
        {u"\uE266", u"\u1820\u180A"},
        {u"\uE266\uE2B5", u"\u1820\u1828"},
        // The medial A glyph: N A first, A N last, A in the middle, N A N alone.
        {u"\uE26C", u"\u180A\u1820\u180A"},
        {u"\uE26C\uE2B5", u"\u180A\u1820\u1828"},
        {u"\uE2B3\uE26C", u"\u1828\u1820\u180A"},
        {u"\uE2B3\uE26C\uE2B5", u"\u1828\u1820\u1828"},
        // The separated final A: MVS A last, A F2 alone.
        {u"\uE2B3\uE26C\uE2B5\uE26A", u"\u1828\u1820\u1828\u180E\u1820"},
        {u"\uE26A", u"\u1820\u180C"},
        // The double-tooth I: N YA I first, YA I N last.
        {u"\uE281\uE2B5", u"\u180A\u1836\u1822\u1828"},
        {u"\uE2B3\uE281", u"\u1828\u1836\u1822\u180A"},
        // Glyphs shared by two letters give the letter of their form.
        {u"\uE30E", u"\u1832"},
        {u"\uE30E\uE26C", u"\u1833\u1820\u180A"},
        {u"\uE31C", u"\u180A\u1822"},
        {u"\uE32B", u"\u180A\u1824"},
        {u"\uE2CF", u"\u182C\u180B"},
        {u"\uE2B3\uE2CF\uE26C", u"\u1828\u182C\u1820\u180A"},
        // Bare glyphs give their letter wherever they stand.
        {u"\uE2CE\uE26C\uE2CE\uE26C\uE2CE", u"\u182C\u1820\u182C\u1820\u182C"},
        {u"\uE34C\uE26C", u"\u180A\u1840\u1820\u180A"},
    });
}

// The four forms of a glyph, read by putting the bare QA glyph U+E2CE (QA in
// every position) before and after it.
TEST(MenksoftGlyphPositions, PositionColumnsOfASampleOfGlyphs) {
    struct Columns {
        char16_t glyph;
        std::u16string_view isol, init, medi, fina;
    };
    const Columns sample[] = {
        {0xE264, u"\u1820", u"\u1820", u"\u1820", u"\u1820"},
        {0xE267, u"\u1820\u180B\u180A", u"\u1820", u"\u1820", u"\u1820"},
        {0xE26E, u"\u180A\u1820\u180B\u180A", u"\u180A\u1820\u180B", u"\u1820\u180B", u"\u1820\u180B\u180A"},
        {0xE274, u"\u1821\u180B", u"\u1821", u"\u1821", u"\u180E\u1821"},
        {0xE27D, u"\u180A\u1822\u180B\u180A", u"\u180A\u1822\u180B", u"\u1822\u180B", u"\u1822\u180B\u180A"},
        {0xE291, u"\u180A\u1824\u180A", u"\u1824\u180B", u"\u1824", u"\u1824\u180A"},
        {0xE29B, u"\u180A\u1825\u180C\u180A", u"\u180A\u1825\u180C", u"\u1825\u180C", u"\u1825\u180C\u180A"},
        {0xE2AB, u"\u180A\u1826\u180A", u"\u1826\u180B", u"\u1826", u"\u1826\u180A"},
        {0xE2B0, u"\u180A\u1827\u180A", u"\u180A\u1827", u"\u1827", u"\u1827\u180A"},
        {0xE2B2, u"\u1828\u180B\u180A", u"\u1828\u180B", u"\u1828", u"\u1828"},
        {0xE2D7, u"\u180A\u182D\u180D", u"\u182C", u"\u182D", u"\u182D\u180C\u180A"},
        {0xE2DF, u"\u182C\u180C", u"\u182C", u"\u182C", u"\u182D\u180D\u180A"},
        {0xE30C, u"\u180A\u1832\u180B\u180A", u"\u180A\u1832\u180B", u"\u1832\u180B", u"\u1832\u180B\u180A"},
        {0xE312, u"\u180A\u1833\u180B", u"\u1833", u"\u1833", u"\u1833\u180B"},
        {0xE317, u"\u1834", u"\u1834", u"\u1834", u"\u1834\u180A"},
        {0xE32B, u"\u180A\u1824", u"\u1838", u"\u1838", u"\u1838\u180B"},
        {0xE349, u"\u183F", u"\u183F", u"\u183F", u"\u183F\u180A"},
        {0xE34D, u"\u180A\u1840", u"\u180A\u1840", u"\u1840", u"\u1840"},
        {0xE34F, u"\u1842", u"\u1842", u"\u1842", u"\u1842"},
    };
    const std::u16string q = u"\uE2CE";
    const std::u16string qa = u"\u182C";
    for (const Columns& c : sample) {
        const std::u16string g(1, c.glyph);
        EXPECT_EQ(decoded(g), c.isol);
        EXPECT_EQ(decoded(g + q), std::u16string(c.init) + qa);
        EXPECT_EQ(decoded(q + g + q), qa + std::u16string(c.medi) + qa);
        EXPECT_EQ(decoded(q + g), qa + std::u16string(c.fina));
    }
}

TEST(MenksoftContextRules, MedialToothIAndYaAfterAVowel) {
    expectWords({
        // An I tooth between a vowel and another tooth gives nothing; a YA
        // tooth is always YA F1.
        {u"\uE2B3\uE26C\uE27E\uE27E\uE2B5", u"\u1828\u1820\u1822\u1828"},
        {u"\uE2B3\uE26C\uE321\uE280\uE2B5", u"\u1828\u1820\u1836\u180B\u1822\u1828"},
        // Before a consonant it is I; after a consonant always I.
        {u"\uE2B3\uE26C\uE27E\uE2B5", u"\u1828\u1820\u1822\u1828"},
        {u"\uE2B3\uE2B5\uE27E\uE27E\uE2B5", u"\u1828\u1828\u1822\u1822\u1828"},
        // Between an A glyph and MA it takes F3; after E it does not.
        {u"\uE2B3\uE26C\uE27E\uE2F4\uE26C", u"\u1828\u1820\u1822\u180D\u182E\u1820\u180A"},
        {u"\uE2B3\uE276\uE27E\uE2F4\uE276", u"\u1828\u1821\u1822\u182E\u1821\u180A"},
        // The medial YA glyph is YA F1 before anything else too.
        {u"\uE2B3\uE26C\uE321\uE26C\uE2B5", u"\u1828\u1820\u1836\u180B\u1820\u1828"},
    });
}

TEST(MenksoftContextRules, MedialNaAndDa) {
    expectWords({
        // Dotted NA: F1 before a consonant only.
        {u"\uE2B3\uE26C\uE2B7\uE2B5", u"\u1828\u1820\u1828\u180B\u1828"},
        {u"\uE2B3\uE26C\uE2B7\uE26C", u"\u1828\u1820\u1828\u1820\u180A"},
        // Undotted NA: F2 between two vowels only.
        {u"\uE2B3\uE26C\uE2B8\uE26C", u"\u1828\u1820\u1828\u180C\u1820\u180A"},
        {u"\uE2C1\uE26C\uE2BC\uE2B8\uE26C", u"\u182A\u1820\u1829\u1828\u1820\u180A"},
        // DA U+E310: F1 before a consonant; DA U+E314: F1 before a vowel.
        {u"\uE2B3\uE26C\uE310\uE2B5", u"\u1828\u1820\u1833\u180B\u1828"},
        {u"\uE2B3\uE26C\uE310\uE26C", u"\u1828\u1820\u1833\u1820\u180A"},
        {u"\uE2B3\uE26C\uE314\uE26C", u"\u1828\u1820\u1833\u180B\u1820\u180A"},
        {u"\uE2B3\uE26C\uE314\uE2B5", u"\u1828\u1820\u1833\u1828"},
    });
}

TEST(MenksoftContextRules, MedialQa) {
    expectWords({
        // U+E2D8: GA before a consonant, QA before a vowel.
        {u"\uE2B3\uE26C\uE2D8\uE2B5", u"\u1828\u1820\u182D\u1828"},
        {u"\uE2B3\uE26C\uE2D8\uE26C", u"\u1828\u1820\u182C\u1820\u180A"},
        // U+E2DA: GA F2 before a consonant in a word with a masculine vowel
        // anywhere, else QA.
        {u"\uE2B3\uE26C\uE2DA\uE2B5", u"\u1828\u1820\u182D\u180C\u1828"},
        {u"\uE2B3\uE276\uE2DA\uE2B5\uE26C", u"\u1828\u1821\u182D\u180C\u1828\u1820\u180A"},
        {u"\uE2B3\uE276\uE2DA\uE2B5", u"\u1828\u1821\u182C\u1828"},
        {u"\uE2B3\uE26C\uE2DA\uE26C", u"\u1828\u1820\u182C\u180C\u1820\u180A"},
    });
}

TEST(MenksoftContextRules, FinalAndMedialGa) {
    expectWords({
        // U+E2E7: GA after a masculine vowel, GA F1 after a feminine or only I.
        {u"\uE2B3\uE26C\uE2E7", u"\u1828\u1820\u182D"},
        {u"\uE2B3\uE276\uE2E7", u"\u1828\u1821\u182D\u180B"},
        {u"\uE2B3\uE27E\uE2E7", u"\u1828\u1822\u182D\u180B"},
        // U+E2E8: GA F2 after a masculine vowel, else GA.
        {u"\uE2B3\uE26C\uE2E8", u"\u1828\u1820\u182D\u180C"},
        {u"\uE2B3\uE276\uE2E8", u"\u1828\u1821\u182D"},
        // Medial U+E2EB: GA F2 next to a vowel in a masculine word unless the
        // next glyph is feminine or I.
        {u"\uE2B3\uE26C\uE2EB\uE26C\uE2B5", u"\u1828\u1820\u182D\u180C\u1820\u1828"},
        {u"\uE2B3\uE276\uE2EB\uE276\uE2B5", u"\u1828\u1821\u182D\u1821\u1828"},
        {u"\uE2B3\uE26C\uE2EB\uE276\uE2B5", u"\u1828\u1820\u182D\u1821\u1828"},
        {u"\uE2B3\uE26C\uE2B5\uE2EB\uE2B5\uE26C", u"\u1828\u1820\u1828\u182D\u1828\u1820\u180A"},
    });
}

TEST(MenksoftContextRules, MedialOeAndUeOutsideTheFirstSyllable) {
    expectWords({
        {u"\uE2C1\uE2A9\uE2B5", u"\u182A\u1826\u1828"},
        {u"\uE2B3\uE29C\uE2B5", u"\u1828\u1825\u1828"},
        {u"\uE2C1\uE276\uE2B3\uE2A9\uE2B5", u"\u182A\u1821\u1828\u1826\u180B\u1828"},
        {u"\uE2C1\uE276\uE2B3\uE29D\uE2B5", u"\u182A\u1821\u1828\u1825\u180B\u1828"},
    });
}

TEST(MenksoftContextRules, FinalRoundedVowelOfATwoGlyphWord) {
    expectWords({
        {u"\uE2B3\uE285", u"\u1828\u1823\u180C"},
        {u"\uE2B3\uE28D", u"\u1828\u1824\u180C"},
        {u"\uE2B3\uE296", u"\u1828\u1825\u180D"},
        {u"\uE2B3\uE2A3", u"\u1828\u1826\u180D"},
        {u"\uE2B3\uE26C\uE285", u"\u1828\u1820\u1823"},
        {u"\uE2B3\uE276\uE296", u"\u1828\u1821\u1825"},
    });
}

}  // namespace sarnel
