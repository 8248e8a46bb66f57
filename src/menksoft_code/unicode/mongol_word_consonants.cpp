// Consonant rules of MongolWord, NA (U+1828) through CHI (U+1842). Each rule
// branches on the position, then the selector F, then the context (N, P, the
// shape below, the word gender), and appends exactly one glyph; the first
// condition that holds wins.
#include "unicode/mongol_word.h"

#include "shared/mongolian_letters.h"
#include "unicode/letter_glyphs.h"

namespace sarnel {

using namespace glyph;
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
    // The rules fill this struct from braced lists by position, so the order of the fields is part
    // of each call. A list cut short still compiles and leaves the last glyphs 0.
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
    // The number of the Location is the index, so the enumerators must run in this order. A medial
    // letter before a separator arrives here as fina, index 3, and no selector is read.
    const char16_t forms[] = {isol, init, medi, fina};  // by Location
    put(forms[int(endingLocation())], shape);
}

void MongolWord::handleBowConsonant(const BowConsonantGlyphs& glyphs) {
    // The rounded test comes before the shape below because a rounded vowel leaves a stem: initial
    // BA before O would otherwise take kBaMediOnStem in place of kBaInitBeforeRounded. In BA A the
    // vowel leaves a tooth, so BA takes initOtherwise, which is kBaIsol.
    const bool beforeRounded = isRoundedVowel(m_next);
    switch (endingLocation()) {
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
    // Reads m_location and not endingLocation, because the separator has a case of its own below.
    // The isolated and initial forms record no shape, as the letter is the first of the word.
    switch (m_location) {
    case Location::isol:
        put(glyphs.isol);
        break;
    case Location::init:
        put(m_glyphShapeBelow != Shape::stem ? glyphs.initAboveNonStem : glyphs.isol);
        break;
    case Location::medi:
        // A medial MA after A and before a medial I, which leaves a tooth, takes kMaMediOnTooth.
        // Before another medial MA, which leaves a tooth as well, it takes kMaMedi. A rounded GA
        // above may still replace the result through adjustMaLaAfterRoundedGa.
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
        put(m_fvs == kFvs1 ? kNaIsolFvs1 : kNaIsol);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? byShapeBelow(kNaIsolFvs1, kNaInitFvs1) : byShapeBelow(kNaIsol, kNaInit));
        break;
    case Location::medi:
        if (m_next == kMvs) {
            // Before a separator the plain case already gives kNaFinaFvs1 and FVS2 switches back
            // to kNaFina; a word-final NA has it the other way round and needs FVS1 for
            // kNaFinaFvs1. lastGlyphIsFinalNasalOrLiquid accepts both glyphs.
            put(m_fvs == kFvs2 ? kNaFina : kNaFinaFvs1, Shape::stem);
        } else {
            // FVS3 draws the dotted NA before a consonant too.
            const bool dotted = m_fvs == kFvs1 || m_fvs == kFvs3 || (m_fvs != kFvs2 && isVowel(m_next));
            put(dotted ? byShapeBelow(kNaMediDottedOnStem, kNaMediDotted) : byShapeBelow(kNaMediOnStem, kNaMedi),
                Shape::tooth);
        }
        break;
    case Location::fina:
        put(m_fvs == kFvs1 ? kNaFinaFvs1 : kNaFina, Shape::stem);
        break;
    }
}

void MongolWord::handleANG() {
    if (m_location == Location::isol) {
        put(kAngIsol, Shape::tooth);
    } else if (endingLocation() == Location::fina) {
        put(kAngFina, Shape::tooth);
    } else {
        // ANG tells a round joint from a tooth, which byShapeBelow does not, so it tests
        // m_glyphShapeBelow itself. The round joint comes from a QA or GA below; above a tooth the
        // isolated glyph is used.
        const char16_t glyph = m_glyphShapeBelow == Shape::round  ? kAngOnRound
                               : m_glyphShapeBelow == Shape::stem ? kAngOnStem
                                                                  : kAngIsol;
        put(glyph, Shape::tooth);
    }
}

