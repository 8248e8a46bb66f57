#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sarnel {

// Word lists for building and checking the MenksoftHara font. Every word is
// one Mongolian segment in Unicode, as the conversion to Menksoft meets it.

// Every word of the three fixed-word tables: the two-letter words and doubled
// vowels as they stand, each suffix after a host word and a narrow no-break
// space, the host agreeing with the suffix's vowels.
std::vector<std::u16string> fixedTableWords();

// A hand-written list of real words (fontgen/mongolian_words.txt): stems,
// words with a separated final vowel, suffixes after a narrow no-break
// space, loanwords and names, and words with variation selectors.
std::vector<std::u16string> listedWords();

// The first `count` distinct Mongolian words of the generated benchmark corpus.
std::vector<std::u16string> corpusWords(std::size_t count);

// The real words the font is made from and checked against: every fixed-table
// word, the listed words, then 3 000 distinct words of the corpus.
std::vector<std::u16string> realWords();

// Made words that bring out every glyph the letter rules can choose: each
// letter, bare or with each variation selector, alone, first, last and
// between any two letters, also after a vowel that fixes the word's gender,
// and before a vowel separator with a final A or E; BIRGA with its selectors
// and NIRUGU between letters. Most of them are no Mongolian words.
std::vector<std::u16string> glyphCoverageWords();

// Every code unit that the conversion replaces outside the Mongolian words
// (punctuation and Mongolian digits) with its Menksoft code, in code order.
std::vector<std::pair<char16_t, char16_t>> punctuationImages();

}  // namespace sarnel
