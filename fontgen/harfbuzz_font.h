#pragma once

#include <hb.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sarnel {

// One glyph of a shaped text, in font units. `cluster` is the index of the
// first UTF-16 code unit of the text that the glyph stands for.
struct ShapedGlyph {
    unsigned glyph = 0;
    unsigned cluster = 0;
    int xAdvance = 0;
    int xOffset = 0;
    int yOffset = 0;
};

// A font file opened with HarfBuzz at the scale of its own units, so that the
// advances and positions of shaping are the font's design values.
class HarfBuzzFont {
public:
    explicit HarfBuzzFont(const std::string& path);

    // False when the file could not be read as a font.
    bool isValid() const { return glyphCount() > 0; }
    unsigned glyphCount() const;
    int unitsPerEm() const;

    // Shapes `text` in one horizontal line, the way the editor's text layout
    // does, with one cluster per code unit wherever the font allows it.
    std::vector<ShapedGlyph> shape(std::u16string_view text) const;

    // True when the glyph draws nothing.
    bool isBlank(unsigned glyph) const;

    // The name of the glyph in the font, or "gid<N>" when it has none.
    std::string glyphName(unsigned glyph) const;

    hb_font_t* handle() const { return m_font.get(); }

private:
    struct FontDeleter {
        void operator()(hb_font_t* font) const { hb_font_destroy(font); }
    };
    std::unique_ptr<hb_font_t, FontDeleter> m_font;
};

}  // namespace sarnel
