/*
 * Sorts the code points that the header's inline ranges leave open: fixed ranges first, then ICU's
 * Vertical_Orientation property.
 */
#include "vertical_text/base/glyph_orientation.h"

#include <unicode/uchar.h>

namespace sarnel {

GlyphOrientation detail::glyphOrientationOf(char32_t c) {
    // Private use: the Menksoft code's glyphs are Mongolian letters.
    if ((c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000) return GlyphOrientation::rotated;
    if (c >= 0x11660 && c <= 0x1167F) return GlyphOrientation::rotated;  // Mongolian Supplement
    switch (u_getIntPropertyValue(UChar32(c), UCHAR_VERTICAL_ORIENTATION)) {
        case U_VO_UPRIGHT: return GlyphOrientation::upright;
        case U_VO_TRANSFORMED_UPRIGHT: return GlyphOrientation::verticalForm;
        case U_VO_TRANSFORMED_ROTATED: return GlyphOrientation::verticalFormOrRotated;
        default: return GlyphOrientation::rotated;
    }
}

}  // namespace sarnel
