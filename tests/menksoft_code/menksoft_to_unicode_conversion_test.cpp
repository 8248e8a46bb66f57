#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "menksoft/convert_menksoft_to_unicode.h"
#include "menksoft/fixed_words_inverse.h"
#include "unicode/fixed_words.h"

namespace sarnel {

namespace {

struct TextCase {
    std::u16string_view menksoft;
    std::u16string_view unicode;
};

void expectTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        EXPECT_EQ(convertMenksoftToUnicode(c.menksoft), c.unicode)
            << "text " << testing::PrintToString(std::u16string(c.menksoft));
    }
}

}  // namespace

TEST(ConvertMenksoftToUnicode, WordsAndTheTextAroundThem) {
    expectTexts({
        {u"", u""},
        // MA O NG GA O LA
        {u"\uE2F2\uE289\uE2BC\uE2EC\uE289\uE2F9", u"\u182E\u1823\u1829\u182D\u1823\u182F"},
        // Latin letters, digits, spaces and line breaks end a word and are copied.
        {u"\uE2B3\uE268ab1 \uE2B3\uE268\n\uE2B3\uE268", u"\u1828\u1820ab1 \u1828\u1820\n\u1828\u1820"},
        // The space glyph is a space; code units no rule knows are copied.
        {u"\uE2B3\uE268\uE262\uE2B3\uE268", u"\u1828\u1820 \u1828\u1820"},
        {u"\u180B\xD800\uE000\uE233\uE350\xDC00", u"\u180B\xD800\uE000\uE233\uE350\xDC00"},
    });
}

TEST(ConvertMenksoftToUnicode, NarrowSpaceGlyph) {
    expectTexts({
        // Before a suffix: the narrow no-break space, the suffix from its table.
        {u"\uE2F2\uE289\uE2BC\uE2EC\uE289\uE2F9\uE263\uE321\uE27E\uE2B5",
         u"\u182E\u1823\u1829\u182D\u1823\u182F\u202F\u1836\u1822\u1828"},
        // Before letters that are no suffix of the table, still the narrow no-break space.
        {u"\uE2B3\uE268\uE263\uE2B3\uE268", u"\u1828\u1820\u202F\u1828\u1820"},
        {u"\uE2B3\uE268\uE263\uE264", u"\u1828\u1820\u202F\u1820"},
        // Before the lone tail of a final A or E: the vowel separator.
        {u"\uE2B3\uE276\uE2B6\uE263\uE274", u"\u1828\u1821\u1828\u180B\u180E\u1821"},
        {u"\uE2B3\uE26C\uE2B6\uE263\uE26A", u"\u1828\u1820\u1828\u180B\u180E\u1820"},
        {u"\uE2B3\uE26C\uE2B6\uE263\uE269", u"\u1828\u1820\u1828\u180B\u180E\u1820"},
        // At the end of a word, before punctuation or a space: a space.
        {u"\uE2B3\uE268\uE263", u"\u1828\u1820 "},
        {u"\uE2B3\uE268\uE263\uE237", u"\u1828\u1820 \u1803"},
        {u"\uE263\uE263 ", u"   "},
    });
}

TEST(ConvertMenksoftToUnicode, WordsWrittenWithoutASpace) {
    expectTexts({
        // A word-ending glyph followed by a word-starting glyph.
        {u"\uE2B3\uE26C\uE268\uE2B3\uE26C\uE2B5", u"\u1828\u1820\u1820 \u1828\u1820\u1828"},
        // Each word is decoded as a word of its own: the first one's last
        // glyph in its final or isolate form, the second looked up whole.
        {u"\uE265\uE2B3\uE268", u"\u1820\u180B \u1828\u1820"},
        {u"\uE2B3\uE26C\uE26A\uE2F1\uE286", u"\u1828\u1820\u180E\u1820 \u182E\u1823"},
    });
}

TEST(ConvertMenksoftToUnicode, FixedWords) {
    expectTexts({
        // Two-glyph words that the letter rules would decode otherwise.
        {u"\uE2B3\uE268", u"\u1828\u1820"},
        {u"\uE2F1\uE286", u"\u182E\u1823"},
        {u"\uE292\uE28D", u"\u1824\u1824"},
        {u"\uE2C2\uE2AC\uE2A3", u"\u182A\u1826\u1826"},
        // A fixed word is found whatever stands around it.
        {u"\uE2F1\uE286\uE236 \uE262\uE2F1\uE286\uE262", u"\u182E\u1823\u1802  \u182E\u1823 "},
    });
}

