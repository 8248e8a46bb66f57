#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace sarnel {

// Tells, for every code unit of `menksoft` (the conversion of the Mongolian
// segment `unicode`), the index of the Unicode code unit it stands for. The
// conversion writes at most one glyph per code unit and keeps their order:
// each letter and BIRGA gives one glyph; a vowel separator or narrow no-break
// space gives the narrow space glyph U+E263 only where it begins a suffix;
// NIRUGU gives U+E23E only inside a word; the variation selectors give none.
// Nothing when the two do not match that way.
std::optional<std::vector<std::size_t>> alignMenksoftToUnicode(std::u16string_view unicode,
                                                               std::u16string_view menksoft);

}  // namespace sarnel
