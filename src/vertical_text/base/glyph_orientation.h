#pragma once

#include <QStringView>

// How a grapheme cluster stands in a vertical line, after Unicode's
// Vertical_Orientation property: Mongolian, Latin and most symbols are turned
// a quarter clockwise with the line; Chinese, Japanese, Korean, emoji and
// the vertical punctuation stand upright. Standing glyphs take the font's
// vertical forms (OpenType 'vert') where it has them.
enum class GlyphOrientation {
    rotated,                // turned with the line (R)
    upright,                // standing (U)
    verticalForm,           // standing, in a vertical form where a font has one (Tu): "，" "。"
    verticalFormOrRotated,  // in a vertical form where a font has one, else turned (Tr): "（" "《"
};

// The orientation of a cluster that starts with `codePoint`. The Mongolian
// script and the Private Use Area, where the Menksoft code lives, are turned.
GlyphOrientation glyphOrientation(char32_t codePoint);

// The orientation of the grapheme cluster `cluster`: that of its first code point.
GlyphOrientation glyphOrientation(QStringView cluster);
