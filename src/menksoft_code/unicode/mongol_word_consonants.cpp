// Consonant rules of MongolWord, NA (U+1828) through CHI (U+1842). Each rule
// branches on the position, then the selector F, then the context (N, P, the
// shape below, the word gender), and appends exactly one glyph; the first
// condition that holds wins.
#include "unicode/mongol_word.h"

#include "shared/mongolian_letters.h"

using namespace letter;

namespace {

constexpr bool isAOrOOrU(char16_t c) { return c == kA || c == kO || c == kU; }
constexpr bool isEOrIOrEE(char16_t c) { return c == kE || c == kI || c == kEe; }
constexpr bool isOEOrUE(char16_t c) { return c == kOe || c == kUe; }
constexpr bool isNaOrMaOrLa(char16_t c) { return c == kNa || c == kMa || c == kLa; }

}  // namespace

// Glyphs of a bow consonant: a rounded-vowel form before O, U, OE, UE, and
// forms chosen by the shape below otherwise.
struct MongolWord::BowConsonantGlyphs {
    char16_t isol;
    char16_t initBeforeRounded;
    char16_t initOnStem;
    char16_t initOtherwise;
    char16_t mediBeforeRounded;
    char16_t mediOnStem;
    char16_t mediOtherwise;
    char16_t fina;
};

// MA and LA follow one rule with their own glyphs.
struct MongolWord::MaLaGlyphs {
    char16_t isol;        // also initial above a stem
    char16_t initAboveNonStem;
    char16_t fina;        // also medial before a vowel separator
    char16_t afterBow;    // medial after ANG or a bow consonant, and below a rounded GA
    char16_t aboveTooth;  // medial above a tooth, not before MA, LA or LHA
    char16_t medi;
};

void MongolWord::handleFourForms(char16_t isol, char16_t init, char16_t medi, char16_t fina,
                                 Shape shape) {
    const char16_t forms[] = {isol, init, medi, fina};  // by Location
    put(forms[int(m_location)], shape);
}

void MongolWord::handleBowConsonant(const BowConsonantGlyphs& glyphs) {
    const bool beforeRounded = isRoundedVowel(m_next);
    switch (m_location) {
    case Location::isol:
        put(glyphs.isol, Shape::stem);
        break;
    case Location::init:
        put(beforeRounded ? glyphs.initBeforeRounded
                          : byShapeBelow(glyphs.initOnStem, glyphs.initOtherwise),
            Shape::stem);
        break;
    case Location::medi:
        put(beforeRounded ? glyphs.mediBeforeRounded
                          : byShapeBelow(glyphs.mediOnStem, glyphs.mediOtherwise),
            Shape::stem);
        break;
    case Location::fina:
        put(glyphs.fina, Shape::stem);
        break;
    }
}

void MongolWord::handleMaOrLa(const MaLaGlyphs& glyphs) {
    switch (m_location) {
    case Location::isol:
        put(glyphs.isol);
        break;
    case Location::init:
        put(m_glyphShapeBelow != Shape::stem ? glyphs.initAboveNonStem : glyphs.isol);
        break;
    case Location::medi:
        if (m_next == kMvs) {
            put(glyphs.fina, Shape::stem);
        } else if (isAngOrBowConsonant(m_previous)) {
            put(glyphs.afterBow, Shape::tooth);
        } else if (m_glyphShapeBelow == Shape::tooth && m_next != kMa && m_next != kLa &&
                   m_next != kLha) {
            put(glyphs.aboveTooth, Shape::tooth);
        } else {
            put(glyphs.medi, Shape::tooth);
        }
        break;
    case Location::fina:
        put(glyphs.fina, Shape::stem);
        break;
    }
}

void MongolWord::handleNA() {
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? 0xE2B4 : 0xE2B3);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? byShapeBelow(0xE2B4, 0xE2B2) : byShapeBelow(0xE2B3, 0xE2B1));
        break;
    case Location::medi:
        if (m_next == kMvs) {
            put(m_fvs == kFvs2 ? 0xE2B5 : 0xE2B6, Shape::stem);
        } else {
            const bool dotted = m_fvs == kFvs1 || (m_fvs != kFvs2 && isVowel(m_next));
            put(dotted ? byShapeBelow(0xE2B9, 0xE2B7) : byShapeBelow(0xE2BA, 0xE2B8), Shape::tooth);
        }
        break;
    case Location::fina:
        put(m_fvs == kFvs1 ? 0xE2B6 : 0xE2B5, Shape::stem);
        break;
    }
}