// Glyphs that a variation sequence of Unicode draws come back as that
// sequence, never as another letter.
TEST(ConvertMenksoftToUnicode, VariationSequenceGlyphs) {
    expectTexts({
        // The dotted initial QA and GA before E.
        {u"\uE2CF\uE277\uE2FB\uE273", u"\u182C\u180B\u1821\u182F\u1821"},
        {u"\uE2E2\uE277\uE325", u"\u182D\u180B\u1821\u1837"},
        {u"\uE2D3", u"\u182C\u180B"},
        {u"\uE2E5", u"\u182D\u180B"},
        // The medial QA with FVS1 and with FVS2 before A.
        {u"\uE266\uE2D9\uE268", u"\u1820\u182C\u180B\u1820"},
        {u"\uE2CE\uE26C\uE2DA\uE268", u"\u182C\u1820\u182C\u180C\u1820"},
        // The medial YA with FVS1 between a vowel and I stays.
        {u"\uE2FD\uE26C\uE321\uE27E\uE2B5", u"\u1830\u1820\u1836\u180B\u1822\u1828"},
        // The open medial A: with FVS2, but not after a bow consonant.
        {u"\uE266\uE26D\uE268", u"\u1820\u1820\u180C\u1820"},
        {u"\uE2C1\uE26D\uE325", u"\u182A\u1820\u1837"},
        // The undotted medial GA: with FVS1 before a vowel only.
        {u"\uE266\uE2EE\uE268", u"\u1820\u182D\u180B\u1820"},
        {u"\uE266\uE2EE\uE2F9", u"\u1820\u182D\u182F"},
        // The final A or E with FVS1, by the vowels before it.
        {u"\uE2F2\uE26C\uE2B7\uE269", u"\u182E\u1820\u1828\u1820\u180B"},
        {u"\uE2F1\uE276\uE2B7\uE269", u"\u182E\u1821\u1828\u1821\u180B"},
        // The final BA and SA with FVS1.
        {u"\uE266\uE2C4", u"\u1820\u182A\u180B"},
        {u"\uE2CE\uE26C\uE327\uE27E\uE300", u"\u182C\u1820\u1837\u1822\u1830\u180B"},
    });
}

TEST(ConvertMenksoftToUnicode, PunctuationAndDigitGlyphs) {
    expectTexts({
        {u"\uE23F", u"\u1800\u180B"},
        {u"\uE242", u"\u1800\u180F"},
        {u"\uE234\uE23E\uE238\uE243\uE244\uE24D", u"\u1800\u180A\u1804\u00B7\u1810\u1819"},
        {u"\uE250\uE256\uE25D\uE261", u"\uFF01\u3009\uFE10\uFE31"},
    });
}

// Every entry of the three fixed-word tables comes back as its Unicode word.
TEST(CheckFixedSequenceMenkToUni, InvertsEveryFixedWord) {
    for (auto table : {twoLetterFixedWords(), suffixFixedWords(), doubleVowelFixedWords()}) {
        for (const FixedWord& entry : table) {
            const auto found = checkFixedSequenceMenkToUni(entry.menksoft);
            ASSERT_TRUE(found.has_value()) << testing::PrintToString(std::u16string(entry.menksoft));
            EXPECT_EQ(*found, entry.unicode);
        }
    }
    EXPECT_FALSE(checkFixedSequenceMenkToUni(u"\uE2B3").has_value());
    EXPECT_FALSE(checkFixedSequenceMenkToUni(u"\uE2B3\uE268\uE268").has_value());
}

// Any sequence of code units converts; the code units outside the Menksoft
// code come out in their order.
TEST(ConvertMenksoftToUnicode, AnySequenceOfCodeUnitsConverts) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> menksoft(0xE234, 0xE34F);
    const std::u16string others = u"ab\xD800\xDC00\u180B\u180E\u1820";
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        std::u16string expectedOthers;
        const std::size_t length = random() % 40;
        for (std::size_t i = 0; i < length; ++i) {
            if (random() % 4 == 0) {
                text.push_back(others[random() % others.size()]);
                if (text.back() == u'a' || text.back() == u'b') expectedOthers.push_back(text.back());
            } else {
                text.push_back(char16_t(menksoft(random)));
            }
        }
        std::u16string keptOthers;
        for (char16_t u : convertMenksoftToUnicode(text)) {
            if (u == u'a' || u == u'b') keptOthers.push_back(u);
        }
        EXPECT_EQ(keptOthers, expectedOthers);
    }
    // Every glyph in either order, as one run.
    std::u16string ascending;
    for (char16_t u = 0xE234; u <= 0xE34F; ++u) ascending.push_back(u);
    const std::u16string descending(ascending.rbegin(), ascending.rend());
    EXPECT_FALSE(convertMenksoftToUnicode(ascending).empty());
    EXPECT_FALSE(convertMenksoftToUnicode(descending).empty());
}

}  // namespace sarnel
