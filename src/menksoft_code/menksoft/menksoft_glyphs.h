#pragma once

#include <array>
#include <cstddef>

namespace sarnel {

// Classes of Menksoft code units (all in the Private Use Area) and of the
// letter glyphs, as the Menksoft to Unicode conversion tests them. 0 stands
// for a missing neighbour and belongs to no class.
namespace Menksoft {

inline constexpr char16_t kFirstPunctuationGlyph = 0xE234;
inline constexpr char16_t kLastPunctuationGlyph = 0xE261;
inline constexpr char16_t kSpaceGlyph = 0xE262;
inline constexpr char16_t kNarrowSpaceGlyph = 0xE263;  // stands before a suffix
inline constexpr char16_t kFirstLetterGlyph = 0xE264;
inline constexpr char16_t kLastLetterGlyph = 0xE34F;
inline constexpr std::size_t kLetterGlyphCount = kLastLetterGlyph - kFirstLetterGlyph + 1;

constexpr bool isPunctuationGlyph(char16_t u) { return u >= kFirstPunctuationGlyph && u <= kLastPunctuationGlyph; }
constexpr bool isLetterGlyph(char16_t u) { return u >= kFirstLetterGlyph && u <= kLastLetterGlyph; }

constexpr bool isAGlyph(char16_t u) { return u >= 0xE264 && u <= 0xE26F; }
constexpr bool isOOrUGlyph(char16_t u) { return u >= 0xE283 && u <= 0xE292; }
constexpr bool isVowelGlyph(char16_t u) { return u >= 0xE264 && u <= 0xE2B0; }
constexpr bool isConsonantGlyph(char16_t u) { return u >= 0xE2B1 && u <= 0xE34F; }
// The glyphs of BA, PA, FA, KA and KHA.
constexpr bool isBowConsonantGlyph(char16_t u) {
    return (u >= 0xE2C1 && u <= 0xE2CD) || (u >= 0xE32D && u <= 0xE33E);
}
constexpr bool isMaGlyph(char16_t u) { return u >= 0xE2F1 && u <= 0xE2F6; }
// The tails that a vowel separator gives a final A or E: U+E26A, U+E274, and
// the final A or E with FVS1, U+E269, which draws the same tail.
constexpr bool isSeparatedFinalVowelGlyph(char16_t u) { return u == 0xE26A || u == 0xE274 || u == 0xE269; }
constexpr bool isMasculineVowelGlyph(char16_t u) { return isAGlyph(u) || isOOrUGlyph(u); }

// False for the E, I, OE, UE and EE glyphs; true for everything else, 0 and
// consonant glyphs included.
constexpr bool isNotFeminineOrI(char16_t u) {
    const bool eOrI = u >= 0xE270 && u <= 0xE282;
    const bool oeUeOrEe = u >= 0xE293 && u <= 0xE2B0;
    return !eOrI && !oeUeOrEe;
}

// Membership of each letter glyph, indexed from U+E264.
using LetterGlyphSet = std::array<bool, kLetterGlyphCount>;

// Final and isolate forms: no glyph of the same word follows one. When one is
// directly followed by a word-starting glyph, two words were written without a
// space between them.
extern const LetterGlyphSet kWordEndingGlyphs;

// Initial and isolate forms: no glyph of the same word precedes one.
extern const LetterGlyphSet kWordStartingGlyphs;

inline bool isWordEndingGlyph(char16_t u) { return isLetterGlyph(u) && kWordEndingGlyphs[u - kFirstLetterGlyph]; }

inline bool isInitialIsolateGlyph(char16_t u) {
    return isLetterGlyph(u) && kWordStartingGlyphs[u - kFirstLetterGlyph];
}

}  // namespace Menksoft

}  // namespace sarnel