void MongolWord::handleANG() {
    if (m_location == Location::isol) {
        put(0xE2BC, Shape::tooth);
    } else if (m_location == Location::fina) {
        put(0xE2BB, Shape::tooth);
    } else {
        const char16_t glyph = m_glyphShapeBelow == Shape::round  ? 0xE2BD
                               : m_glyphShapeBelow == Shape::stem ? 0xE2BE
                                                                  : 0xE2BC;
        put(glyph, Shape::tooth);
    }
}

void MongolWord::handleBA() {
    if (m_location == Location::fina && m_fvs == kFvs1) {
        put(0xE2C4, Shape::stem);
        return;
    }
    handleBowConsonant({0xE2C1, 0xE2C2, 0xE2C7, 0xE2C1, 0xE2C6, 0xE2C7, 0xE2C5, 0xE2C3});
}

void MongolWord::handlePA() {
    handleBowConsonant({0xE2C8, 0xE2C9, 0xE2CD, 0xE2C8, 0xE2CC, 0xE2CD, 0xE2CB, 0xE2CA});
}

void MongolWord::handleFA() {
    handleBowConsonant({0xE32D, 0xE32E, 0xE332, 0xE32D, 0xE331, 0xE332, 0xE330, 0xE32F});
}

void MongolWord::handleKA() {
    handleBowConsonant({0xE333, 0xE334, 0xE333, 0xE333, 0xE337, 0xE338, 0xE336, 0xE335});
}

void MongolWord::handleKHA() {
    handleBowConsonant({0xE339, 0xE33A, 0xE339, 0xE339, 0xE33D, 0xE33E, 0xE33C, 0xE33B});
}

void MongolWord::handleQA() {
    const bool beforeRounded = isRoundedVowel(m_next);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? 0xE2D3 : m_fvs == kFvs2 ? 0xE2D0 : m_fvs == kFvs4 ? 0xE2D1 : 0xE2D2);
        break;
    case Location::init:
        if (m_fvs == kFvs1) {
            put(byShapeBelow(0xE2D3, 0xE2CF));
        } else if (m_fvs == kFvs2) {
            put(beforeRounded ? 0xE2D4 : 0xE2D0);
        } else if (m_fvs == kFvs3) {
            put(byShapeBelow(0xE2D2, 0xE2CE));
        } else if (m_fvs == kFvs4) {
            put(beforeRounded ? 0xE2D5 : 0xE2D1);
        } else if (isEOrIOrEE(m_next)) {
            put(0xE2D0);
        } else if (isOEOrUE(m_next)) {
            put(0xE2D4);
        } else {
            put(byShapeBelow(0xE2D2, 0xE2CE));
        }
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(m_next == kMvs ? 0xE2D7 : 0xE2D9, Shape::tooth);
        } else if (m_fvs == kFvs2) {
            put(isConsonant(m_next) ? 0xE2DF : beforeRounded ? 0xE2DD : 0xE2DA, Shape::tooth);
        } else if (m_fvs == kFvs3) {
            put(byShapeBelow(0xE2DC, 0xE2D8), Shape::tooth);
        } else if (m_fvs == kFvs4) {
            put(isConsonant(m_next) ? 0xE2E0 : beforeRounded ? 0xE2DE : 0xE2DB, Shape::tooth);
        } else if (m_next == kMvs) {
            put(0xE2D6, Shape::tooth);
        } else if (isAOrOOrU(m_next)) {
            put(byShapeBelow(0xE2DC, 0xE2D8), Shape::tooth);
        } else if (isEOrIOrEE(m_next)) {
            put(0xE2DA, Shape::round);
        } else if (isOEOrUE(m_next)) {
            put(0xE2DD, Shape::round);
        } else {
            const Gender gender = storedOrComputedGender();
            const bool feminine =
                gender == Gender::feminine || (gender == Gender::neuter && m_previous == kI);
            put(feminine ? 0xE2DF : byShapeBelow(0xE2DC, 0xE2D8), Shape::tooth);
        }
        break;
    case Location::fina:
        put(m_fvs == kFvs1 ? 0xE2D7 : 0xE2D6, Shape::tooth);
        break;
    }
}

// The rounded feminine medial GA before NA, MA or LA: its final form when the
// glyph below is a final nasal or liquid.
void MongolWord::putGaBeforeNasalOrLiquid() {
    put(lastGlyphIsFinalNasalOrLiquid() ? 0xE2F0 : 0xE2EB, Shape::round);
}

