#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sarnel {

class HarfBuzzFont;

// A glyph of the Unicode font placed relative to the pen position where its
// piece begins, in font units.
struct PlacedGlyph {
    unsigned glyph = 0;
    int x = 0;
    int y = 0;

    bool operator==(const PlacedGlyph&) const = default;
    auto operator<=>(const PlacedGlyph&) const = default;
};

// What the Unicode font draws for some consecutive Menksoft code units of a
// word: its glyphs, placed, and the advance of the whole piece. A piece holds
// one code unit, or several where the font drew their letters with one
// ligature glyph.
struct GlyphPiece {
    std::u16string menksoft;
    std::vector<PlacedGlyph> glyphs;
    int advance = 0;

    bool operator==(const GlyphPiece&) const = default;
};

// A Mongolian segment shaped with the Unicode font and cut into the pieces of
// its Menksoft conversion.
struct WordPieces {
    std::u16string menksoft;
    std::vector<GlyphPiece> pieces;
};

// Shapes `unicode` with `font`, converts it with convertUnicodeToMenksoft and
// gives each Menksoft code unit the glyphs of the cluster that holds its
// letter. Glyphs that draw nothing and take no room are left out; glyphs of a
// cluster that no Menksoft code unit stands for (the gap of a vowel separator
// before a final vowel) go with the piece after them, or with the one before
// at the end of the word. Nothing when the conversion cannot be matched with
// the letters.
std::optional<WordPieces> glyphPieces(const HarfBuzzFont& font, std::u16string_view unicode);

// The glyph names of the piece with their places where not at its start, and
// its advance: "u182A_1820.ini u182D.med@863,0 +1431".
std::string describePiece(const HarfBuzzFont& font, const GlyphPiece& piece);

}  // namespace sarnel
