#pragma once

#include <QList>
#include <QRawFont>
#include <QStringView>

namespace sarnel {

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

// The glyphs of `text` in `font` as vertical text takes them: with the
// font's vertical forms ('vert', else 'vrt2'), such as the comma and full
// stop in the top right of their cell. Empty when the font has no vertical forms.
QList<quint32> verticalForms(const QRawFont& font, QStringView text);

// How much larger than Qt draws them a colour bitmap font's glyphs are at
// the font's size: Qt scales a strike by its line height, where the font
// (and a browser) scales it by its pixels per em. 1 for other fonts.
double bitmapGlyphScale(const QRawFont& font);

}  // namespace sarnel
