"""Builds the MenksoftHara font from the glyph mapping written by sarnel-fontgen.

Usage: build_menksoft_font.py MAPPING.json OUTPUT.otf

The font is Noto Sans Mongolian cut down to the glyphs the mapping uses, with
one composite glyph per Menksoft code point (and per ligature of code points)
that places those glyphs as HarfBuzz placed them. Composites keep the source
outlines and hinting untouched, so a Menksoft word draws the very same shapes
at the very same places as its Unicode form. Ligatures become a required
ligature substitution ('rlig'). Punctuation that Noto Sans Mongolian lacks is
copied from Noto Sans CJK SC, the font the editor falls back to for it.
"""
import json
import sys

from fontTools import subset
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4
from fontTools.ttLib.tables._g_l_y_f import ROUND_XY_TO_GRID, Glyph, GlyphComponent

CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CJK_SC_INDEX = 2
SPACE_GLYPH = 0xE262  # the Menksoft space glyph, read as U+0020


def glyph_name(units):
    return "_".join("uni%04X" % unit for unit in units)


def composite(glyf, order, components):
    # Components that draw nothing (the narrow no-break space) only add room.
    components = [c for c in components if glyf[order[c[0]]].numberOfContours != 0]
    glyph = Glyph()
    if not components:
        glyph.numberOfContours = 0
        return glyph
    glyph.numberOfContours = -1
    glyph.components = []
    for gid, x, y in components:
        component = GlyphComponent()
        component.glyphName = order[gid]
        component.x, component.y = x, y
        component.flags = ROUND_XY_TO_GRID
        glyph.components.append(component)
    return glyph


def cjk_glyph(cjk, character, glyf_table):
    """The outline of `character` in Noto Sans CJK SC, in quadratic curves."""
    name = cjk.getBestCmap()[character]
    pen = TTGlyphPen(None)
    cjk.getGlyphSet()[name].draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
    return pen.glyph(), cjk["hmtx"][name][0]


def set_names(font, source_version):
    name = font["name"]
    source_copyright = name.getDebugName(0)
    name.names = [record for record in name.names if record.nameID in (8, 9, 11, 12, 13, 14)]
    strings = {
        0: source_copyright + " Glyphs of Noto Sans Mongolian; some punctuation from Noto Sans CJK SC "
        "(Copyright 2014-2021 Adobe, Reserved Font Name 'Source').",
        1: "MenksoftHara",
        2: "Regular",
        3: "MenksoftHara-Regular",
        4: "MenksoftHara",
        5: "Version 1.100; glyphs from Noto Sans Mongolian " + source_version,
        6: "MenksoftHara-Regular",
        10: "Draws the Menksoft code with the glyphs of Noto Sans Mongolian, each code point "
        "as HarfBuzz shapes its letter in real words. Modified version of Noto Sans Mongolian, "
        "under the SIL Open Font License 1.1 (see OFL.txt).",
    }
    for name_id, text in strings.items():
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)


def main(mapping_path, target):
    with open(mapping_path, encoding="utf-8") as f:
        mapping = json.load(f)
    font = TTFont(mapping["source"], recalcTimestamp=False)
    source_version = font["name"].getDebugName(5).split(";")[0]
    for tag in ("GSUB", "GPOS", "GDEF", "vhea", "vmtx", "DSIG"):
        if tag in font:
            del font[tag]
    order = font.getGlyphOrder()
    glyf, hmtx = font["glyf"], font["hmtx"]
    cjk = None

    new_order = list(order)
    characters = {0x20: "space", SPACE_GLYPH: "space"}
    ligatures = []
    for entry in mapping["glyphs"]:
        units = entry["units"]
        name = glyph_name(units)
        advance = entry["advance"]
        if "fallback" in entry:
            if cjk is None:
                cjk = TTCollection(CJK_FONT, lazy=True).fonts[CJK_SC_INDEX]
            glyph, advance = cjk_glyph(cjk, entry["fallback"], glyf)
        else:
            glyph = composite(glyf, order, entry["components"])
        new_order.append(name)
        glyf.glyphs[name] = glyph
        glyph.recalcBounds(glyf)
        hmtx[name] = (advance, getattr(glyph, "xMin", 0))
        if len(units) == 1:
            characters[units[0]] = name
        else:
            ligatures.append(units)
    font.setGlyphOrder(new_order)
    glyf.setGlyphOrder(new_order)

    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        table = cmap_format_4(4)
        table.platformID, table.platEncID, table.language = platform, encoding, 0
        table.cmap = dict(characters)
        cmap.tables.append(table)
    font["cmap"] = cmap

    # Longer ligatures first, so that each sequence takes the longest one it holds.
    rules = "\n".join(
        "    sub %s by %s;" % (" ".join(glyph_name([unit]) for unit in units), glyph_name(units))
        for units in sorted(ligatures, key=lambda units: (-len(units), units)))
    addOpenTypeFeaturesFromString(font, "languagesystem DFLT dflt;\nfeature rlig {\n%s\n} rlig;\n" % rules)

    options = subset.Options()
    options.glyph_names = True
    options.hinting = True
    options.notdef_outline = True
    options.layout_features = ["rlig"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters.keys())
    subsetter.subset(font)

    set_names(font, source_version)
    font["OS/2"].recalcUnicodeRanges(font)
    # The source's dates, so that the same mapping always gives the same file.
    font["head"].modified = font["head"].created
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
