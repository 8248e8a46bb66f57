/*
 * Checks convertUnicodeToMenksoft, and the punctuation lookup beside it, against expected code
 * units written out in hex. Most tests are tables of rows: the text is parsed from hex, converted,
 * turned back into hex and compared as a string, so a failure shows readable code units. The last
 * test uses generated input instead and checks only the length of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "hex_units.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unicode/punctuation_table.h"

namespace sarnel {

namespace {

// Both text and expected hold UTF-16 code units in hex, separated by spaces. The comparison is
// between strings, so expected must be spelled exactly as toHex writes it.
struct ConvertCase {
    const char* what;
    const char* text;
    const char* expected;
};

std::string convert(const char* text) { return toHex(convertUnicodeToMenksoft(fromHex(text))); }

// EXPECT_EQ lets the remaining rows run after a failure. Failures of all tables are reported at
// this same line, so the row's description is what tells them apart.
void expectConversions(std::initializer_list<ConvertCase> cases) {
    for (const ConvertCase& c : cases) EXPECT_EQ(convert(c.text), c.expected) << c.what;
}

TEST(ConvertUnicodeToMenksoftTest, TextWithoutMongolianLettersChangesOnlyPunctuation) {
    // In the ZWJ row each letter stands alone: NA gives E2B3 and each A gives E264, the forms they
    // also have as one-letter stems. Joined to a NA before it, as in the surrogate row, the A
    // becomes E268 instead.
    expectConversions({
        {"empty", "", ""},
        {"fullwidth parentheses in Chinese", "4E2D FF08 6587 FF09", "4E2D E253 6587 E254"},
        {"middle dot", "0061 00B7 0062", "0061 E243 0062"},
        {"ASCII digits and spaces", "0031 0032 0020 0033 000A", "0031 0032 0020 0033 000A"},
        {"Mongolian digits", "1810 1811 1812 1813 1814 1815 1816 1817 1818 1819",
         "E244 E245 E246 E247 E248 E249 E24A E24B E24C E24D"},
        {"Mongolian punctuation", "1801 1802 1803 1804 1805 1806 1807 1808 1809",
         "E235 E236 E237 E238 E239 E23A E23B E23C E23D"},
        {"ZWJ, ZWNJ and space end segments", "1828 200D 1820 200C 1820 0020 1820",
         "E2B3 200D E264 200C E264 0020 E264"},
        {"unpaired surrogates are copied", "D800 1828 1820 DC00", "D800 E2B3 E268 DC00"},
    });
}

// Entries copied by hand, independently of the table in the library.
TEST(ConvertUnicodeToMenksoftTest, PunctuationTableSample) {
    struct Entry {
        char16_t unicode;
        char16_t menksoft;
    };
    const Entry entries[] = {{0x00D7, 0xE25E}, {0x1803, 0xE237}, {0x203B, 0xE25F},
                             {0x2049, 0xE24F}, {0x300A, 0xE259}, {0x300B, 0xE25A},
                             {0xFE10, 0xE25D}, {0xFE13, 0xE238}, {0xFE31, 0xE261},
                             {0xFE32, 0xE260}, {0xFE44, 0xE25C}, {0xFF01, 0xE250},
                             {0xFF1B, 0xE252}, {0xFF1F, 0xE251}};
    for (const Entry& e : entries) {
        // Each entry is checked in the lookup itself and again through the whole conversion, so a
        // failure shows which of the two is off.
        EXPECT_EQ(punctuationToMenksoft(e.unicode), e.menksoft) << std::hex << int(e.unicode);
        EXPECT_EQ(convertUnicodeToMenksoft(std::u16string(1, e.unicode)),
                  std::u16string(1, e.menksoft));
    }
    // Characters without an entry come back unchanged. Several sit right beside mapped ones:
    // U+00B6 and U+00B8 around the middle dot, U+180A after the last mapped punctuation mark,
    // U+181A after the last digit. U+E263 is already a Menksoft unit.
    for (char16_t c : {u'a', u'1', u'\u00B6', u'\u00B8', u'\u180A', u'\u181A', u'\uFF0C', u'\uE263'}) {
        EXPECT_EQ(punctuationToMenksoft(c), c) << std::hex << int(c);
    }
}

TEST(ConvertUnicodeToMenksoftTest, FixedWordsWinOverTheRules) {
    // The last row puts a listed word between a space and a full stop: both are copied, and the
    // word is still found between them.
    expectConversions({
        {"two-letter word MA O", "182E 1823", "E2F1 E286"},
        {"double vowel U U", "1824 1824", "E292 E28D"},
        {"double vowel BA UE UE", "182A 1826 1826", "E2C2 E2AC E2A3"},
        {"two-letter words inside other text", "0020 1833 1827 002E", "0020 E310 E2AF 002E"},
    });
}

TEST(ConvertUnicodeToMenksoftTest, SuffixesAfterNarrowNoBreakSpace) {
    // Before a suffix the narrow space becomes E263. Before a lone A it gives no unit, and the A
    // becomes E26A, just as after the vowel separator U+180E. With no word after it, it is
    // dropped: in the last row three units become two.
    expectConversions({
        {"suffix YA I NA", "1828 1820 202F 1836 1822 1828", "E2B3 E268 E263 E321 E27E E2B5"},
        {"suffix DA U", "1828 1820 202F 1833 1824", "E2B3 E268 E263 E310 E28D"},
        {"suffix outside the table is shaped", "1828 1820 202F 1828 1820",
         "E2B3 E268 E263 E2B3 E268"},
        {"lone A after the narrow space is a separated final A", "1828 1820 1828 202F 1820",
         "E2B1 E26C E2B6 E26A"},
        {"narrow space alone between spaces", "0020 202F 0020", "0020 0020"},
        {"narrow space before a space", "1828 1820 202F 0020", "E2B3 E268 0020"},
        {"narrow space at the end", "1828 1820 202F", "E2B3 E268"},
    });
}

TEST(ConvertUnicodeToMenksoftTest, VowelSeparators) {
    // Before a final A or E the separator gives no unit but changes the forms around it, so five
    // units become four in the first row. Before another word it is written as E263, and the third
    // row gives the same result as a narrow no-break space in its place.
    expectConversions({
        {"separated final A stays in the word", "1828 1820 1828 180E 1820", "E2B1 E26C E2B6 E26A"},
        {"separated final E stays in the word", "1828 1821 1828 180E 1821", "E2B1 E276 E2B6 E274"},
        {"other separators begin a word", "1828 1820 180E 1828 1820", "E2B3 E268 E263 E2B3 E268"},
        {"a word of selectors only", "0020 180B 180C 0020", "0020 0020"},
        {"separator alone", "180E", ""},
    });
}

// Every letter before a vowel separator takes its final form: MA E, the
// letter, then the separated final E.
TEST(ConvertUnicodeToMenksoftTest, ALetterBeforeAVowelSeparatorTakesItsFinalForm) {
    // In the one-letter rows only the third unit differs. The last two rows go further: FVS1 turns
    // the final BA from E2C3 into E2C4 without adding a unit, and ANG is E2BE when a BA follows
    // it, but E2BB when it stands directly before the separator.
    expectConversions({
        {"EE", "182E 1821 1827 180E 1821", "E2F1 E276 E2AF E274"},
        {"ANG", "182E 1821 1829 180E 1821", "E2F1 E276 E2BB E274"},
        {"BA", "182E 1821 182A 180E 1821", "E2F1 E276 E2C3 E274"},
        {"PA", "182E 1821 182B 180E 1821", "E2F1 E276 E2CA E274"},
        {"TA", "182E 1821 1832 180E 1821", "E2F1 E276 E30A E274"},
        {"CHA", "182E 1821 1834 180E 1821", "E2F1 E276 E316 E274"},
        {"FA", "182E 1821 1839 180E 1821", "E2F1 E276 E32F E274"},
        {"KA", "182E 1821 183A 180E 1821", "E2F1 E276 E335 E274"},
        {"KHA", "182E 1821 183B 180E 1821", "E2F1 E276 E33B E274"},
        {"TSA", "182E 1821 183C 180E 1821", "E2F1 E276 E340 E274"},
        {"ZA", "182E 1821 183D 180E 1821", "E2F1 E276 E343 E274"},
        {"HAA", "182E 1821 183E 180E 1821", "E2F1 E276 E346 E274"},
        {"ZRA", "182E 1821 183F 180E 1821", "E2F1 E276 E34A E274"},
        {"LHA", "182E 1821 1840 180E 1821", "E2F1 E276 E34C E274"},
        {"ZHI", "182E 1821 1841 180E 1821", "E2F1 E276 E34E E274"},
        {"CHI", "182E 1821 1842 180E 1821", "E2F1 E276 E34F E274"},
        {"BA with FVS1", "182E 1821 182A 180B 180E 1821", "E2F1 E276 E2C4 E274"},
        {"two letters before the separator", "182E 1821 1829 182A 180E 1821", "E2F1 E276 E2BE E2C3 E274"},
    });
}

// A stem of one letter before the separator stands alone: its isolate form.
TEST(ConvertUnicodeToMenksoftTest, AOneLetterStemBeforeAVowelSeparatorTakesItsIsolateForm) {
    // Here NA gives E2B3, while the NA that ends a longer stem before the separator gives E2B6.
    // The separated vowel keeps its usual unit, E26A for A and E274 for E.
    expectConversions({
        {"A", "1820 180E 1820", "E264 E26A"},
        {"I", "1822 180E 1820", "E279 E26A"},
        {"O", "1823 180E 1820", "E283 E26A"},
        {"U", "1824 180E 1820", "E28B E26A"},
        {"E", "1821 180E 1821", "E270 E274"},
        {"OE", "1825 180E 1821", "E293 E274"},
        {"UE", "1826 180E 1821", "E2A0 E274"},
        {"NA", "1828 180E 1820", "E2B3 E26A"},
    });
}

// Standardized variation sequences that no letter rule of their own covers
// take the glyph Noto Sans Mongolian draws for them.
TEST(ConvertUnicodeToMenksoftTest, VariationSequences) {
    // The first two rows are a pair: the same three letters with and without FVS2, where only the
    // middle unit changes, from E26C to E26D. A selector never adds a unit of its own, so these
    // results are one unit shorter than their text.
    expectConversions({
        {"medial A with FVS2: the open A", "1820 1820 180C 1820", "E266 E26D E268"},
        {"medial A without it", "1820 1820 1820", "E266 E26C E268"},
        {"medial NA with FVS3: the dotted NA, also before a consonant", "1820 1828 180D 1837", "E266 E2B9 E325"},
        {"medial GA with FVS1 before a vowel: the undotted GA", "1820 182D 180B 1820", "E266 E2EE E268"},
        {"medial DA with FVS1 before a vowel", "1821 1833 180B 1826 1837", "E271 E314 E2AB E325"},
        {"medial YA with FVS2 stays a YA", "1820 1836 180C 1820", "E266 E320 E268"},
    });
}

TEST(ConvertUnicodeToMenksoftTest, TodoSibeManchuSegmentsAreCopied) {
    expectConversions({
        {"Todo letter inside a word", "1820 1843 1828 202F 1820 0020 1828 1820",
         "1820 1843 1828 202F 1820 0020 E2B3 E268"},
        {"last Manchu letter", "18AA 1820", "18AA 1820"},
        {"first code unit past the range is other text", "18AB 1820", "18AB E264"},
    });
}

TEST(ConvertUnicodeToMenksoftTest, BadInputNeverGrowsTheText) {
    // Holds each 16-bit value exactly once, unpaired surrogates included, in an order that the
    // fixed seed keeps the same from run to run.
    std::u16string everyCodeUnit(0x10000, u'\0');
    std::iota(everyCodeUnit.begin(), everyCodeUnit.end(), u'\0');
    std::shuffle(everyCodeUnit.begin(), everyCodeUnit.end(), std::mt19937(7));
    // The result may be shorter, because selectors and some separators give no unit, but it must
    // not be longer.
    EXPECT_LE(convertUnicodeToMenksoft(everyCodeUnit).size(), everyCodeUnit.size());

    std::u16string mongolianOnly;
    std::mt19937 random(11);
    // Draws from the 72 values U+1800 to U+1847, so letters, selectors, separators, digits and
    // punctuation meet in orders no real text has.
    for (int i = 0; i < 200000; ++i) mongolianOnly.push_back(char16_t(0x1800 + random() % 0x48));
    mongolianOnly[5000] = u'\u202F';
    EXPECT_LE(convertUnicodeToMenksoft(mongolianOnly).size(), mongolianOnly.size());

    // One unbroken word of 100000 GA, with no selector or separator to drop, so each letter must
    // give exactly one unit and the lengths must be equal.
    const std::u16string longWord(100000, u'\u182D');
    EXPECT_EQ(convertUnicodeToMenksoft(longWord).size(), longWord.size());
}

}  // namespace

}  // namespace sarnel
