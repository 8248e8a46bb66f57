/*
 * Checks the fixed-word lookup and the three tables behind it. Hand-copied samples pin exact glyph
 * sequences, near misses must find nothing, and a walk over the tables feeds each entry back
 * through the lookup. Sequences are written as hex strings, which fromHex and toHex turn into code
 * units and back.
 */
#include <gtest/gtest.h>

#include <set>

#include "hex_units.h"
#include "unicode/fixed_words.h"

namespace sarnel {

namespace {

struct FixedCase {
    const char* unicode;
    const char* menksoft;
};

// Entries copied by hand, independently of the tables in the library.
const FixedCase kTableSamples[] = {
    // two-letter words
    {"1828 1820", "E2B3 E268"},  // NA A
    {"182C 1821", "E2D0 E275"},  // QA E
    {"182D 1825", "E2E6 E298"},  // GA OE
    {"182E 1823", "E2F1 E286"},  // MA O
    {"1831 1822", "E303 E27B"},  // SHA I
    {"1833 1827", "E310 E2AF"},  // DA EE
    {"1839 1820", "E32D E26B"},  // FA A
    {"183B 1826", "E33A E2A5"},  // KHA UE
    {"183F 1823", "E348 E286"},  // ZRA O
    {"1840 1821", "E34B E273"},  // LHA E
    {"1842 1824", "E34F E28E"},  // CHI U
    // suffixes
    {"180E 1820", "E263 E26A"},
    {"180E 1822 1836 1820 1837", "E263 E280 E321 E26C E325"},
    {"180E 1836 1822 1828", "E263 E321 E27E E2B5"},
    {"180E 1836 1826 182E 1830 1821 1828", "E263 E31E E2AB E2F5 E301 E276 E2B5"},
    {"180E 1828 1826 182D 1826 1833", "E263 E2B3 E2AB E2ED E2AC E311"},
    {"180E 182C 1826", "E263 E2D4 E2A7"},
    {"180E 1833 1824 182D 1820 1837", "E263 E310 E291 E2EC E26C E325"},
    {"180E 1826 1826", "E263 E2AC E2A3"},
    // double vowels
    {"1824 1824", "E292 E28D"},
    {"182A 1826 1826", "E2C2 E2AC E2A3"},
};

TEST(FixedWordsTest, LookupFindsHandCopiedEntries) {
    for (const FixedCase& entry : kTableSamples) {
        const auto found = checkFixedSequenceUniToMenk(fromHex(entry.unicode));
        // ASSERT rather than EXPECT, because the next line dereferences the optional; a miss ends
        // the test at that sample.
        ASSERT_TRUE(found.has_value()) << entry.unicode;
        EXPECT_EQ(toHex(*found), entry.menksoft) << entry.unicode;
    }
}

TEST(FixedWordsTest, WordsOutsideTheTablesAreNotFound) {
    // Only a whole sequence matches: "1824 1824" is an entry, but a third 1824 must miss, and so
    // must "1828 1820" behind a separator.
    for (const char* word : {"", "1828", "1829 1820", "1828 1822", "1833 1828", "1820 1828",
                             "180E 1828 1820", "1824 1824 1824", "180E"}) {
        EXPECT_FALSE(checkFixedSequenceUniToMenk(fromHex(word)).has_value()) << word;
    }
}

TEST(FixedWordsTest, TablesHoldTheirEntriesWithDistinctKeysAndValues) {
    EXPECT_EQ(twoLetterFixedWords().size(), 159u);
    EXPECT_EQ(suffixFixedWords().size(), 48u);
    EXPECT_EQ(doubleVowelFixedWords().size(), 3u);
    // Both sets span all three tables, so a sequence repeated in another table fails too. They
    // hold views into the entries, not copies.
    std::set<std::u16string_view> keys;
    std::set<std::u16string_view> values;
    for (auto table : {twoLetterFixedWords(), suffixFixedWords(), doubleVowelFixedWords()}) {
        for (const FixedWord& entry : table) {
            EXPECT_EQ(entry.unicode.size(), entry.menksoft.size()) << toHex(entry.unicode);
            EXPECT_TRUE(keys.insert(entry.unicode).second) << toHex(entry.unicode);
            // Distinct glyph sequences let the inverse lookup give back exactly one Unicode word.
            EXPECT_TRUE(values.insert(entry.menksoft).second) << toHex(entry.menksoft);
            // An empty optional compares unequal to a value, so a miss fails here without a
            // separate check.
            EXPECT_EQ(checkFixedSequenceUniToMenk(entry.unicode), entry.menksoft);
        }
    }
}

TEST(FixedWordsTest, SuffixesStartWithSeparatorAndNarrowSpace) {
    for (const FixedWord& entry : suffixFixedWords()) {
        // Keys spell the separator U+180E, although converting U+E263 back before a suffix gives
        // U+202F.
        EXPECT_EQ(entry.unicode.front(), u'\u180E') << toHex(entry.unicode);
        EXPECT_EQ(entry.menksoft.front(), u'\uE263') << toHex(entry.unicode);
    }
}

}  // namespace

}  // namespace sarnel
