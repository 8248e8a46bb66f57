/*
 * Turns the code units of one word into glyphs, walking from its end to its start and running one
 * rule per letter. The loop in appendMenksoftCode sets the position, selector and neighbours of a
 * letter before its rule runs; the rule picks a glyph and hands it to put, which fills the output
 * from the back. What a rule leaves behind (the joint shape, the gender, the emitted glyphs)
 * steers the rules of the letters above, so the direction of the walk must not change.
 */
#include "unicode/mongol_word.h"

#include <algorithm>

#include "menksoft/menksoft_glyphs.h"
#include "shared/mongol.h"
#include "shared/mongolian_letters.h"
#include "unicode/letter_glyphs.h"

namespace sarnel {

using namespace glyph;
using namespace letter;

// m_length is declared ahead of m_inputWord and so is initialised first, which is why it reads the
// parameter and not the member.
MongolWord::MongolWord(std::u16string_view word)
    : m_length(std::ptrdiff_t(word.size())), m_inputWord(word) {
    prepareLocationInfo();
}

// Finds the first and last code units that are neither selector nor separator, the bounds from
// which appendMenksoftCode derives positions. A word without such a unit returns early and leaves
// both at -1.
void MongolWord::prepareLocationInfo() {
    const auto isLetter = [](char16_t c) { return !isSelectorOrSeparator(c); };
    const auto first = std::find_if(m_inputWord.begin(), m_inputWord.end(), isLetter);
    if (first == m_inputWord.end()) return;
    m_firstLetterIndex = first - m_inputWord.begin();
    // rend minus the reverse iterator is the index plus one. For separator, A, NA, selector
    // (indices 0 to 3) the search stops at NA, the difference is 3 and the result 2.
    m_lastLetterIndex = m_inputWord.rend() - std::find_if(m_inputWord.rbegin(), m_inputWord.rend(), isLetter) - 1;
}

std::u16string MongolWord::convertToMenksoftCode() {
    std::u16string out;
    appendMenksoftCode(out);
    return out;
}

// `out` must not be the string that the word views, because the resize can move its buffer. The
// stored gender and shape are not reset here, so a second call would start from what the first one
// left.
void MongolWord::appendMenksoftCode(std::u16string& out) {
    if (m_firstLetterIndex < 0 || m_lastLetterIndex < 0) return;
    m_output = &out;
    m_outputStart = out.size();
    out.resize(m_outputStart + std::size_t(m_length));
    m_cursor = out.size();
    m_next = 0;
    // A selector follows its letter in the text, so the backward walk meets it first and holds it
    // for that letter. Of several in a row the one next to the letter wins, as it is stored last.
    for (std::ptrdiff_t i = m_length - 1; i >= 0; --i) {
        const char16_t c = m_inputWord[i];
        if (isFreeVariationSelector(c)) {
            m_fvs = c;
            continue;
        }
        m_index = i;
        // Tested first, because a lone letter is both first and last and would otherwise be taken
        // for an initial.
        if (m_firstLetterIndex == m_lastLetterIndex) {
            m_location = Location::isol;
        } else if (i <= m_firstLetterIndex) {
            // A first letter before a vowel separator stands alone: the
            // separated vowel does not join it.
            m_location = m_next == kMvs ? Location::isol : Location::init;
        } else if (i >= m_lastLetterIndex) {
            m_location = Location::fina;
        } else {
            m_location = Location::medi;
        }
        m_previous = previousCodeUnit(i);
        convertCodeUnit(c);
        // Cleared so that a selector affects one code unit. m_next changes after the rule has run,
        // since the rule still needs the unit below.
        m_fvs = 0;
        m_next = c;
    }
    // Closes the gap between the old text and the first glyph. With 5 characters already in `out`
    // and a word of 4 units, one of them a selector, the size becomes 9, the cursor stops at 6,
    // and erase(5, 1) leaves 8.
    out.erase(m_outputStart, m_cursor - m_outputStart);
    m_output = nullptr;
}

void MongolWord::convertCodeUnit(char16_t c) {
    switch (c) {
    case kA: handleA(); break;
    case kE: handleE(); break;
    case kI: handleI(); break;
    case kO: handleO(); break;
    case kU: handleU(); break;
    case kOe: handleOE(); break;
    case kUe: handleUE(); break;
    case kEe: handleEE(); break;
    case kNa: handleNA(); break;
    case kAng: handleANG(); break;
    case kBa: handleBA(); break;
    case kPa: handlePA(); break;
    case kQa: handleQA(); break;
    case kGa: handleGA(); break;
    case kMa: handleMA(); break;
    case kLa: handleLA(); break;
    case kSa: handleSA(); break;
    case kSha: handleSHA(); break;
    case kTa: handleTA(); break;
    case kDa: handleDA(); break;
    case kCha: handleCHA(); break;
    case kJa: handleJA(); break;
    case kYa: handleYA(); break;
    case kRa: handleRA(); break;
    case kWa: handleWA(); break;
    case kFa: handleFA(); break;
    case kKa: handleKA(); break;
    case kKha: handleKHA(); break;
    case kTsa: handleTSA(); break;
    case kZa: handleZA(); break;
    case kHaa: handleHAA(); break;
    case kZra: handleZRA(); break;
    case kLha: handleLHA(); break;
    case kZhi: handleZHI(); break;
    case kChi: handleCHI(); break;
    case kMvs:
        if (m_index == 0) put(Menksoft::kNarrowSpaceGlyph);  // a suffix after a narrow no-break space
        break;
    case kNirugu: handleNirugu(); break;
    case kBirga: handleBirga(); break;
    default: put(c); break;
    }
}

// P: the code unit before, looking past one free variation selector.
char16_t MongolWord::previousCodeUnit(std::ptrdiff_t index) const {
    if (index < 1) return 0;
    const char16_t before = m_inputWord[index - 1];
    if (!isFreeVariationSelector(before)) return before;
    return index >= 2 ? m_inputWord[index - 2] : 0;
}

// Lowers the cursor before writing, so m_cursor rests on the topmost glyph. There is no bounds
// check: a rule that put two glyphs for one code unit could run into the text before
// m_outputStart.
void MongolWord::put(char16_t glyph) { (*m_output)[--m_cursor] = glyph; }

void MongolWord::put(char16_t glyph, Shape shapeForAbove) {
    put(glyph);
    m_glyphShapeBelow = shapeForAbove;
}

Location MongolWord::endingLocation() const {
    return m_location == Location::medi && m_next == kMvs ? Location::fina : m_location;
}

char16_t MongolWord::byShapeBelow(char16_t onStem, char16_t otherwise) const {
    return m_glyphShapeBelow == Shape::stem ? onStem : otherwise;
}

// Counts the glyphs of this conversion alone. Like the accessors below it needs m_output, which is
// null outside a walk.
std::size_t MongolWord::outputSize() const { return m_output->size() - m_cursor; }

char16_t MongolWord::lastGlyph() const { return outputSize() > 0 ? (*m_output)[m_cursor] : 0; }

// The glyph emitted before the last one: that of the letter below.
char16_t& MongolWord::glyphBelowLast() { return (*m_output)[m_cursor + 1]; }

// Reads the emitted glyph instead of m_next, so that a NA, MA or LA before a separator counts as
// final too. Ask before the current letter is put; afterwards lastGlyph is that letter's own.
bool MongolWord::lastGlyphIsFinalNasalOrLiquid() const {
    const char16_t glyph = lastGlyph();
    return glyph == kNaFina || glyph == kNaFinaFvs1 || glyph == kMaFina || glyph == kLaFina;
}

Gender MongolWord::computedGender(std::ptrdiff_t beforeIndex) {
    // A scan stays valid from its start down to the vowel it found. One from index 5 that found a
    // vowel at 2 answers for 5 to 2, and index 1 needs a new scan; if none was found, -1 answers
    // for all lower indices.
    const bool cached = beforeIndex <= m_genderScanFrom && m_genderVowelIndex <= beforeIndex;
    if (!cached) {
        m_genderScanFrom = beforeIndex;
        m_genderVowelIndex = lastGenderedVowelIndex(m_inputWord, beforeIndex);
    }
    return m_genderVowelIndex < 0 ? Gender::neuter : vowelGender(m_inputWord[m_genderVowelIndex]);
}

// Vowel rules store their gender as the walk moves up, so a value found here comes from below the
// current letter or from an earlier consonant rule. Vowels above are consulted when it is still
// neuter.
Gender MongolWord::storedOrComputedGender() {
    if (m_gender == Gender::neuter) m_gender = computedGender(m_index);
    return m_gender;
}

// Vowels. Conditions are tried in order; the first that holds wins.

void MongolWord::handleA() {
    m_gender = Gender::masculine;
    const bool bow = isBowConsonant(m_previous);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? kAIsolFvs1 : m_fvs == kFvs2 ? kAIsolFvs2 : kAIsol);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? kAInitFvs1 : kAInit);
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(kAMediFvs1, Shape::tooth);
        } else if (m_next == kMvs) {
            bow ? put(kAFinaAfterBow, Shape::tooth) : put(kAFina, Shape::stem);
        } else {
            // With FVS2 the A takes the open form it has after a bow consonant.
            put(bow || m_fvs == kFvs2 ? kAMediAfterBow : kAMedi, Shape::tooth);
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            put(kAFinaFvs1, Shape::stem);
        } else if (m_previous == kMvs) {
            put(kAIsolFvs2, Shape::stem);  // separated final A
        } else if (bow) {
            // The recorded shape matters as much as the glyph. For BA A this tooth makes the
            // initial BA choose kBaIsol, while in NA A the stem recorded with kAFina makes the
            // initial NA choose kNaIsol.
            put(kAFinaAfterBow, Shape::tooth);
        } else {
            put(kAFina, Shape::stem);
        }
        break;
    }
}

