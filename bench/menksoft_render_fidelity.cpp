// How faithfully the MenksoftHara font draws converted text: every fixed word
// of the conversion tables and 3 000 distinct words of the generated corpus
// are drawn twice through HarfBuzz, as Unicode with Noto Sans Mongolian and as
// their Menksoft conversion with resources/fonts/MenksoftHara.otf, and the two
// pictures are compared pixel by pixel.
//
// Prints the share of words whose pictures are identical and the number of
// words of each kind of difference:
//   conversion    the conversion chose a code point whose glyph is not the
//                 form the Unicode font draws there, while another code point
//                 in its place would draw that form;
//   font_mapping  the Unicode font draws a form that no code point of the
//                 font carries at that place (another form of the same code
//                 point, or letters joined or apart unlike the font's
//                 ligatures);
//   shaping       every letter has its form and place, yet the pictures differ.
// With --details it also lists the differences, grouped, with example words.
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "common/bench_timer.h"
#include "glyph_pieces.h"
#include "harfbuzz_font.h"
#include "menksoft/glyph_table.h"
#include "menksoft_words.h"
#include "unit_text.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

constexpr double kPixelSize = 40.0;

// --- Outlines -------------------------------------------------------------

void moveTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x, float y, void*) {
    static_cast<QPainterPath*>(path)->moveTo(x, y);
}
void lineTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x, float y, void*) {
    static_cast<QPainterPath*>(path)->lineTo(x, y);
}
void quadraticTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
    static_cast<QPainterPath*>(path)->quadTo(cx, cy, x, y);
}
void cubicTo(hb_draw_funcs_t*, void* path, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x,
             float y, void*) {
    static_cast<QPainterPath*>(path)->cubicTo(c1x, c1y, c2x, c2y, x, y);
}
void closePath(hb_draw_funcs_t*, void* path, hb_draw_state_t*, void*) {
    static_cast<QPainterPath*>(path)->closeSubpath();
}

