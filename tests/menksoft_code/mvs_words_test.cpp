/*
 * Checks how a segment is cut into words at the vowel separator 180E, and when the separator stays
 * with the word before it instead of opening a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hex_units.h"
#include "unicode/mvs_words.h"

namespace sarnel {

namespace {

std::vector<std::string> split(const char* segment) {
    std::vector<std::string> words;
    // The segment is a temporary that ends with this call, so the callback turns each view into
    // text at once.
    detail::splitByMvsWords(fromHex(segment),
                            [&words](std::u16string_view word) { words.push_back(toHex(word)); });
    return words;
}

TEST(MvsWordsTest, SeparatedFinalVowelStaysWithTheWordBefore) {
    EXPECT_EQ(split("1828 1820 180E 1820"), std::vector<std::string>{"1828 1820 180E 1820"});
    EXPECT_EQ(split("1828 1821 180E 1821"), std::vector<std::string>{"1828 1821 180E 1821"});
    // A word takes only one separated vowel; the second separator begins a word of its own.
    EXPECT_EQ(split("1828 180E 1820 180E 1820"),
              (std::vector<std::string>{"1828 180E 1820", "180E 1820"}));
}

TEST(MvsWordsTest, OtherSeparatorsBeginANewWord) {
    EXPECT_EQ(split("1828 180E 1828"), (std::vector<std::string>{"1828", "180E 1828"}));
    EXPECT_EQ(split("1828 180E 1820 1828"), (std::vector<std::string>{"1828", "180E 1820 1828"}));
    EXPECT_EQ(split("1828 180E"), (std::vector<std::string>{"1828", "180E"}));
    EXPECT_EQ(split("180E 180E"), (std::vector<std::string>{"180E", "180E"}));
    EXPECT_EQ(split("180E 1820"), std::vector<std::string>{"180E 1820"});
    EXPECT_TRUE(split("").empty());
}

TEST(MvsWordsTest, IsMvsAeWordNeedsAFinalAOrE) {
    const std::u16string units = fromHex("180E 1820 180E 1821 1828 180E");
    // The index is that of the separator: the A or E must come right after it, followed by the end
    // of the text or another separator.
    EXPECT_TRUE(detail::isMvsAeWord(0, units));   // A followed by MVS
    EXPECT_FALSE(detail::isMvsAeWord(2, units));  // E followed by NA
    EXPECT_FALSE(detail::isMvsAeWord(5, units));  // last position
    EXPECT_TRUE(detail::isMvsAeWord(0, fromHex("180E 1821")));
}

}  // namespace

}  // namespace sarnel
