#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "menksoft/convert_menksoft_to_unicode.h"
#include "sample_words.h"
#include "shared/mongolian_letters.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

using namespace letter;

// What a word becomes after both conversions. A narrow no-break space before
// a lone final A or E comes back as the vowel separator, whose tail the
// conversion gave that vowel. ANG has no two-letter fixed word, so ANG with a
// rounded vowel comes back with the selector of the final rounded vowel of a
// two-glyph word.
std::u16string expectedRoundTrip(std::u16string word) {
    const std::size_t last = word.size() - 1;
    if (word.size() >= 2 && word[last - 1] == kNnbsp && (word[last] == kA || word[last] == kE)) word[last - 1] = kMvs;
    if (word.size() == 2 && word[0] == kAng && isRoundedVowel(word[1])) {
        word += word[1] == kO || word[1] == kU ? kFvs2 : kFvs3;
    }
    return word;
}

std::vector<std::u16string> splitAtSpaces(std::u16string_view text) {
    std::vector<std::u16string> words(1);
    for (char16_t unit : text) {
        if (unit == u' ') {
            words.emplace_back();
        } else {
            words.back().push_back(unit);
        }
    }
    return words;
}

void expectRoundTrip(const std::vector<std::u16string>& words) {
    std::u16string text;
    for (const std::u16string& word : words) text += word + u' ';
    const std::vector<std::u16string> back =
        splitAtSpaces(convertMenksoftToUnicode(convertUnicodeToMenksoft(text)));
    ASSERT_EQ(back.size(), words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(back[i], expectedRoundTrip(words[i])) << "word " << testing::PrintToString(words[i]);
    }
}

}  // namespace

TEST(MenksoftToUnicodeRoundTrip, WordsComeBackAsTheyWere) { expectRoundTrip(sampleWords()); }

TEST(MenksoftToUnicodeRoundTrip, SuffixesComeBackAfterTheNarrowNoBreakSpace) { expectRoundTrip(sampleSuffixedWords()); }

}  // namespace sarnel
