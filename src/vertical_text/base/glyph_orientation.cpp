#include "vertical_text/base/glyph_orientation.h"

#include <unicode/uchar.h>

GlyphOrientation glyphOrientation(char32_t c) {
    // The common scripts first, without asking ICU: Latin up to U+00A6 and
    // Mongolian are turned, the unified ideographs stand.
    if (c < 0xA7) return GlyphOrientation::rotated;
    if (c >= 0x1800 && c <= 0x18AF) return GlyphOrientation::rotated;
    if (c >= 0x4E00 && c <= 0x9FFF) return GlyphOrientation::upright;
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

GlyphOrientation glyphOrientation(QStringView cluster) {
    if (cluster.isEmpty()) return GlyphOrientation::rotated;
    const char16_t first = cluster[0].unicode();
    if (QChar::isHighSurrogate(first) && cluster.size() > 1 && QChar::isLowSurrogate(cluster[1].unicode())) {
        return glyphOrientation(QChar::surrogateToUcs4(first, cluster[1].unicode()));
    }
    return glyphOrientation(char32_t(first));
}