hb_draw_funcs_t* drawFunctions() {
    static hb_draw_funcs_t* functions = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(f, moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(f, lineTo, nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(f, quadraticTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(f, cubicTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(f, closePath, nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return functions;
}

// Outlines of glyphs placed on one line, in font units with y up.
class Outline {
public:
    void add(const HarfBuzzFont& font, unsigned glyph, int x, int y) {
        QPainterPath path;
        hb_font_get_glyph_shape(font.handle(), glyph, drawFunctions(), &path);
        m_path.addPath(path.translated(x, y));
    }
    void advance(int width) { m_advance += width; }
    int width() const { return m_advance; }
    const QPainterPath& path() const { return m_path; }

    bool operator==(const Outline& other) const {
        if (m_advance != other.m_advance || m_path.elementCount() != other.m_path.elementCount()) return false;
        for (int i = 0; i < m_path.elementCount(); ++i) {
            const QPainterPath::Element a = m_path.elementAt(i), b = other.m_path.elementAt(i);
            if (a.type != b.type || a.x != b.x || a.y != b.y) return false;
        }
        return true;
    }

private:
    QPainterPath m_path;
    int m_advance = 0;
};

Outline outlineOf(const HarfBuzzFont& font, const std::vector<ShapedGlyph>& glyphs) {
    Outline outline;
    for (const ShapedGlyph& glyph : glyphs) {
        outline.add(font, glyph.glyph, outline.width() + glyph.xOffset, glyph.yOffset);
        outline.advance(glyph.xAdvance);
    }
    return outline;
}

Outline outlineOf(const HarfBuzzFont& font, const GlyphPiece& piece) {
    Outline outline;
    for (const PlacedGlyph& glyph : piece.glyphs) outline.add(font, glyph.glyph, glyph.x, glyph.y);
    outline.advance(piece.advance);
    return outline;
}

// The outline filled at kPixelSize, unhinted and antialiased.
QImage picture(const Outline& outline, int unitsPerEm) {
    const double scale = kPixelSize / unitsPerEm;
    QImage image(int(outline.width() * scale) + 8, int(kPixelSize * 2), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(4, kPixelSize * 1.4);
    painter.scale(scale, -scale);
    painter.fillPath(outline.path(), Qt::black);
    return image;
}

// --- Classification -------------------------------------------------------

enum class Kind { identical, conversion, fontMapping, shaping };

struct Difference {
    Kind kind = Kind::identical;
    std::u16string menksoft;  // the code units whose drawing differs
    std::string drawn;        // what the Unicode font draws there
    std::string instead;      // the code point with that form, for conversion differences
};

class FidelityCheck {
public:
    FidelityCheck(const HarfBuzzFont& unicodeFont, const HarfBuzzFont& menksoftFont)
        : m_unicode(unicodeFont), m_menksoft(menksoftFont) {}

    Difference compare(const std::u16string& word) const {
        const std::u16string menksoft = convertUnicodeToMenksoft(word);
        const std::vector<ShapedGlyph> unicodeGlyphs = m_unicode.shape(word);
        const std::vector<ShapedGlyph> menksoftGlyphs = m_menksoft.shape(menksoft);
        if (picture(outlineOf(m_unicode, unicodeGlyphs), m_unicode.unitsPerEm()) ==
            picture(outlineOf(m_menksoft, menksoftGlyphs), m_menksoft.unitsPerEm())) {
            return {};
        }
        const std::optional<WordPieces> pieces = glyphPieces(m_unicode, word);
        if (!pieces) return {Kind::conversion, menksoft, "(letters and glyphs do not match)", ""};
        // Where the Menksoft font's clusters begin: a ligature spans its units.
        std::set<std::size_t> cuts{menksoft.size()};
        for (const ShapedGlyph& glyph : menksoftGlyphs) cuts.insert(glyph.cluster);
        std::size_t at = 0;  // the first Menksoft code unit of the piece
        for (const GlyphPiece& piece : pieces->pieces) {
            const std::size_t end = at + piece.menksoft.size();
            std::vector<ShapedGlyph> drawn;
            for (const ShapedGlyph& glyph : menksoftGlyphs) {
                if (glyph.cluster >= at && glyph.cluster < end) drawn.push_back(glyph);
            }
            const Outline expected = outlineOf(m_unicode, piece);
            if (!cuts.count(at) || !cuts.count(end) || !(outlineOf(m_menksoft, drawn) == expected)) {
                return classify(piece, expected);
            }
            at = end;
        }
        return {Kind::shaping, menksoft, "", ""};
    }

private:
    // A conversion difference when the Unicode drawing is that of the same
    // code units with one of them replaced by another glyph code (a glyph of
    // the same letter first: letters may share outlines), a font mapping
    // difference otherwise.
    Difference classify(const GlyphPiece& piece, const Outline& expected) const {
        Difference difference{Kind::fontMapping, piece.menksoft, describePiece(m_unicode, piece), ""};
        for (std::size_t i = 0; i < piece.menksoft.size(); ++i) {
            for (char16_t unit : replacementsFor(piece.menksoft[i])) {
                std::u16string other = piece.menksoft;
                other[i] = unit;
                if (outlineOf(m_menksoft, m_menksoft.shape(other)) == expected) {
                    difference.kind = Kind::conversion;
                    difference.instead = hexUnits(other);
                    return difference;
                }
            }
        }
        return difference;
    }

    // The other glyph codes, those of the same letter first.
    static std::vector<char16_t> replacementsFor(char16_t unit) {
        const auto letterOf = [](char16_t glyph) {
            return Menksoft::isLetterGlyph(glyph) ? glyphDecoding(glyph).letter : char16_t(0);
        };
        std::vector<char16_t> sameLetter, others;
        for (char16_t other = 0xE234; other <= 0xE34F; ++other) {
            if (other == unit) continue;
            (letterOf(other) != 0 && letterOf(other) == letterOf(unit) ? sameLetter : others).push_back(other);
        }
        sameLetter.insert(sameLetter.end(), others.begin(), others.end());
        return sameLetter;
    }

    const HarfBuzzFont& m_unicode;
    const HarfBuzzFont& m_menksoft;
};

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::conversion: return "conversion";
    case Kind::fontMapping: return "font_mapping";
    case Kind::shaping: return "shaping";
    case Kind::identical: break;
    }
    return "identical";
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    const bool details = argc > 1 && std::strcmp(argv[1], "--details") == 0;
    const HarfBuzzFont unicodeFont(SARNEL_NOTO_MONGOLIAN_PATH);
    const HarfBuzzFont menksoftFont(SARNEL_MENKSOFT_FONT_PATH);
    if (!unicodeFont.isValid() || !menksoftFont.isValid()) {
        std::fprintf(stderr, "menksoft_render_fidelity: cannot read the fonts\n");
        return 1;
    }
    const std::vector<std::u16string> words = realWords();

    const FidelityCheck check(unicodeFont, menksoftFont);
    std::map<Kind, int> counts;
    // Differences grouped by kind, code units and drawn form, with example words.
    std::map<std::tuple<Kind, std::u16string, std::string, std::string>, std::vector<std::u16string>> groups;
    for (const std::u16string& word : words) {
        const Difference difference = check.compare(word);
        ++counts[difference.kind];
        if (difference.kind != Kind::identical) {
            groups[{difference.kind, difference.menksoft, difference.drawn, difference.instead}].push_back(word);
        }
    }
    printFigure("menksoft_render_words", double(words.size()), "words");
    printFigure("menksoft_render_identical_pct", 100.0 * counts[Kind::identical] / double(words.size()), "%");
    for (Kind kind : {Kind::conversion, Kind::fontMapping, Kind::shaping}) {
        printFigure(std::string("menksoft_render_diff_") + kindName(kind), double(counts[kind]), "words");
    }
    if (!details) return 0;
    for (const auto& [key, examples] : groups) {
        const auto& [kind, menksoft, drawn, instead] = key;
        std::printf("%s: %s drawn by Unicode as %s%s%s; %zu words, e.g.", kindName(kind), hexUnits(menksoft).c_str(),
                    drawn.c_str(), instead.empty() ? "" : ", the form of ", instead.c_str(), examples.size());
        for (std::size_t i = 0; i < examples.size() && i < 3; ++i) {
            std::printf(" %s (%s)", utf8Units(examples[i]).c_str(), hexUnits(examples[i]).c_str());
        }
        std::printf("\n");
    }
    return 0;
}