void MongolWord::handleBA() {
    if (endingLocation() == Location::fina && m_fvs == kFvs1) {
        put(kBaFinaFvs1, Shape::stem);
        return;
    }
    handleBowConsonant(
        {kBaIsol, kBaInitBeforeRounded, kBaMediOnStem, kBaIsol, kBaMediBeforeRounded, kBaMediOnStem, kBaMedi, kBaFina});
}

void MongolWord::handlePA() {
    handleBowConsonant(
        {kPaIsol, kPaInitBeforeRounded, kPaMediOnStem, kPaIsol, kPaMediBeforeRounded, kPaMediOnStem, kPaMedi, kPaFina});
}

void MongolWord::handleFA() {
    handleBowConsonant(
        {kFaIsol, kFaInitBeforeRounded, kFaMediOnStem, kFaIsol, kFaMediBeforeRounded, kFaMediOnStem, kFaMedi, kFaFina});
}

void MongolWord::handleKA() {
    // Both shape entries for the initial are kKaIsol, so an initial KA depends on whether a
    // rounded vowel follows and not on the joint below. KHA does the same.
    handleBowConsonant(
        {kKaIsol, kKaInitBeforeRounded, kKaIsol, kKaIsol, kKaMediBeforeRounded, kKaMediOnStem, kKaMedi, kKaFina});
}

void MongolWord::handleKHA() {
    handleBowConsonant({kKhaIsol, kKhaInitBeforeRounded, kKhaIsol, kKhaIsol, kKhaMediBeforeRounded, kKhaMediOnStem,
                        kKhaMedi, kKhaFina});
}

void MongolWord::handleQA() {
    const bool beforeRounded = isRoundedVowel(m_next);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? kQaIsolFvs1 : m_fvs == kFvs2 ? kQaFeminine : m_fvs == kFvs4 ? kQaFvs4 : kQaIsol);
        break;
    case Location::init:
        // A selector settles the form before the vowel below is looked at: FVS2 gives a feminine
        // glyph even before A, and FVS3 gives kQaInit or kQaIsol even before E.
        if (m_fvs == kFvs1) {
            put(byShapeBelow(kQaIsolFvs1, kQaInitFvs1));
        } else if (m_fvs == kFvs2) {
            put(beforeRounded ? kQaFeminineBeforeRounded : kQaFeminine);
        } else if (m_fvs == kFvs3) {
            put(byShapeBelow(kQaIsol, kQaInit));
        } else if (m_fvs == kFvs4) {
            put(beforeRounded ? kQaFvs4BeforeRounded : kQaFvs4);
        } else if (isEOrIOrEE(m_next)) {
            put(kQaFeminine);
        } else if (isOEOrUE(m_next)) {
            put(kQaFeminineBeforeRounded);
        } else {
            // Reached before A, O and U, but also before a consonant. An initial GA differs there:
            // it takes its feminine glyph before a consonant.
            put(byShapeBelow(kQaIsol, kQaInit));
        }
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(m_next == kMvs ? kQaFinaFvs1 : kQaMediFvs1, Shape::tooth);
        } else if (m_fvs == kFvs2) {
            put(isConsonant(m_next) ? kQaMediFeminineBeforeConsonant
                : beforeRounded     ? kQaMediFeminineBeforeRounded
                                    : kQaMediFeminine,
                Shape::tooth);
        } else if (m_fvs == kFvs3) {
            put(byShapeBelow(kQaMediOnStem, kQaMedi), Shape::tooth);
        } else if (m_fvs == kFvs4) {
            put(isConsonant(m_next) ? kQaMediFvs4BeforeConsonant
                : beforeRounded     ? kQaMediFvs4BeforeRounded
                                    : kQaMediFvs4,
                Shape::tooth);
        } else if (m_next == kMvs) {
            put(kQaFina, Shape::tooth);
        } else if (isAOrOOrU(m_next)) {
            put(byShapeBelow(kQaMediOnStem, kQaMedi), Shape::tooth);
        } else if (isEOrIOrEE(m_next)) {
            put(kQaMediFeminine, Shape::round);
        } else if (isOEOrUE(m_next)) {
            put(kQaMediFeminineBeforeRounded, Shape::round);
        } else {
            const Gender gender = storedOrComputedGender();
            const bool feminine =
                gender == Gender::feminine || (gender == Gender::neuter && m_previous == kI);
            put(feminine ? kQaMediFeminineBeforeConsonant : byShapeBelow(kQaMediOnStem, kQaMedi), Shape::tooth);
        }
        break;
    case Location::fina:
        put(m_fvs == kFvs1 ? kQaFinaFvs1 : kQaFina, Shape::tooth);
        break;
    }
}

