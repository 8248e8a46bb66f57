#include "unicode/punctuation_table.h"

#include <algorithm>
#include <array>

namespace sarnel {

namespace {

struct PunctuationImage {
    char16_t unicode;
    char16_t menksoft;
};

// Sorted by Unicode code unit for binary search.
constexpr std::array<PunctuationImage, 41> kPunctuation{{
    {0x00B7, 0xE243},  // MIDDLE DOT
    {0x00D7, 0xE25E},  // MULTIPLICATION SIGN
    {0x1801, 0xE235},  // MONGOLIAN ELLIPSIS
    {0x1802, 0xE236},  // MONGOLIAN COMMA
    {0x1803, 0xE237},  // MONGOLIAN FULL STOP
    {0x1804, 0xE238},  // MONGOLIAN COLON
    {0x1805, 0xE239},  // MONGOLIAN FOUR DOTS
    {0x1806, 0xE23A},  // MONGOLIAN TODO SOFT HYPHEN
    {0x1807, 0xE23B},  // MONGOLIAN SIBE SYLLABLE BOUNDARY MARKER
    {0x1808, 0xE23C},  // MONGOLIAN MANCHU COMMA
    {0x1809, 0xE23D},  // MONGOLIAN MANCHU FULL STOP
    {0x1810, 0xE244},  // MONGOLIAN DIGIT ZERO
    {0x1811, 0xE245},  // MONGOLIAN DIGIT ONE
    {0x1812, 0xE246},  // MONGOLIAN DIGIT TWO
    {0x1813, 0xE247},  // MONGOLIAN DIGIT THREE
    {0x1814, 0xE248},  // MONGOLIAN DIGIT FOUR
    {0x1815, 0xE249},  // MONGOLIAN DIGIT FIVE
    {0x1816, 0xE24A},  // MONGOLIAN DIGIT SIX
    {0x1817, 0xE24B},  // MONGOLIAN DIGIT SEVEN
    {0x1818, 0xE24C},  // MONGOLIAN DIGIT EIGHT
    {0x1819, 0xE24D},  // MONGOLIAN DIGIT NINE
    {0x203B, 0xE25F},  // REFERENCE MARK
    {0x2048, 0xE24E},  // QUESTION EXCLAMATION MARK
    {0x2049, 0xE24F},  // EXCLAMATION QUESTION MARK
    {0x3008, 0xE255},  // LEFT ANGLE BRACKET
    {0x3009, 0xE256},  // RIGHT ANGLE BRACKET
    {0x300A, 0xE259},  // LEFT DOUBLE ANGLE BRACKET
    {0x300B, 0xE25A},  // RIGHT DOUBLE ANGLE BRACKET
    {0xFE10, 0xE25D},  // VERTICAL COMMA
    {0xFE13, 0xE238},  // VERTICAL COLON (same glyph as the Mongolian colon)
    {0xFE31, 0xE261},  // VERTICAL EM DASH
    {0xFE32, 0xE260},  // VERTICAL EN DASH
    {0xFE39, 0xE257},  // VERTICAL LEFT TORTOISE SHELL BRACKET
    {0xFE3A, 0xE258},  // VERTICAL RIGHT TORTOISE SHELL BRACKET
    {0xFE43, 0xE25B},  // VERTICAL LEFT WHITE CORNER BRACKET
    {0xFE44, 0xE25C},  // VERTICAL RIGHT WHITE CORNER BRACKET
    {0xFF01, 0xE250},  // FULLWIDTH EXCLAMATION MARK
    {0xFF08, 0xE253},  // FULLWIDTH LEFT PARENTHESIS
    {0xFF09, 0xE254},  // FULLWIDTH RIGHT PARENTHESIS
    {0xFF1B, 0xE252},  // FULLWIDTH SEMICOLON
    {0xFF1F, 0xE251},  // FULLWIDTH QUESTION MARK
}};

static_assert(std::is_sorted(kPunctuation.begin(), kPunctuation.end(),
                             [](const PunctuationImage& a, const PunctuationImage& b) {
                                 return a.unicode < b.unicode;
                             }));

}  // namespace

// The header answers the gaps below U+00B7, from U+181A to U+203A and from
// U+300C to U+FE0F itself.
static_assert(kPunctuation.front().unicode == 0x00B7);
static_assert(std::none_of(kPunctuation.begin(), kPunctuation.end(), [](const PunctuationImage& e) {
    return (e.unicode > 0x1819 && e.unicode < 0x203B) || (e.unicode > 0x300B && e.unicode < 0xFE10);
}));

char16_t detail::punctuationTableLookup(char16_t c) {
    const auto found = std::lower_bound(
        kPunctuation.begin(), kPunctuation.end(), c,
        [](const PunctuationImage& entry, char16_t unit) { return entry.unicode < unit; });
    return found != kPunctuation.end() && found->unicode == c ? found->menksoft : c;
}

}  // namespace sarnel
