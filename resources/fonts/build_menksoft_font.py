"""Builds the MenksoftHara font from glyph outlines written by sarnel-fontgen.

Usage: build_menksoft_font.py OUTLINES.json OUTPUT.otf
"""
import json
import sys

import fontforge


def draw(glyph, commands):
    pen = glyph.glyphPen()
    open_contour = False
    for command in commands:
        kind, *points = command
        if kind == "M":
            if open_contour:
                pen.closePath()
            pen.moveTo((points[0], points[1]))
            open_contour = True
        elif kind == "L":
            pen.lineTo((points[0], points[1]))
        elif kind == "C":
            pen.curveTo((points[0], points[1]), (points[2], points[3]), (points[4], points[5]))
    if open_contour:
        pen.closePath()
    pen = None


def main(source, target):
    with open(source, encoding="utf-8") as f:
        data = json.load(f)
    font = fontforge.font()
    font.is_quadratic = False
    # The em stays that of the outlines; the line metrics are the source font's.
    font.em = data["unitsPerEm"]
    ascent, descent = data["ascent"], data["descent"]
    for flag in ("hhea_ascent_add", "hhea_descent_add", "os2_winascent_add", "os2_windescent_add",
                 "os2_typoascent_add", "os2_typodescent_add"):
        setattr(font, flag, False)
    font.hhea_ascent, font.hhea_descent = ascent, -descent
    font.os2_winascent, font.os2_windescent = ascent, descent
    font.os2_typoascent, font.os2_typodescent = ascent, -descent
    font.os2_typolinegap = 0
    font.fontname = "MenksoftHara"
    font.familyname = "MenksoftHara"
    font.fullname = "MenksoftHara"
    font.copyright = ("Outlines derived from Noto Sans Mongolian, licensed under the SIL Open Font License 1.1.")
    font.version = "1.0"

    space = font.createChar(0x20, "space")
    space.width = data["unitsPerEm"] // 3
    for entry in data["glyphs"]:
        glyph = font.createChar(entry["codepoint"], "uni%04X" % entry["codepoint"])
        draw(glyph, entry["path"])
        glyph.width = entry["advance"]
        glyph.removeOverlap()
        glyph.correctDirection()
    # The space and narrow space glyphs draw nothing.
    for codepoint, width in ((0xE262, data["unitsPerEm"] // 3), (0xE263, data["unitsPerEm"] // 6)):
        glyph = font.createChar(codepoint, "uni%04X" % codepoint)
        glyph.width = width
    font.generate(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
