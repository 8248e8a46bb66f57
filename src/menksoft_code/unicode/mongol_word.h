#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/gender.h"
#include "shared/location.h"

namespace sarnel {

// Shapes one Unicode Mongolian word (an MVS word) into Menksoft glyphs. The
// word is walked from its last code unit to its first, so that the rule of
// each letter already knows the glyph chosen for the letter below it: the top
// shape of that glyph, the word gender found so far and the glyphs emitted.
// A MongolWord serves one conversion.
class MongolWord {
public:
    // `word` must outlive the object.
    explicit MongolWord(std::u16string_view word);

    // The Menksoft glyphs of the whole word in reading order; empty when the
    // word holds no letter (only selectors and vowel separators).
    std::u16string convertToMenksoftCode();

    // The same glyphs appended to `out`.
    void appendMenksoftCode(std::u16string& out);

private:
    // Top-joint shape of a glyph, offered to the rule of the letter above.
    enum class Shape { stem, tooth, round };

    void prepareLocationInfo();
    // Runs the rule of the letter or mark `c`.
    void convertCodeUnit(char16_t c);
    char16_t previousCodeUnit(std::ptrdiff_t index) const;

    // Emitting glyphs.
    void put(char16_t glyph);
    void put(char16_t glyph, Shape shapeForAbove);
    // The position whose form the letter takes: a medial letter before a
    // vowel separator ends its part of the word and takes its final form.
    // For the rules that have no case of their own for the separator.
    Location endingLocation() const;
    char16_t byShapeBelow(char16_t onStem, char16_t otherwise) const;
    std::size_t outputSize() const;
    char16_t lastGlyph() const;
    char16_t& glyphBelowLast();
    bool lastGlyphIsFinalNasalOrLiquid() const;

    // Word gender: the value stored last, or computed from the vowels at or
    // before the current letter.
    Gender computedGender(std::ptrdiff_t beforeIndex);
    Gender storedOrComputedGender();

    // Vowels and marks.
    void handleA();
    void handleE();
    void handleI();
    void handleO();
    void handleU();
    void handleOE();
    void handleUE();
    void handleEE();
    void handleBirga();
    void handleNirugu();
    bool contextCallsForDoubleToothI() const;

    // Consonants.
    void handleNA();
    void handleANG();
    void handleBA();
    void handlePA();
    void handleQA();
    void handleGA();
    void handleMA();
    void handleLA();
    void handleSA();
    void handleSHA();
    void handleTA();
    void handleDA();
    void handleCHA();
    void handleJA();
    void handleYA();
    void handleRA();
    void handleWA();
    void handleFA();
    void handleKA();
    void handleKHA();
    void handleTSA();
    void handleZA();
    void handleHAA();
    void handleZRA();
    void handleLHA();
    void handleZHI();
    void handleCHI();
    struct BowConsonantGlyphs;
    struct MaLaGlyphs;
    void handleBowConsonant(const BowConsonantGlyphs& glyphs);
    void handleMaOrLa(const MaLaGlyphs& glyphs);
    void handleFourForms(char16_t isol, char16_t init, char16_t medi, char16_t fina, Shape shape);
    void putGaBeforeNasalOrLiquid();
    void adjustMaLaAfterRoundedGa();

    Gender m_gender = Gender::neuter;
    Location m_location = Location::isol;
    std::ptrdiff_t m_length;
    std::u16string_view m_inputWord;
    char16_t m_fvs = 0;
    Shape m_glyphShapeBelow = Shape::stem;
    std::ptrdiff_t m_firstLetterIndex = -1;
    std::ptrdiff_t m_lastLetterIndex = -1;

    // The letter being converted: its index, P (code unit before, one
    // selector skipped) and N (code unit after, selectors skipped).
    std::ptrdiff_t m_index = 0;
    char16_t m_previous = 0;
    char16_t m_next = 0;

    // The walk emits at most one glyph per code unit, so room for the whole
    // word is made at the end of m_output and filled from its back, glyph
    // m_cursor first: the glyphs stand in reading order without a reversal.
    // The room left unused (selectors, separators) is removed at the end.
    std::u16string* m_output = nullptr;
    std::size_t m_outputStart = 0;
    std::size_t m_cursor = 0;

    // The last gender scan: it started at m_genderScanFrom and found the
    // gendered vowel at m_genderVowelIndex (-1 for none). The walk asks for
    // falling indices, so each scan covers new ground and a long word costs
    // linear time in all.
    std::ptrdiff_t m_genderScanFrom = -1;
    std::ptrdiff_t m_genderVowelIndex = -1;
};

}  // namespace sarnel
