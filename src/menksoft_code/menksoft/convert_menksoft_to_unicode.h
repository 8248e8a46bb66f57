#pragma once

#include <string>
#include <string_view>

// Converts a text in the Menksoft glyph code back to standard Unicode
// Mongolian. Runs of letter glyphs (a suffix led by the narrow space glyph
// U+E263) are decoded word by word; punctuation and digit glyphs through their
// table; the space glyph U+E262 becomes U+0020; everything else is copied
// unchanged. Two words written without a space come back with U+0020 between
// them. Never fails.
std::u16string convertMenksoftToUnicode(std::u16string_view text);
