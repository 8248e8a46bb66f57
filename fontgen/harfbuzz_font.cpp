/*
 * Loads a font through HarfBuzz and turns text into glyphs with clusters, advances and offsets in
 * font units. The constructor never reports failure itself: an unreadable file gives a font
 * without glyphs, which isValid detects. The other methods only read the font held by `m_font`.
 */
#include "harfbuzz_font.h"

namespace sarnel {

HarfBuzzFont::HarfBuzzFont(const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    // The empty blob stands in for a file that could not be read and yields a face with no glyphs.
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // are dropped below.
    hb_face_t* face = hb_face_create(blob ? blob : hb_blob_get_empty(), 0);
    m_font.reset(hb_font_create(face));
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

unsigned HarfBuzzFont::glyphCount() const { return hb_face_get_glyph_count(hb_font_get_face(m_font.get())); }

int HarfBuzzFont::unitsPerEm() const { return int(hb_face_get_upem(hb_font_get_face(m_font.get()))); }

std::vector<ShapedGlyph> HarfBuzzFont::shape(std::u16string_view text) const {
    hb_buffer_t* buffer = hb_buffer_create();
    // Characters keep separate clusters until shaping merges them, as in a ligature; the default
    // level would join a combining mark to its base from the start.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Set after the guess so that it overrides the guessed direction; glyphPieces relies on
    // clusters rising from left to right.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(m_font.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance, positions[i].x_offset,
                          positions[i].y_offset});
    }
    // `infos` and `positions` point into the buffer, so it is released only after the copy.
    hb_buffer_destroy(buffer);
    return glyphs;
}

bool HarfBuzzFont::isBlank(unsigned glyph) const {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(m_font.get(), glyph, &extents)) return true;
    return extents.width == 0 || extents.height == 0;
}

std::string HarfBuzzFont::glyphName(unsigned glyph) const {
    char name[64];
    if (hb_font_get_glyph_name(m_font.get(), glyph, name, sizeof name)) return name;
    return "gid" + std::to_string(glyph);
}

}  // namespace sarnel