// The rounded feminine medial GA before NA, MA or LA: its final form when the
// glyph below is a final nasal or liquid.
void MongolWord::putGaBeforeNasalOrLiquid() {
    // lastGlyph is still the letter below at this point, because the argument is worked out before
    // put moves the cursor. For GA before a word-final MA it is kMaFina, which gives
    // kGaMediFvs2OnStem.
    put(lastGlyphIsFinalNasalOrLiquid() ? kGaMediFvs2OnStem : kGaMediFeminine, Shape::round);
}

void MongolWord::handleGA() {
    const bool beforeRounded = isRoundedVowel(m_next);
    switch (m_location) {
    case Location::isol:
        // The isolated and final cases return without reaching adjustMaLaAfterRoundedGa, as no
        // joined letter stands beneath them.
        put(m_fvs == kFvs1 ? kGaIsolFvs1 : m_fvs == kFvs2 ? kGaFeminine : m_fvs == kFvs4 ? kQaFvs4 : kGaIsol);
        return;
    case Location::init:
        if (m_fvs == kFvs1) {
            put(byShapeBelow(kGaIsolFvs1, kGaInitFvs1));
        } else if (m_fvs == kFvs2) {
            // An initial GA has no letter above to use its shape, yet the rounded forms must
            // record it: adjustMaLaAfterRoundedGa reads it at the end of this rule to decide about
            // a MA or LA below.
            put(beforeRounded ? kGaFeminineBeforeRounded : kGaFeminine, Shape::round);
        } else if (m_fvs == kFvs3) {
            put(byShapeBelow(kGaIsol, kGaInit));
        } else if (m_fvs == kFvs4) {
            put(beforeRounded ? kQaFvs4BeforeRounded : kQaFvs4, Shape::round);
        } else if (isEOrIOrEE(m_next) || isConsonant(m_next)) {
            put(kGaFeminine, Shape::round);
        } else if (isOEOrUE(m_next)) {
            put(kGaFeminineBeforeRounded, Shape::round);
        } else {
            put(byShapeBelow(kGaIsol, kGaInit));
        }
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            // Before a vowel FVS1 gives the undotted GA, drawn as before a
            // consonant in a masculine word.
            put(m_next == kMvs       ? kQaFina
                : isVowel(m_next) ? kGaMedi
                                  : byShapeBelow(kGaMediFvs1OnStem, kGaMediFvs1),
                Shape::tooth);
        } else if (m_fvs == kFvs2) {
            if (m_next == kA || isEOrIOrEE(m_next)) {
                put(kGaMediFeminine, Shape::round);
            } else if (beforeRounded) {
                put(kGaMediFeminineBeforeRounded, Shape::round);
            } else if (isNaOrMaOrLa(m_next)) {
                putGaBeforeNasalOrLiquid();
            } else {
                put(byShapeBelow(kGaMediFvs2OnStem, kGaMediFvs2), Shape::round);
            }
        } else if (m_fvs == kFvs3) {
            put(m_next == kMvs ? kGaFinaFvs3 : kGaMedi, Shape::tooth);
        } else if (m_fvs == kFvs4) {
            put(beforeRounded         ? kQaMediFvs4BeforeRounded
                : isConsonant(m_next) ? kQaMediFvs4BeforeConsonant
                                      : kQaMediFvs4,
                Shape::round);
        } else if (m_next == kMvs) {
            put(kGaFinaFvs3, Shape::tooth);
        } else if (isAOrOOrU(m_next)) {
            // Without a selector, GA before A, O or U has the glyph pair that FVS1 gives before a
            // consonant, while FVS1 before these vowels gives kGaMedi.
            put(byShapeBelow(kGaMediFvs1OnStem, kGaMediFvs1), Shape::tooth);
        } else if (isEOrIOrEE(m_next)) {
            put(kGaMediFeminine, Shape::round);
        } else if (isOEOrUE(m_next)) {
            put(kGaMediFeminineBeforeRounded, Shape::round);
        } else {
            // Before a consonant, NIRUGU or the word end the vowels decide.
            if (m_gender == Gender::neuter || isAOrOOrU(m_previous)) {
                m_gender = computedGender(m_index);
            }
            // A consonant or nirugu directly above makes the form feminine even in a masculine
            // word. This stays out of m_gender, so the letters above still see the gender of the
            // vowels.
            const bool feminine = m_gender == Gender::feminine ||
                                  (m_gender == Gender::neuter && m_previous == kI) ||
                                  isConsonant(m_previous) || m_previous == kNirugu;
            if (!feminine) {
                put(kGaMedi, Shape::tooth);
            } else if (isNaOrMaOrLa(m_next)) {
                putGaBeforeNasalOrLiquid();
            } else {
                put(byShapeBelow(kGaMediFvs2OnStem, kGaMediFvs2), Shape::round);
            }
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            put(kGaFinaMasculine, Shape::tooth);
        } else if (m_fvs == kFvs2) {
            put(kGaFinaFeminine, Shape::tooth);
        } else if (m_fvs == kFvs3 || m_next == kMvs) {
            // m_next can be the separator here when the word ends in one, since the last letter
            // still counts as final.
            put(kGaFinaFvs3, Shape::tooth);
        } else {
            // A word with no gendered vowel stays neuter and takes the feminine form, as the test
            // is for masculine alone.
            m_gender = computedGender(m_index);
            put(m_gender == Gender::masculine ? kGaFinaMasculine : kGaFinaFeminine, Shape::tooth);
        }
        return;
    }
    adjustMaLaAfterRoundedGa();
}

