#pragma once

#include <array>
#include <cstdint>

#include "menksoft/menksoft_glyphs.h"
#include "shared/location.h"

namespace sarnel {

// How each Menksoft letter glyph (U+E264..U+E34F) decodes to Unicode. A glyph
// fixes one presentation form; its Unicode letter is written with whatever
// makes a Unicode renderer draw that very form where the glyph stands: a free
// variation selector after the letter, NIRUGU (U+180A) before the letter to
// join it upwards or after it to join it downwards.

// Decodings that depend on more than the glyph's own position. Each names the
// glyphs it serves; MenksoftWord carries them out.
enum class ContextRule : std::uint8_t {
    none,
    medialToothIOrYa,               // medial I U+E27E, U+E27F and medial YA U+E321
    medialDottedNa,                 // U+E2B7, U+E2B9, U+E2BF
    medialUndottedNa,               // U+E2B8, U+E2BA, U+E2C0
    medialDaBeforeConsonant,        // U+E310, U+E313
    medialDaBeforeVowel,            // U+E314
    medialQaOrGa,                   // U+E2D8, U+E2DC
    medialQaOrMasculineGa,          // U+E2DA, U+E2DD, U+E2DF
    finalGa,                        // U+E2E7, U+E2E8
    medialGa,                       // U+E2EB, U+E2ED, U+E2EF, U+E2F0
    medialNonInitialSyllableVowel,  // OE U+E29C, U+E29D; UE U+E2A9, U+E2AA
    finalRoundedVowel,              // O U+E285, U U+E28D, OE U+E296, UE U+E2A3
    finalAOrEWithFvs1,              // U+E269
    medialAWithFvs2,                // U+E26D
    medialUndottedGa,               // U+E2EE
};

// What a glyph gives at one position: up to four Unicode code units, or a
// context rule that decides them.
struct GlyphForm {
    std::array<char16_t, 4> units{};
    std::uint8_t length = 0;
    ContextRule rule = ContextRule::none;
};

struct GlyphDecoding {
    char16_t letter = 0;  // the Unicode letter whose forms the glyph belongs to
    std::array<GlyphForm, 4> forms{};  // indexed by Location

    const GlyphForm& at(Location location) const { return forms[static_cast<std::size_t>(location)]; }
};

// One entry per letter glyph, indexed from U+E264.
extern const std::array<GlyphDecoding, Menksoft::kLetterGlyphCount> kGlyphDecodings;

// The decoding of a letter glyph; `glyph` must lie in U+E264..U+E34F.
inline const GlyphDecoding& glyphDecoding(char16_t glyph) {
    return kGlyphDecodings[glyph - Menksoft::kFirstLetterGlyph];
}

// A set of the letters A (U+1820) through CHI (U+1842): bit n for U+1820 + n.
using LetterSet = std::uint64_t;

// The letter `c` as a set; empty for anything but A through CHI.
constexpr LetterSet letterSetOf(char16_t c) {
    return c >= 0x1820 && c <= 0x1842 ? LetterSet(1) << (c - 0x1820) : 0;
}

// Every letter that a letter glyph may decode to, wherever it stands and
// within a fixed word too; `glyph` must lie in U+E264..U+E34F.
LetterSet possibleLetters(char16_t glyph);

}  // namespace sarnel