void MongolWord::handleE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? kEIsolFvs1 : kEIsol);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? kEInitFvs1 : kEInit);
        break;
    case Location::medi:
        if (m_next == kMvs) {
            isBowConsonant(m_previous) ? put(kEFinaAfterBowOrVelar, Shape::tooth) : put(kEFina, Shape::stem);
        } else {
            put(bowOrVelar ? kEMediAfterBowOrVelar : kEMedi, Shape::tooth);
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            put(kAFinaFvs1, Shape::stem);
        } else if (m_fvs == kFvs2) {
            // FVS2 is tested ahead of the separator, so a separated E with it takes the joined
            // final form kEFina.
            bowOrVelar ? put(kEFinaAfterBowOrVelar, Shape::tooth) : put(kEFina, Shape::stem);
        } else if (m_previous == kMvs) {
            put(kEIsolFvs1, Shape::stem);  // separated final E
        } else if (bowOrVelar) {
            put(kEFinaAfterBowOrVelar, Shape::tooth);
        } else {
            put(kEFina, Shape::stem);
        }
        break;
    }
}

void MongolWord::handleI() {
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? kIIsolFvs1 : kIIsol;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? kIInitFvs1 : kIInit;
        break;
    case Location::medi:
        // The selectors outrank the context: FVS3 forces the single tooth where
        // contextCallsForDoubleToothI would ask for two, and FVS2 does the reverse. Without one, a
        // separator or a bow or velar consonant settles the form before the vowels are looked at.
        if (m_fvs == kFvs1) {
            glyph = kIMediFvs1;
        } else if (m_fvs == kFvs2) {
            glyph = kIMediDoubleTooth;
        } else if (m_fvs == kFvs3) {
            glyph = kIMedi;
        } else if (m_next == kMvs) {
            glyph = kIFina;
        } else if (bowOrVelar) {
            glyph = kIMediAfterBowOrVelar;
        } else if (contextCallsForDoubleToothI()) {
            glyph = kIMediDoubleTooth;
        } else {
            glyph = kIMedi;
        }
        break;
    case Location::fina:
        glyph = bowOrVelar ? kIFinaAfterBowOrVelar : kIFina;
        break;
    }
    put(glyph, Shape::tooth);
}

