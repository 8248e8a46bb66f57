#pragma once

#include <QRawFont>

// How a glyph stands in vertical text, in pixels: the length it takes down
// the line, and the distance from the top of that length to its baseline.
struct VerticalGlyphMetrics {
    double advance = 0;
    double baseline = 0;
};

// The vertical metrics of `glyph` as OpenType lays out vertical text: the
// advance from the font's 'vmtx' table, the baseline from its 'VORG' table or
// else from the glyph's top and its top side bearing. A font without vertical
// metrics stands its glyphs in its line box, ascent plus descent.
VerticalGlyphMetrics verticalGlyphMetrics(const QRawFont& font, quint32 glyph);
