/*
 * Feeds text to convertUnicodeToMenksoft and compares the resulting code units, mostly through
 * tables written in hexadecimal. The cases go from plain text and punctuation to fixed words,
 * suffixes, separators and segments that are copied unchanged. The last test uses large generated
 * inputs and checks only the length of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "hex_units.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unicode/punctuation_table.h"

namespace {

// Both text and expected are lists of hexadecimal code units; what only labels a failure.
struct ConvertCase {
    const char* what;
    const char* text;
    const char* expected;
};

// The comparison is between strings, so expected values need the form toHex writes: four uppercase
// digits a unit with single spaces between.
std::string convert(const char* text) { return toHex(convertUnicodeToMenksoft(fromHex(text))); }

void expectConversions(std::initializer_list<ConvertCase> cases) {
    for (const ConvertCase& c : cases) EXPECT_EQ(convert(c.text), c.expected) << c.what;
}

// The joiner case shows what ending a segment means: 1828 and 1820 side by side give E2B3 E268,
// but with 200D between them the second letter takes E264, the form it has when alone.
TEST(ConvertUnicodeToMenksoftTest, TextWithoutMongolianLettersChangesOnlyPunctuation) {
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
    // Each pair is checked twice, by the table lookup alone and as a one-unit text through the
    // whole conversion, so a letter rule that took the character over would show up too.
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
        EXPECT_EQ(punctuationToMenksoft(e.unicode), e.menksoft) << std::hex << int(e.unicode);
        EXPECT_EQ(convertUnicodeToMenksoft(std::u16string(1, e.unicode)),
                  std::u16string(1, e.menksoft));
    }
    // Units without an entry come back as they are. 00B6 and 00B8 are the neighbours of 00B7,
    // which does have one, and E263 is already a Menksoft unit.
    for (char16_t c : {u'a', u'1', u'\u00B6', u'\u00B8', u'\u180A', u'\u181A', u'\uFF0C', u'\uE263'}) {
        EXPECT_EQ(punctuationToMenksoft(c), c) << std::hex << int(c);
    }
}

// Spaces and punctuation around a word do not hinder the lookup: 1833 1827 between a space and a
// full stop still gives E310 E2AF.
TEST(ConvertUnicodeToMenksoftTest, FixedWordsWinOverTheRules) {
    expectConversions({
        {"two-letter word MA O", "182E 1823", "E2F1 E286"},
        {"double vowel U U", "1824 1824", "E292 E28D"},
        {"double vowel BA UE UE", "182A 1826 1826", "E2C2 E2AC E2A3"},
        {"two-letter words inside other text", "0020 1833 1827 002E", "0020 E310 E2AF 002E"},
    });
}

// The narrow space becomes E263 only when a suffix follows. Before a space or at the end it
// vanishes, and before a lone final A it vanishes too but changes the letter ahead of it: 1828
// 1820 1828 202F 1820 has five units and gives four, with E2B6 E26A at the end.
TEST(ConvertUnicodeToMenksoftTest, SuffixesAfterNarrowNoBreakSpace) {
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

// What follows 180E decides its fate. Before a final A or E it gives no unit of its own, before
// other letters it gives E263, and with nothing after it the result is empty.
TEST(ConvertUnicodeToMenksoftTest, VowelSeparators) {
    expectConversions({
        {"separated final A stays in the word", "1828 1820 1828 180E 1820", "E2B1 E26C E2B6 E26A"},
        {"separated final E stays in the word", "1828 1821 1828 180E 1821", "E2B1 E276 E2B6 E274"},
        {"other separators begin a word", "1828 1820 180E 1828 1820", "E2B3 E268 E263 E2B3 E268"},
        {"a word of selectors only", "0020 180B 180C 0020", "0020 0020"},
        {"separator alone", "180E", ""},
    });
}

// A single such letter keeps its whole segment from being converted, including the letters before
// it and the narrow space. The space ends the segment, so the 1828 1820 after it becomes E2B3 E268
// again.
TEST(ConvertUnicodeToMenksoftTest, TodoSibeManchuSegmentsAreCopied) {
    expectConversions({
        {"Todo letter inside a word", "1820 1843 1828 202F 1820 0020 1828 1820",
         "1820 1843 1828 202F 1820 0020 E2B3 E268"},
        {"last Manchu letter", "18AA 1820", "18AA 1820"},
        {"first code unit past the range is other text", "18AB 1820", "18AB E264"},
    });
}

TEST(ConvertUnicodeToMenksoftTest, BadInputNeverGrowsTheText) {
    // Holds each of the 65536 code units once, lone surrogates included. The fixed seed repeats
    // the same order on each run.
    std::u16string everyCodeUnit(0x10000, u'\0');
    std::iota(everyCodeUnit.begin(), everyCodeUnit.end(), u'\0');
    std::shuffle(everyCodeUnit.begin(), everyCodeUnit.end(), std::mt19937(7));
    EXPECT_LE(convertUnicodeToMenksoft(everyCodeUnit).size(), everyCodeUnit.size());

    std::u16string mongolianOnly;
    std::mt19937 random(11);
    // Draws from 1800 to 1847, a range that mixes punctuation, selectors, separators and letters.
    // The narrow space lies outside it and is therefore put in by hand.
    for (int i = 0; i < 200000; ++i) mongolianOnly.push_back(char16_t(0x1800 + random() % 0x48));
    mongolianOnly[5000] = u'\u202F';
    EXPECT_LE(convertUnicodeToMenksoft(mongolianOnly).size(), mongolianOnly.size());

    // One unbroken word of plain letters has nothing to drop, so the length must match exactly
    // instead of merely not growing.
    const std::u16string longWord(100000, u'\u182D');
    EXPECT_EQ(convertUnicodeToMenksoft(longWord).size(), longWord.size());
}

}  // namespace