// A medial I after a vowel is written with two teeth, except before another I
// and after an OE or UE of the first syllable, whose long tooth already parts
// the two vowels.
bool MongolWord::contextCallsForDoubleToothI() const {
    if (m_next == kI) return false;
    if (m_previous == kA || m_previous == kE || m_previous == kO || m_previous == kU) return true;
    if (m_previous == kOe || m_previous == kUe) {
        return !Mongol::needsLongToothU(m_inputWord, m_index - 1);
    }
    return false;
}

void MongolWord::handleO() {
    m_gender = Gender::masculine;
    const bool bow = isBowConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = kOIsol;
        break;
    case Location::init:
        glyph = kOInit;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = kOMediFvs1;
        } else if (m_next == kMvs) {
            glyph = bow ? kOFinaAfterBow : kOFina;
        } else {
            glyph = bow ? kOMediAfterBow : kOMedi;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = kOFinaFvs1;
        } else if (m_fvs == kFvs2) {
            glyph = kOFina;
        } else {
            glyph = bow ? kOFinaAfterBow : kOFina;
        }
        break;
    }
    // O, U, OE and UE meet the letter above with a stem in all their forms. Bow consonants
    // therefore test for a rounded vowel first, or they would take their on-stem form here.
    put(glyph, Shape::stem);
}

