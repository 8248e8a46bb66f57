// Reading the Menksoft code back into Unicode with, for every unit read, the
// glyphs it came from: what the search maps its matches back with.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hex_units.h"
#include "menksoft/convert_menksoft_to_unicode.h"
#include "menksoft/glyph_table.h"
#include "menksoft/menksoft_glyphs.h"
#include "sample_words.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

struct SourcesCase {
    const char* name;
    const char* menksoft;
    const char* unicode;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sources;
};

void PrintTo(const SourcesCase& c, std::ostream* os) { *os << c.name; }

class Sources : public ::testing::TestWithParam<SourcesCase> {};

TEST_P(Sources, TellTheGlyphsEachUnitWasReadFrom) {
    const SourcesCase& c = GetParam();
    std::vector<MenksoftSource> sources;
    EXPECT_EQ(toHex(convertMenksoftToUnicodeWithSources(fromHex(c.menksoft), sources)), c.unicode);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    for (const MenksoftSource& source : sources) ranges.emplace_back(source.start, source.end);
    EXPECT_EQ(ranges, c.sources);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sources,
    ::testing::Values(
        SourcesCase{"OneGlyphALetter", "E2C1 E27F E317 E27E E2E8", "182A 1822 1834 1822 182D",
                    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        // The first tooth of a double-tooth I gives nothing: the I comes from both.
        SourcesCase{"DoubleToothI", "E2B1 E26C E27E E27F E2F5 E268", "1828 1820 1822 182E 1820",
                    {{0, 1}, {1, 2}, {2, 4}, {4, 5}, {5, 6}}},
        SourcesCase{"FixedWord", "E2B3 E268", "1828 1820", {{0, 1}, {1, 2}}},
        SourcesCase{"FixedSuffixAfterTheNarrowSpace", "E2B3 E289 E2F3 E263 E2AC E2B5", "1828 1823 182E 202F 1826 1828",
                    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}},
        SourcesCase{"SeparatedFinalVowel", "E2CE E26C E325 E26A", "182C 1820 1837 180E 1820",
                    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 4}}},
        // Two words written without a space get one from no glyph.
        SourcesCase{"SpaceBetweenWordsWrittenTogether", "E2B3 E289 E2F3 E2B3 E289 E2F3",
                    "1828 1823 182E 0020 1828 1823 182E", {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 5}, {5, 6}}},
        SourcesCase{"SpacesPunctuationAndOtherUnits", "0041 E262 E236 E23F 000A", "0041 0020 1802 1800 180B 000A",
                    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 4}, {4, 5}}}),
    [](const ::testing::TestParamInfo<SourcesCase>& info) { return std::string(info.param.name); });

// Over words of every letter: the units are those of the plain conversion,
// each comes from glyphs that can stand for its letter, and the sources follow
// the text, word by word.
TEST(Sources, FollowTheTextAndNameGlyphsThatCanStandForTheLetter) {
    std::u16string unicode;
    for (const auto& words : {sampleWords(), sampleSuffixedWords()}) {
        for (const std::u16string& word : words) unicode += word + u' ';
    }
    const std::u16string menksoft = convertUnicodeToMenksoft(unicode);
    std::vector<MenksoftSource> sources;
    const std::u16string units = convertMenksoftToUnicodeWithSources(menksoft, sources);
    ASSERT_EQ(units, convertMenksoftToUnicode(menksoft));
    ASSERT_EQ(sources.size(), units.size());
    MenksoftSource previous;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const MenksoftSource& source = sources[i];
        ASSERT_LE(source.start, source.end);
        ASSERT_LE(source.end, menksoft.size());
        ASSERT_GE(source.start, previous.start) << "unit " << i;
        ASSERT_GE(source.end, previous.end) << "unit " << i;
        previous = source;
        const LetterSet letter = letterSetOf(units[i]);
        if (letter == 0) continue;
        LetterSet possible = 0;
        for (std::uint32_t g = source.start; g < source.end; ++g) {
            if (Menksoft::isLetterGlyph(menksoft[g])) possible |= possibleLetters(menksoft[g]);
        }
        EXPECT_NE(possible & letter, 0u)
            << "unit " << i << " from " << toHex(menksoft.substr(source.start, source.end - source.start));
    }
}

// Every word of the fixed-word tables has a glyph for each unit, one that can
// stand for its letter.
TEST(Sources, FixedWordsHaveAGlyphForEachLetter) {
    for (const auto table : {twoLetterFixedWords(), suffixFixedWords(), doubleVowelFixedWords()}) {
        for (const FixedWord& entry : table) {
            ASSERT_EQ(entry.menksoft.size(), entry.unicode.size()) << toHex(entry.menksoft);
            for (std::size_t i = 0; i < entry.unicode.size(); ++i) {
                const LetterSet letter = letterSetOf(entry.unicode[i]);
                if (letter == 0) continue;
                EXPECT_NE(possibleLetters(entry.menksoft[i]) & letter, 0u) << toHex(entry.menksoft) << " at " << i;
            }
        }
    }
}

}  // namespace

}  // namespace sarnel
