#pragma once

// Unicode words over every letter, for the tests of the conversions.

#include <string>
#include <string_view>
#include <vector>

#include "shared/mongolian_letters.h"
#include "unicode/fixed_words.h"

namespace sarnel {

// Words of one and two syllables over every consonant, in both vowel-harmony
// classes: CV, VC, VCV, CVC and CVCV; and the words of the two-letter and
// double-vowel tables.
inline std::vector<std::u16string> sampleWords() {
    const std::u16string_view harmonyClasses[] = {u"\u1820\u1823\u1824\u1822", u"\u1821\u1825\u1826\u1827\u1822"};
    using namespace letter;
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
inline std::vector<std::u16string> sampleSuffixedWords() {
    const std::u16string_view stems[] = {u"\u182E\u1823\u1829\u182D\u1823\u182F", u"\u182A\u1820\u1837",
                                         u"\u1821\u1833\u1826\u1828", u"\u182D\u1821\u1837"};
    using namespace letter;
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

}  // namespace sarnel
