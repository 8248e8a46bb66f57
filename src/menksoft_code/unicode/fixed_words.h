#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sarnel {

// One entry of a fixed-word table: a Unicode word (letters, possibly led by the
// vowel separator U+180E) and the Menksoft glyphs that replace it whole.
struct FixedWord {
    std::u16string_view unicode;
    std::u16string_view menksoft;
};

// The three fixed-word tables, in the Unicode to Menksoft direction. Their
// Unicode keys are pairwise distinct across all three tables, and so are their
// Menksoft values, so the Menksoft to Unicode direction reads the same entries
// inverted.

// A consonant followed by one vowel (159 entries).
std::span<const FixedWord> twoLetterFixedWords();

// A vowel separator followed by a common suffix (48 entries); every value
// starts with the Menksoft narrow space U+E263.
std::span<const FixedWord> suffixFixedWords();

// Doubled long vowels: U U, UE UE, BA UE UE (3 entries).
std::span<const FixedWord> doubleVowelFixedWords();

// The Menksoft form of `word` when one of the three tables holds it whole.
std::optional<std::u16string_view> checkFixedSequenceUniToMenk(std::u16string_view word);

}  // namespace sarnel