void MongolWord::handleGA() {
    const bool beforeRounded = isRoundedVowel(m_next);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? 0xE2E5 : m_fvs == kFvs2 ? 0xE2E3 : m_fvs == kFvs4 ? 0xE2D1 : 0xE2E4);
        return;
    case Location::init:
        if (m_fvs == kFvs1) {
            put(byShapeBelow(0xE2E5, 0xE2E2));
        } else if (m_fvs == kFvs2) {
            put(beforeRounded ? 0xE2E6 : 0xE2E3, Shape::round);
        } else if (m_fvs == kFvs3) {
            put(byShapeBelow(0xE2E4, 0xE2E1));
        } else if (m_fvs == kFvs4) {
            put(beforeRounded ? 0xE2D5 : 0xE2D1, Shape::round);
        } else if (isEOrIOrEE(m_next) || isConsonant(m_next)) {
            put(0xE2E3, Shape::round);
        } else if (isOEOrUE(m_next)) {
            put(0xE2E6, Shape::round);
        } else {
            put(byShapeBelow(0xE2E4, 0xE2E1));
        }
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(m_next == kMvs ? 0xE2D6 : byShapeBelow(0xE2EC, 0xE2EA), Shape::tooth);
        } else if (m_fvs == kFvs2) {
            if (m_next == kA || isEOrIOrEE(m_next)) {
                put(0xE2EB, Shape::round);
            } else if (beforeRounded) {
                put(0xE2ED, Shape::round);
            } else if (isNaOrMaOrLa(m_next)) {
                putGaBeforeNasalOrLiquid();
            } else {
                put(byShapeBelow(0xE2F0, 0xE2EF), Shape::round);
            }
        } else if (m_fvs == kFvs3) {
            put(m_next == kMvs ? 0xE2E9 : 0xE2EE, Shape::tooth);
        } else if (m_fvs == kFvs4) {
            put(beforeRounded ? 0xE2DE : isConsonant(m_next) ? 0xE2E0 : 0xE2DB, Shape::round);
        } else if (m_next == kMvs) {
            put(0xE2E9, Shape::tooth);
        } else if (isAOrOOrU(m_next)) {
            put(byShapeBelow(0xE2EC, 0xE2EA), Shape::tooth);
        } else if (isEOrIOrEE(m_next)) {
            put(0xE2EB, Shape::round);
        } else if (isOEOrUE(m_next)) {
            put(0xE2ED, Shape::round);
        } else {
            // Before a consonant, NIRUGU or the word end the vowels decide.
            if (m_gender == Gender::neuter || isAOrOOrU(m_previous)) {
                m_gender = computedGender(m_index);
            }
            const bool feminine = m_gender == Gender::feminine ||
                                  (m_gender == Gender::neuter && m_previous == kI) ||
                                  isConsonant(m_previous) || m_previous == kNirugu;
            if (!feminine) {
                put(0xE2EE, Shape::tooth);
            } else if (isNaOrMaOrLa(m_next)) {
                putGaBeforeNasalOrLiquid();
            } else {
                put(byShapeBelow(0xE2F0, 0xE2EF), Shape::round);
            }
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            put(0xE2E7, Shape::tooth);
        } else if (m_fvs == kFvs2) {
            put(0xE2E8, Shape::tooth);
        } else if (m_fvs == kFvs3 || m_next == kMvs) {
            put(0xE2E9, Shape::tooth);
        } else {
            m_gender = computedGender(m_index);
            put(m_gender == Gender::masculine ? 0xE2E7 : 0xE2E8, Shape::tooth);
        }
        return;
    }
    adjustMaLaAfterRoundedGa();
}

// Below a rounded GA a medial MA or LA takes the form it has after a bow
// consonant.
void MongolWord::adjustMaLaAfterRoundedGa() {
    if (m_glyphShapeBelow != Shape::round || outputSize() < 2) return;
    char16_t& below = glyphBelowLast();
    if (below == 0xE2F4 || below == 0xE2F5) {
        below = 0xE2F6;
    } else if (below == 0xE2FA || below == 0xE2FB) {
        below = 0xE2FC;
    }
}

void MongolWord::handleMA() { handleMaOrLa({0xE2F2, 0xE2F1, 0xE2F3, 0xE2F6, 0xE2F4, 0xE2F5}); }

void MongolWord::handleLA() { handleMaOrLa({0xE2F8, 0xE2F7, 0xE2F9, 0xE2FC, 0xE2FA, 0xE2FB}); }

void MongolWord::handleLHA() {
    char16_t glyph = 0xE34C;
    if (m_location == Location::isol || m_location == Location::init) {
        glyph = 0xE34B;
    } else if (m_location == Location::medi) {
        if (isAngOrBowConsonant(m_previous)) {
            glyph = 0xE34D;
        } else if (m_previous == kQa || m_previous == kGa) {
            glyph = storedOrComputedGender() == Gender::feminine ? 0xE34D : 0xE34C;
        }
    }
    put(glyph, Shape::tooth);
}

