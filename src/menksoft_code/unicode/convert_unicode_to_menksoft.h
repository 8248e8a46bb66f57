#pragma once

#include <string>
#include <string_view>

namespace sarnel {

// Converts standard Unicode Mongolian text to the Menksoft glyph code, one
// UTF-16 code unit at a time outside Mongolian words and word by word inside
// them. Code units that no rule knows are copied unchanged; never fails.
std::u16string convertUnicodeToMenksoft(std::u16string_view text);

}  // namespace sarnel
