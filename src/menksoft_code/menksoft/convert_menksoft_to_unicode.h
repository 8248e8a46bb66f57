#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sarnel {

// Converts a text in the Menksoft glyph code back to standard Unicode
// Mongolian. Runs of letter glyphs (a suffix led by the narrow space glyph
// U+E263) are decoded word by word; punctuation and digit glyphs through their
// table; the space glyph U+E262 becomes U+0020; everything else is copied
// unchanged. Two words written without a space come back with U+0020 between
// them. Never fails.
std::u16string convertMenksoftToUnicode(std::u16string_view text);

// The Menksoft code units [start, end) that a code unit of the Unicode text
// was read from.
struct MenksoftSource {
    std::uint32_t start = 0;
    std::uint32_t end = 0;

    bool operator==(const MenksoftSource&) const = default;
};

// The same conversion, with `sources` given one entry for each code unit of
// the result: the glyph it was read from (a glyph that gives nothing, the
// first tooth of a double-tooth I, goes with the glyph after it); for a word
// of the fixed-word tables, the glyph in the same place when the word has as
// many glyphs as units, and the whole word otherwise; an empty range for the
// space put between two words written without one; the unit itself where it
// was copied.
std::u16string convertMenksoftToUnicodeWithSources(std::u16string_view text, std::vector<MenksoftSource>& sources);

}  // namespace sarnel