void MongolWord::handleSA() {
    switch (m_location) {
    case Location::isol:
        put(0xE2FE);
        break;
    case Location::init:
        put(byShapeBelow(0xE2FE, 0xE2FD));
        break;
    case Location::medi:
        if (m_fvs == kFvs1 && m_next == kMvs) {
            put(0xE300, Shape::stem);
        } else {
            put(m_next == kMvs ? 0xE2FF : byShapeBelow(0xE302, 0xE301), Shape::tooth);
        }
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(0xE300, Shape::stem) : put(0xE2FF, Shape::tooth);
        break;
    }
}

void MongolWord::handleSHA() {
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? 0xE2FE : 0xE304;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? byShapeBelow(0xE2FE, 0xE2FD) : byShapeBelow(0xE304, 0xE303);
        break;
    case Location::medi:
        glyph = m_fvs == kFvs1   ? byShapeBelow(0xE302, 0xE301)
                : m_next == kMvs ? 0xE305
                                : byShapeBelow(0xE307, 0xE306);
        break;
    case Location::fina:
        glyph = 0xE305;
        break;
    }
    put(glyph, Shape::tooth);
}

void MongolWord::handleTA() {
    switch (m_location) {
    case Location::isol:
        put(0xE309);
        break;
    case Location::init:
        put(byShapeBelow(0xE309, 0xE308));
        break;
    case Location::medi:
        m_fvs == kFvs1 ? put(byShapeBelow(0xE30D, 0xE30C), Shape::stem) : put(0xE30B, Shape::tooth);
        break;
    case Location::fina:
        put(0xE30A, Shape::stem);
        break;
    }
}

void MongolWord::handleDA() {
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? 0xE30F : 0xE310);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? 0xE310 : byShapeBelow(0xE30F, 0xE30E));
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(0xE313, Shape::tooth);
        } else if (m_next == kMvs) {
            put(0xE311, Shape::stem);
        } else if (!isVowel(m_next)) {
            put(0xE314, Shape::stem);
        } else {
            put(0xE313, Shape::tooth);
        }
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(0xE312, Shape::tooth) : put(0xE311, Shape::stem);
        break;
    }
}

void MongolWord::handleCHA() { handleFourForms(0xE315, 0xE315, 0xE317, 0xE316, Shape::stem); }

void MongolWord::handleJA() {
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? 0xE31C : 0xE318);
        break;
    case Location::init:
        put(0xE31A);
        break;
    case Location::medi:
        put(m_next == kMvs ? 0xE31C : 0xE31D, Shape::stem);
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(0xE31C, Shape::tooth) : put(0xE31B, Shape::stem);
        break;
    }
}

void MongolWord::handleYA() {
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
    case Location::init:
        glyph = m_fvs == kFvs1 ? 0xE321 : 0xE31E;
        break;
    case Location::medi:
        glyph = m_fvs == kFvs1   ? 0xE321
                : m_fvs == kFvs2 ? 0xE281
                : m_fvs == kFvs3 ? 0xE320
                : m_next == kMvs ? 0xE31F
                                : 0xE320;
        break;
    case Location::fina:
        glyph = 0xE31F;
        break;
    }
    put(glyph, Shape::tooth);
}

void MongolWord::handleRA() {
    switch (m_location) {
    case Location::isol:
        put(0xE322);
        break;
    case Location::init:
        put(byShapeBelow(0xE322, 0xE323));
        break;
    case Location::medi:
        put(m_next == kMvs ? 0xE325 : byShapeBelow(0xE326, 0xE327), Shape::tooth);
        break;
    case Location::fina:
        put(0xE325, Shape::stem);
        break;
    }
}

void MongolWord::handleWA() {
    switch (m_location) {
    case Location::isol:
    case Location::init:
        put(0xE329);
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(0xE286, Shape::stem);
        } else if (m_next == kMvs) {
            put(0xE32B, Shape::stem);
        } else {
            put(0xE32C, Shape::tooth);
        }
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(0xE32B, Shape::stem) : put(0xE32A, Shape::tooth);
        break;
    }
}

void MongolWord::handleTSA() { handleFourForms(0xE33F, 0xE33F, 0xE341, 0xE340, Shape::stem); }

void MongolWord::handleZA() { handleFourForms(0xE342, 0xE342, 0xE344, 0xE343, Shape::stem); }

void MongolWord::handleHAA() { handleFourForms(0xE345, 0xE345, 0xE347, 0xE346, Shape::tooth); }

void MongolWord::handleZRA() { handleFourForms(0xE348, 0xE348, 0xE349, 0xE34A, Shape::stem); }

void MongolWord::handleZHI() { handleFourForms(0xE34E, 0xE34E, 0xE34E, 0xE34E, Shape::tooth); }

void MongolWord::handleCHI() { handleFourForms(0xE34F, 0xE34F, 0xE34F, 0xE34F, Shape::stem); }
