#pragma once

#include <string_view>

namespace sarnel {

// The Unicode text of a Menksoft punctuation, mark or digit glyph
// (U+E234..U+E261): one code unit, or BIRGA and a selector for the BIRGA
// variants. Empty for any other code unit.
std::u16string_view punctuationGlyphToUnicode(char16_t glyph);

}  // namespace sarnel
