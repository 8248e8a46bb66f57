#include "menksoft/punctuation_glyphs.h"

#include <array>
#include <cstddef>

#include "menksoft/menksoft_glyphs.h"

namespace sarnel {

namespace {

struct Decoded {
    std::array<char16_t, 2> units;
    std::size_t length;
};

constexpr std::size_t kGlyphCount = Menksoft::kLastPunctuationGlyph - Menksoft::kFirstPunctuationGlyph + 1;

// Indexed from U+E234. U+E238 is the colon U+1804 only, although both U+1804
// and U+FE13 encode to it.
constexpr std::array<Decoded, kGlyphCount> kDecoded = {{
    {{0x1800}, 1},          // E234 BIRGA
    {{0x1801}, 1},          // E235 ellipsis
    {{0x1802}, 1},          // E236 comma
    {{0x1803}, 1},          // E237 full stop
    {{0x1804}, 1},          // E238 colon
    {{0x1805}, 1},          // E239 four dots
    {{0x1806}, 1},          // E23A Todo soft hyphen
    {{0x1807}, 1},          // E23B Sibe syllable boundary marker
    {{0x1808}, 1},          // E23C Manchu comma
    {{0x1809}, 1},          // E23D Manchu full stop
    {{0x180A}, 1},          // E23E NIRUGU
    {{0x1800, 0x180B}, 2},  // E23F BIRGA with FVS1
    {{0x1800, 0x180C}, 2},  // E240 BIRGA with FVS2
    {{0x1800, 0x180D}, 2},  // E241 BIRGA with FVS3
    {{0x1800, 0x180F}, 2},  // E242 BIRGA with FVS4
    {{0x00B7}, 1},          // E243 middle dot
    {{0x1810}, 1},          // E244 digits zero to nine
    {{0x1811}, 1},
    {{0x1812}, 1},
    {{0x1813}, 1},
    {{0x1814}, 1},
    {{0x1815}, 1},
    {{0x1816}, 1},
    {{0x1817}, 1},
    {{0x1818}, 1},
    {{0x1819}, 1},          // E24D
    {{0x2048}, 1},          // E24E question exclamation mark
    {{0x2049}, 1},          // E24F exclamation question mark
    {{0xFF01}, 1},          // E250 fullwidth exclamation mark
    {{0xFF1F}, 1},          // E251 fullwidth question mark
    {{0xFF1B}, 1},          // E252 fullwidth semicolon
    {{0xFF08}, 1},          // E253 fullwidth left parenthesis
    {{0xFF09}, 1},          // E254 fullwidth right parenthesis
    {{0x3008}, 1},          // E255 left angle bracket
    {{0x3009}, 1},          // E256 right angle bracket
    {{0xFE39}, 1},          // E257 vertical left tortoise shell bracket
    {{0xFE3A}, 1},          // E258 vertical right tortoise shell bracket
    {{0x300A}, 1},          // E259 left double angle bracket
    {{0x300B}, 1},          // E25A right double angle bracket
    {{0xFE43}, 1},          // E25B vertical left white corner bracket
    {{0xFE44}, 1},          // E25C vertical right white corner bracket
    {{0xFE10}, 1},          // E25D vertical comma
    {{0x00D7}, 1},          // E25E multiplication sign
    {{0x203B}, 1},          // E25F reference mark
    {{0xFE32}, 1},          // E260 vertical en dash
    {{0xFE31}, 1},          // E261 vertical em dash
}};

}  // namespace

std::u16string_view punctuationGlyphToUnicode(char16_t glyph) {
    if (!Menksoft::isPunctuationGlyph(glyph)) return {};
    const Decoded& decoded = kDecoded[glyph - Menksoft::kFirstPunctuationGlyph];
    return {decoded.units.data(), decoded.length};
}

}  // namespace sarnel
