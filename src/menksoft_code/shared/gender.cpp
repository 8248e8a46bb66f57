/*
 * Judges a word's harmony by scanning backwards, so in a word of mixed vowels the last gendered
 * one decides.
 */
#include "shared/gender.h"

#include <algorithm>

#include "shared/mongolian_letters.h"

namespace sarnel {

Gender vowelGender(char16_t c) {
    switch (c) {
    case letter::kA:
    case letter::kO:
    case letter::kU:
        return Gender::masculine;
    case letter::kE:
    case letter::kOe:
    case letter::kUe:
    case letter::kEe:
        return Gender::feminine;
    default:
        return Gender::neuter;
    }
}

std::ptrdiff_t lastGenderedVowelIndex(std::u16string_view word, std::ptrdiff_t from) {
    // A start past the end is clamped to the last unit; an empty word gives -1, so the loop reads
    // nothing.
    std::ptrdiff_t index = std::min(from, std::ptrdiff_t(word.size()) - 1);
    while (index >= 0 && vowelGender(word[index]) == Gender::neuter) --index;
    // A `from` below -1 skips the loop and is raised to -1 here.
    return std::max<std::ptrdiff_t>(index, -1);
}

Gender genderOf(std::u16string_view word, std::optional<std::ptrdiff_t> beforeIndex) {
    const std::ptrdiff_t found =
        lastGenderedVowelIndex(word, beforeIndex.value_or(std::ptrdiff_t(word.size()) - 1));
    return found < 0 ? Gender::neuter : vowelGender(word[found]);
}

}  // namespace sarnel
