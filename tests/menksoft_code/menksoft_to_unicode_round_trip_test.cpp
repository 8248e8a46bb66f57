#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "menksoft/convert_menksoft_to_unicode.h"
#include "shared/mongolian_letters.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unicode/fixed_words.h"

namespace {

using namespace letter;

// Words of one and two syllables over every consonant, in both vowel-harmony
// classes: CV, VC, VCV, CVC and CVCV; and the words of the two-letter and
// double-vowel tables.
std::vector<std::u16string> sampleWords() {
    const std::u16string_view harmonyClasses[] = {u"\u1820\u1823\u1824\u1822", u"\u1821\u1825\u1826\u1827\u1822"};
    std::vector<std::u16string> words;
    for (auto table : {twoLetterFixedWords(), doubleVowelFixedWords()}) {
        for (const FixedWord& entry : table) words.emplace_back(entry.unicode);
    }
    for (std::u16string_view vowels : harmonyClasses) {
        for (char16_t c1 = kNa; c1 <= kChi; ++c1) {
            for (char16_t v1 : vowels) {
                words.push_back({c1, v1});
                words.push_back({v1, c1});
                for (char16_t c2 = kNa; c2 <= kChi; ++c2) {
                    for (char16_t v2 : vowels) {
                        words.push_back({v1, c2, v2});
                        words.push_back({c1, v1, c2, v2});
                    }
                    words.push_back({c1, v1, c2});
                }
            }
        }
    }
    return words;
}

// Every suffix of the fixed table after a narrow no-break space, and the
// separated final vowels, behind stems of each harmony class.
std::vector<std::u16string> sampleSuffixedWords() {
    const std::u16string_view stems[] = {u"\u182E\u1823\u1829\u182D\u1823\u182F", u"\u182A\u1820\u1837",
                                         u"\u1821\u1833\u1826\u1828", u"\u182D\u1821\u1837"};
    std::vector<std::u16string> words;
    for (std::u16string_view stem : stems) {
        for (const FixedWord& suffix : suffixFixedWords()) {
            std::u16string word(stem);
            word += kNnbsp;
            word += suffix.unicode.substr(1);  // the suffix without its vowel separator
            words.push_back(word);
        }
        words.push_back(std::u16string(stem) + kMvs + kA);
        words.push_back(std::u16string(stem) + kMvs + kE);
    }
    return words;
}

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
