#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace sarnel {

// Vowel-harmony class of a word.
enum class Gender { masculine, feminine, neuter };

// Gender a single code unit gives a word: masculine for A, O, U, feminine for
// E, OE, UE, EE, neuter for everything else (I included).
Gender vowelGender(char16_t c);

// Index of the nearest code unit at or before `from` whose gender is not
// neuter; -1 when there is none (or `from` is negative).
std::ptrdiff_t lastGenderedVowelIndex(std::u16string_view word, std::ptrdiff_t from);

// Gender of the nearest A, O, U (masculine) or E, OE, UE, EE (feminine) at or
// before `beforeIndex` (the last index when absent); neuter when there is none.
Gender genderOf(std::u16string_view word, std::optional<std::ptrdiff_t> beforeIndex = std::nullopt);

}  // namespace sarnel
