/*
 * Cuts a shaped word into pieces that pair Menksoft code units with the glyphs drawn for them.
 * glyphPieces converts the text, aligns the result back to Unicode indexes and shapes the same
 * text, so owner indexes and HarfBuzz clusters count the same code units. A first pass builds one
 * piece per cluster; a second merges those without a Menksoft unit into a neighbour.
 */
#include "glyph_pieces.h"

#include "harfbuzz_font.h"
#include "menksoft_alignment.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

// Appends the glyphs of `from` to `to`, after its advance.
void appendPiece(GlyphPiece& to, const GlyphPiece& from) {
    // `to.advance` must still be the old width here: a glyph at x 10 appended to a piece 500 wide
    // lands at 510.
    for (PlacedGlyph glyph : from.glyphs) {
        glyph.x += to.advance;
        to.glyphs.push_back(glyph);
    }
    to.menksoft += from.menksoft;
    to.advance += from.advance;
}

}  // namespace

std::optional<WordPieces> glyphPieces(const HarfBuzzFont& font, std::u16string_view unicode) {
    WordPieces word{convertUnicodeToMenksoft(unicode), {}};
    const std::optional<std::vector<std::size_t>> owners = alignMenksoftToUnicode(unicode, word.menksoft);
    if (!owners) return std::nullopt;

    // One piece per cluster, in visual order (which is logical order here).
    const std::vector<ShapedGlyph> shaped = font.shape(unicode);
    std::vector<GlyphPiece> clusters;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < shaped.size();) {
        const unsigned cluster = shaped[i].cluster;
        std::size_t end = i;
        while (end < shaped.size() && shaped[end].cluster == cluster) ++end;
        // A cluster reaches up to the start of the next one: clusters 0 and 2 in a text of 3 units
        // cover units 0-1 and 2.
        const std::size_t clusterEnd = end < shaped.size() ? shaped[end].cluster : unicode.size();
        GlyphPiece piece;
        for (; i < end; ++i) {
            const ShapedGlyph& glyph = shaped[i];
            if (glyph.xAdvance != 0 || !font.isBlank(glyph.glyph)) {
                piece.glyphs.push_back({glyph.glyph, piece.advance + glyph.xOffset, glyph.yOffset});
            }
            piece.advance += glyph.xAdvance;
        }
        while (unit < owners->size() && (*owners)[unit] < clusterEnd) piece.menksoft += word.menksoft[unit++];
        if (!piece.menksoft.empty() || !piece.glyphs.empty() || piece.advance != 0) clusters.push_back(piece);
    }
    // The last cluster runs to the end of the text, so units are left over only when shaping gave
    // no glyphs.
    if (unit != owners->size()) return std::nullopt;

    // Clusters without a Menksoft code unit join the next piece that has one.
    GlyphPiece pending;
    for (const GlyphPiece& cluster : clusters) {
        appendPiece(pending, cluster);
        if (!cluster.menksoft.empty()) {
            word.pieces.push_back(std::move(pending));
            // Moving from the piece leaves its `advance` unchanged; without the reset the next
            // piece's glyphs would start too far right.
            pending = {};
        }
    }
    if (!pending.glyphs.empty() || pending.advance != 0) {
        if (word.pieces.empty()) return std::nullopt;
        appendPiece(word.pieces.back(), pending);
    }
    return word;
}

std::string describePiece(const HarfBuzzFont& font, const GlyphPiece& piece) {
    std::string text;
    for (const PlacedGlyph& glyph : piece.glyphs) {
        if (!text.empty()) text += ' ';
        text += font.glyphName(glyph.glyph);
        if (glyph.x != 0 || glyph.y != 0) text += '@' + std::to_string(glyph.x) + ',' + std::to_string(glyph.y);
    }
    if (text.empty()) text = "(blank)";
    text += " +";
    text += std::to_string(piece.advance);
    return text;
}

}  // namespace sarnel
