#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sarnel {

// Deterministic Unicode Mongolian text for benchmarks: words that obey vowel
// harmony, suffixes after U+202F, separated final vowels after U+180E,
// Mongolian punctuation and digits, some ASCII digits, Chinese and Latin words,
// spaces, and a line feed every few hundred characters. The same seed always
// gives the same text; the result holds exactly `codeUnits` UTF-16 code units.
std::u16string generateMongolianCorpus(std::size_t codeUnits, std::uint32_t seed = 42);

}  // namespace sarnel
