"""Builds the bold Mongolian font that the family "OyunAgulaTig" draws with.

Usage: build_bold_font.py SOURCE.ttf OUTPUT.ttf

The font is Noto Sans Mongolian with every outline made thicker: each point
moves out from the ink along the bisector of its two edges by half the stroke
added, as FreeType's outline emboldening does, and every glyph grows by the
stroke along the line, so that the stems of joined letters still meet. The
shaping tables stay as they are. The hinting goes, as it would pull the
stems back to their regular widths.
"""
import math
import sys

from fontTools.ttLib import TTFont

# The stroke added to every outline, in font units (1000 to the em).
STRENGTH = 40
FAMILY = "Sarnel Mongolian Bold"
POSTSCRIPT_NAME = "SarnelMongolianBold"


def unit(dx, dy):
    length = math.hypot(dx, dy)
    return (dx / length, dy / length) if length else (0.0, 0.0)


def embolden_contour(points, half):
    """Moves each point of a closed contour outwards by `half`.

    TrueType contours have the ink on the right of their direction, so the
    left normal of an edge points away from the ink.
    """
    count = len(points)
    moved = []
    for i, (x, y) in enumerate(points):
        # The nearest points before and after that lie elsewhere.
        j = (i - 1) % count
        while points[j] == (x, y) and j != i:
            j = (j - 1) % count
        k = (i + 1) % count
        while points[k] == (x, y) and k != i:
            k = (k + 1) % count
        din = unit(x - points[j][0], y - points[j][1])
        dout = unit(points[k][0] - x, points[k][1] - y)
        n_in = (-din[1], din[0])
        n_out = (-dout[1], dout[0])
        cosine = n_in[0] * n_out[0] + n_in[1] * n_out[1]
        if cosine > -0.9:
            # The miter: the point keeps `half` from both edges.
            scale = half / (1.0 + cosine)
            shift = ((n_in[0] + n_out[0]) * scale, (n_in[1] + n_out[1]) * scale)
        else:
            # A spike turning back on itself: move along the incoming normal only.
            shift = (n_in[0] * half, n_in[1] * half)
        moved.append((x + shift[0], y + shift[1]))
    return moved


def embolden(font, strength):
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    half = strength / 2.0
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        advance, lsb = hmtx[name]
        if glyph.isComposite():
            hmtx[name] = (advance + strength, lsb)
            continue
        if glyph.numberOfContours <= 0:
            continue
        coordinates = glyph.coordinates
        points = [(float(x), float(y)) for x, y in coordinates]
        start = 0
        for end in glyph.endPtsOfContours:
            contour = embolden_contour(points[start:end + 1], half)
            for offset, (x, y) in enumerate(contour):
                # Shifted by half the stroke so that the ink starts where it did.
                coordinates[start + offset] = (round(x + half), round(y))
            start = end + 1
        glyph.recalcBounds(glyf)
        hmtx[name] = (advance + strength, glyph.xMin)
    # Composites take the bounds of their thicker components.
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            glyph.recalcBounds(glyf)
            hmtx[name] = (hmtx[name][0], glyph.xMin)


def drop_hinting(font):
    for tag in ("fpgm", "prep", "cvt ", "DSIG"):
        if tag in font:
            del font[tag]
    for name in font.getGlyphOrder():
        font["glyf"][name].removeHinting()
    font["head"].flags &= ~(1 << 3)  # instructions no longer change advances
    font["maxp"].maxSizeOfInstructions = 0


def rename(font):
    names = font["name"]
    source = names.getDebugName(4)
    copyright_notice = names.getDebugName(0)
    license_text = names.getDebugName(13)
    license_url = names.getDebugName(14)
    names.names = []
    for name_id, text in (
        (0, copyright_notice),
        (1, FAMILY),
        (2, "Regular"),
        (3, POSTSCRIPT_NAME),
        (4, FAMILY),
        (5, "Version 1.000"),
        (6, POSTSCRIPT_NAME),
        (10, "Made thicker from %s by Sarnel's build_bold_font.py." % source),
        (13, license_text),
        (14, license_url),
    ):
        if text:
            names.setName(text, name_id, 3, 1, 0x409)
    font["OS/2"].usWeightClass = 700


def main(source, output):
    font = TTFont(source)
    embolden(font, STRENGTH)
    drop_hinting(font)
    rename(font)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