// Below a rounded GA a medial MA or LA takes the form it has after a bow
// consonant.
void MongolWord::adjustMaLaAfterRoundedGa() {
    // Runs after GA has been put, because the MA or LA was converted earlier, when the form of GA
    // was not yet known. Two glyphs are needed, GA at m_cursor and the one below at m_cursor + 1;
    // glyphBelowLast does no check itself.
    if (m_glyphShapeBelow != Shape::round || outputSize() < 2) return;
    char16_t& below = glyphBelowLast();
    if (below == kMaMediOnTooth || below == kMaMedi) {
        below = kMaMediAfterBow;
    } else if (below == kLaMediOnTooth || below == kLaMedi) {
        below = kLaMediAfterBow;
    }
}

void MongolWord::handleMA() { handleMaOrLa({kMaIsol, kMaInit, kMaFina, kMaMediAfterBow, kMaMediOnTooth, kMaMedi}); }

void MongolWord::handleLA() { handleMaOrLa({kLaIsol, kLaInit, kLaFina, kLaMediAfterBow, kLaMediOnTooth, kLaMedi}); }

void MongolWord::handleLHA() {
    char16_t glyph = kLhaMedi;
    const Location location = endingLocation();
    if (location == Location::isol || location == Location::init) {
        glyph = kLhaIsol;
    } else if (location == Location::medi) {
        if (isAngOrBowConsonant(m_previous)) {
            glyph = kLhaMediAfterBow;
        } else if (m_previous == kQa || m_previous == kGa) {
            // LHA asks for the gender itself, since adjustMaLaAfterRoundedGa handles MA and LA but
            // not LHA. A gender computed here is stored in m_gender, where the rule of the QA or
            // GA above finds it.
            glyph = storedOrComputedGender() == Gender::feminine ? kLhaMediAfterBow : kLhaMedi;
        }
    }
    put(glyph, Shape::tooth);
}

