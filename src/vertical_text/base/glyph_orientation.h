#pragma once

#include <QChar>
#include <QStringView>

namespace sarnel {

// How a grapheme cluster stands in a vertical line, after Unicode's
// Vertical_Orientation property: Mongolian, Latin and most symbols are turned
// a quarter clockwise with the line; Chinese, Japanese, Korean, emoji and
// the vertical punctuation stand upright. Punctuation made to stand takes a
// font's vertical forms (OpenType 'vert') where one has them.
enum class GlyphOrientation {
    rotated,                // turned with the line (R)
    upright,                // standing (U)
    verticalForm,           // standing, in a vertical form where a font has one (Tu): "，" "。"
    verticalFormOrRotated,  // in a vertical form where a font has one, else turned (Tr): "（" "《"
};

namespace detail {
// The orientation of the code points that the common scripts' fast path leaves to ICU.
GlyphOrientation glyphOrientationOf(char32_t codePoint);
}  // namespace detail

// The orientation of a cluster that starts with `codePoint`. The Mongolian
// script and the Private Use Area, where the Menksoft code lives, are turned.
inline GlyphOrientation glyphOrientation(char32_t codePoint) {
    // The common scripts without asking ICU (the line breaker asks for every
    // cluster): Latin up to U+00A6 and Mongolian turn, unified ideographs stand.
    if (codePoint < 0xA7 || (codePoint >= 0x1800 && codePoint <= 0x18AF)) return GlyphOrientation::rotated;
    if (codePoint >= 0x4E00 && codePoint <= 0x9FFF) return GlyphOrientation::upright;
    return detail::glyphOrientationOf(codePoint);
}

// The orientation of the grapheme cluster `cluster`: that of its first code point.
inline GlyphOrientation glyphOrientation(QStringView cluster) {
    if (cluster.isEmpty()) return GlyphOrientation::rotated;
    const char16_t first = cluster[0].unicode();
    if (QChar::isHighSurrogate(first) && cluster.size() > 1 && QChar::isLowSurrogate(cluster[1].unicode())) {
        return glyphOrientation(QChar::surrogateToUcs4(first, cluster[1].unicode()));
    }
    return glyphOrientation(char32_t(first));
}

}  // namespace sarnel