void MongolWord::handleU() {
    m_gender = Gender::masculine;
    const bool bow = isBowConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? kUFina : kUIsol;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? kUMediAfterBow : kUInit;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = kUMediFvs1;
        } else if (m_next == kMvs) {
            glyph = bow ? kUFinaAfterBow : kUFina;
        } else {
            glyph = bow ? kUMediAfterBow : kUMedi;
        }
        break;
    case Location::fina:
        // After a bow consonant FVS1 changes nothing; FVS2 is the selector that gives up the bow
        // form.
        if (m_fvs == kFvs1) {
            glyph = bow ? kUFinaAfterBow : kUFinaFvs1;
        } else if (m_fvs == kFvs2) {
            glyph = kUFina;
        } else {
            glyph = bow ? kUFinaAfterBow : kUFina;
        }
        break;
    }
    put(glyph, Shape::stem);
}

void MongolWord::handleOE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? kOeIsolFvs1 : kOeIsol;
        break;
    case Location::init:
        glyph = kOeInit;
        break;
    case Location::medi:
        // The order matters: selectors first, then the separator, then the syllable test. An OE
        // before a separator thus takes its final form even where needsLongToothU would hold. The
        // medial UE keeps the same order.
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? kOeMediLongToothAfterBowOrVelar : kOeMediLongTooth;
        } else if (m_fvs == kFvs2) {
            glyph = kOeMediFvs2;
        } else if (m_next == kMvs) {
            glyph = isBowConsonant(m_previous) ? kOeFinaAfterBowOrVelar : kOeFina;
        } else if (Mongol::needsLongToothU(m_inputWord, m_index)) {
            glyph = bowOrVelar ? kOeMediLongToothAfterBowOrVelar : kOeMediLongTooth;
        } else {
            glyph = bowOrVelar ? kOeMediAfterBowOrVelar : kOeMedi;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? kOeFinaFvs1AfterBowOrVelar : kOeFinaFvs1;
        } else if (m_fvs == kFvs2) {
            glyph = bowOrVelar ? kOeFinaAfterBowOrVelar : kOeFinaFvs2;
        } else {
            glyph = bowOrVelar ? kOeFinaAfterBowOrVelar : kOeFina;
        }
        break;
    }
    put(glyph, Shape::stem);
}

void MongolWord::handleUE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? kUeIsolFvs1 : m_fvs == kFvs2 ? kUeFina : kUeIsol;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? kUeMediAfterBowOrVelar : kUeInit;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? kUeMediLongToothAfterBowOrVelar : kUeMediLongTooth;
        } else if (m_fvs == kFvs2) {
            glyph = kUeMediFvs2;
        } else if (m_next == kMvs) {
            glyph = isBowConsonant(m_previous) ? kUeFinaAfterBowOrVelar : kUeFina;
        } else if (Mongol::needsLongToothU(m_inputWord, m_index)) {
            glyph = bowOrVelar ? kUeMediLongToothAfterBowOrVelar : kUeMediLongTooth;
        } else {
            glyph = bowOrVelar ? kUeMediAfterBowOrVelar : kUeMedi;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? kUeFinaFvs1AfterBowOrVelar : kUeFinaFvs1;
        } else if (m_fvs == kFvs2) {
            glyph = bowOrVelar ? kUeFinaAfterBowOrVelar : kUeFinaFvs2;
        } else {
            glyph = bowOrVelar ? kUeFinaAfterBowOrVelar : kUeFina;
        }
        break;
    }
    put(glyph, Shape::stem);
}

void MongolWord::handleEE() {
    m_gender = Gender::feminine;
    // The table is indexed by the number of the Location, so it depends on the enumerators running
    // isol, init, medi, fina.
    static constexpr char16_t kForms[] = {kEeIsol, kEeInit, kEeMedi, kEeFina};  // by Location
    put(kForms[int(endingLocation())], Shape::tooth);
}

// Marks.

void MongolWord::handleBirga() {
    switch (m_fvs) {
    case kFvs1: put(kBirgaFvs1Glyph); break;
    case kFvs2: put(kBirgaFvs2Glyph); break;
    case kFvs3: put(kBirgaFvs3Glyph); break;
    case kFvs4: put(kBirgaFvs4Glyph); break;
    default: put(kBirgaGlyph); break;
    }
}

void MongolWord::handleNirugu() {
    // At the start or end of a word no glyph is put, yet the stem is recorded in either case, so a
    // letter above a trailing nirugu is shaped as if it stood on a stem.
    if (m_location == Location::isol || m_location == Location::medi) put(kNiruguGlyph);
    m_glyphShapeBelow = Shape::stem;
}

}  // namespace sarnel