void MongolWord::handleSA() {
    switch (m_location) {
    case Location::isol:
        put(kSaIsol);
        break;
    case Location::init:
        put(byShapeBelow(kSaIsol, kSaInit));
        break;
    case Location::medi:
        if (m_fvs == kFvs1 && m_next == kMvs) {
            put(kSaFinaFvs1, Shape::stem);
        } else {
            put(m_next == kMvs ? kSaFina : byShapeBelow(kSaMediOnStem, kSaMedi), Shape::tooth);
        }
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(kSaFinaFvs1, Shape::stem) : put(kSaFina, Shape::tooth);
        break;
    }
}

void MongolWord::handleSHA() {
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? kSaIsol : kShaIsol;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? byShapeBelow(kSaIsol, kSaInit) : byShapeBelow(kShaIsol, kShaInit);
        break;
    case Location::medi:
        // FVS1 draws SHA with the glyphs of SA and is tested ahead of the separator, so a SHA
        // before one keeps the medial SA form. At the word end the selector is not read.
        glyph = m_fvs == kFvs1   ? byShapeBelow(kSaMediOnStem, kSaMedi)
                : m_next == kMvs ? kShaFina
                                : byShapeBelow(kShaMediOnStem, kShaMedi);
        break;
    case Location::fina:
        glyph = kShaFina;
        break;
    }
    put(glyph, Shape::tooth);
}

void MongolWord::handleTA() {
    switch (endingLocation()) {
    case Location::isol:
        put(kTaIsol);
        break;
    case Location::init:
        put(byShapeBelow(kTaIsol, kTaInit));
        break;
    case Location::medi:
        // Before a separator endingLocation has already led to the final form, so FVS1 has no
        // effect there. The form it selects here offers a stem, the plain one a tooth.
        m_fvs == kFvs1 ? put(byShapeBelow(kTaMediFvs1OnStem, kTaMediFvs1), Shape::stem) : put(kTaMedi, Shape::tooth);
        break;
    case Location::fina:
        put(kTaFina, Shape::stem);
        break;
    }
}

void MongolWord::handleDA() {
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? kDaIsolFvs1 : kDaIsol);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? kDaIsol : byShapeBelow(kDaIsolFvs1, kDaInit));
        break;
    case Location::medi:
        // FVS1 swaps the two joined forms. DA before TA normally takes kDaMediBeforeConsonant with
        // a stem, and with FVS1 it takes kDaMediBeforeVowel with a tooth.
        if (m_fvs == kFvs1) {
            // Before a vowel the selected form is the one a consonant follows.
            isVowel(m_next) ? put(kDaMediBeforeConsonant, Shape::stem) : put(kDaMediBeforeVowel, Shape::tooth);
        } else if (m_next == kMvs) {
            // Must come ahead of the vowel test: a separator is not a vowel and would otherwise
            // get the form meant for a consonant.
            put(kDaFina, Shape::stem);
        } else if (!isVowel(m_next)) {
            put(kDaMediBeforeConsonant, Shape::stem);
        } else {
            put(kDaMediBeforeVowel, Shape::tooth);
        }
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(kDaFinaFvs1, Shape::tooth) : put(kDaFina, Shape::stem);
        break;
    }
}

