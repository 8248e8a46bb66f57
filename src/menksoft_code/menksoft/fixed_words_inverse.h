#pragma once

#include <optional>
#include <string_view>

namespace sarnel {

// The Unicode word of a Menksoft word that one of the three fixed-word tables
// (two-letter words, suffixes, double vowels) holds whole: the same entries as
// the Unicode to Menksoft direction, read from value to key.
std::optional<std::u16string_view> checkFixedSequenceMenkToUni(std::u16string_view word);

}  // namespace sarnel