// The isolated glyph serves the initial position as well, so it is passed twice. TSA, ZA, HAA and
// ZRA below follow the same pattern.
void MongolWord::handleCHA() { handleFourForms(kChaIsol, kChaIsol, kChaMedi, kChaFina, Shape::stem); }

void MongolWord::handleJA() {
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? kJaFinaFvs1 : kJaIsol);
        break;
    case Location::init:
        put(kJaInit);
        break;
    case Location::medi:
        put(m_next == kMvs ? kJaFinaFvs1 : kJaMedi, Shape::stem);
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(kJaFinaFvs1, Shape::tooth) : put(kJaFina, Shape::stem);
        break;
    }
}

void MongolWord::handleYA() {
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
    case Location::init:
        glyph = m_fvs == kFvs1 ? kYaIsolFvs1 : kYaIsol;
        break;
    case Location::medi:
        // The three selectors outrank the separator, so with any of them YA does not turn to
        // kYaFina before it.
        glyph = m_fvs == kFvs1   ? kYaIsolFvs1
                : m_fvs == kFvs2 ? kYaMedi  // the double tooth it drew would come back as an I
                : m_fvs == kFvs3 ? kYaMedi
                : m_next == kMvs ? kYaFina
                                : kYaMedi;
        break;
    case Location::fina:
        glyph = kYaFina;
        break;
    }
    put(glyph, Shape::tooth);
}

void MongolWord::handleRA() {
    switch (m_location) {
    case Location::isol:
        put(kRaIsol);
        break;
    case Location::init:
        put(byShapeBelow(kRaIsol, kRaInit));
        break;
    case Location::medi:
        // The separator is tested before the shape below, since it emits no shape of its own:
        // m_glyphShapeBelow then still describes the separated vowel, to which RA is not joined.
        put(m_next == kMvs ? kRaFina : byShapeBelow(kRaMediOnStem, kRaMedi), Shape::tooth);
        break;
    case Location::fina:
        put(kRaFina, Shape::stem);
        break;
    }
}

void MongolWord::handleWA() {
    switch (m_location) {
    case Location::isol:
    case Location::init:
        put(kWaIsol);
        break;
    case Location::medi:
        // With FVS1 a medial WA borrows a glyph of O. Before a separator it takes, without a
        // selector, the glyph for which a word-final WA needs FVS1.
        if (m_fvs == kFvs1) {
            put(kOFinaFvs1, Shape::stem);
        } else if (m_next == kMvs) {
            put(kWaFinaFvs1, Shape::stem);
        } else {
            put(kWaMedi, Shape::tooth);
        }
        break;
    case Location::fina:
        m_fvs == kFvs1 ? put(kWaFinaFvs1, Shape::stem) : put(kWaFina, Shape::tooth);
        break;
    }
}

void MongolWord::handleTSA() { handleFourForms(kTsaIsol, kTsaIsol, kTsaMedi, kTsaFina, Shape::stem); }

void MongolWord::handleZA() { handleFourForms(kZaIsol, kZaIsol, kZaMedi, kZaFina, Shape::stem); }

void MongolWord::handleHAA() { handleFourForms(kHaaIsol, kHaaIsol, kHaaMedi, kHaaFina, Shape::tooth); }

void MongolWord::handleZRA() { handleFourForms(kZraIsol, kZraIsol, kZraMedi, kZraFina, Shape::stem); }

// One glyph serves every position of ZHI, and likewise of CHI below. What is left to differ is the
// joint offered to the letter above, a tooth here and a stem there.
void MongolWord::handleZHI() { handleFourForms(kZhiIsol, kZhiIsol, kZhiIsol, kZhiIsol, Shape::tooth); }

void MongolWord::handleCHI() { handleFourForms(kChiIsol, kChiIsol, kChiIsol, kChiIsol, Shape::stem); }

}  // namespace sarnel
