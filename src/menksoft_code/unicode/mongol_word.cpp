#include "unicode/mongol_word.h"

#include <algorithm>

#include "shared/mongol.h"
#include "shared/mongolian_letters.h"

using namespace letter;

namespace {

constexpr char16_t kMenksoftNarrowSpace = 0xE263;

}  // namespace

MongolWord::MongolWord(std::u16string_view word)
    : m_length(std::ptrdiff_t(word.size())), m_inputWord(word) {
    prepareLocationInfo();
}

void MongolWord::prepareLocationInfo() {
    const auto isLetter = [](char16_t c) { return !isSelectorOrSeparator(c); };
    const auto first = std::find_if(m_inputWord.begin(), m_inputWord.end(), isLetter);
    if (first == m_inputWord.end()) return;
    m_firstLetterIndex = first - m_inputWord.begin();
    m_lastLetterIndex = m_inputWord.rend() - std::find_if(m_inputWord.rbegin(), m_inputWord.rend(), isLetter) - 1;
}

std::u16string MongolWord::convertToMenksoftCode() {
    std::u16string out;
    appendMenksoftCode(out);
    return out;
}

void MongolWord::appendMenksoftCode(std::u16string& out) {
    if (m_firstLetterIndex < 0 || m_lastLetterIndex < 0) return;
    m_output = &out;
    m_outputStart = out.size();
    out.resize(m_outputStart + std::size_t(m_length));
    m_cursor = out.size();
    m_next = 0;
    for (std::ptrdiff_t i = m_length - 1; i >= 0; --i) {
        const char16_t c = m_inputWord[i];
        if (isFreeVariationSelector(c)) {
            m_fvs = c;
            continue;
        }
        m_index = i;
        if (m_firstLetterIndex == m_lastLetterIndex) {
            m_location = Location::isol;
        } else if (i <= m_firstLetterIndex) {
            m_location = Location::init;
        } else if (i >= m_lastLetterIndex) {
            m_location = Location::fina;
        } else {
            m_location = Location::medi;
        }
        m_previous = previousCodeUnit(i);
        convertCodeUnit(c);
        m_fvs = 0;
        m_next = c;
    }
    out.erase(m_outputStart, m_cursor - m_outputStart);
    m_output = nullptr;
}

void MongolWord::convertCodeUnit(char16_t c) {
    switch (c) {
    case A: handleA(); break;
    case E: handleE(); break;
    case I: handleI(); break;
    case O: handleO(); break;
    case U: handleU(); break;
    case OE: handleOE(); break;
    case UE: handleUE(); break;
    case EE: handleEE(); break;
    case NA: handleNA(); break;
    case ANG: handleANG(); break;
    case BA: handleBA(); break;
    case PA: handlePA(); break;
    case QA: handleQA(); break;
    case GA: handleGA(); break;
    case MA: handleMA(); break;
    case LA: handleLA(); break;
    case SA: handleSA(); break;
    case SHA: handleSHA(); break;
    case TA: handleTA(); break;
    case DA: handleDA(); break;
    case CHA: handleCHA(); break;
    case JA: handleJA(); break;
    case YA: handleYA(); break;
    case RA: handleRA(); break;
    case WA: handleWA(); break;
    case FA: handleFA(); break;
    case KA: handleKA(); break;
    case KHA: handleKHA(); break;
    case TSA: handleTSA(); break;
    case ZA: handleZA(); break;
    case HAA: handleHAA(); break;
    case ZRA: handleZRA(); break;
    case LHA: handleLHA(); break;
    case ZHI: handleZHI(); break;
    case CHI: handleCHI(); break;
    case MVS:
        if (m_index == 0) put(kMenksoftNarrowSpace);  // a suffix after a narrow no-break space
        break;
    case NIRUGU: handleNirugu(); break;
    case BIRGA: handleBirga(); break;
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

void MongolWord::put(char16_t glyph) { (*m_output)[--m_cursor] = glyph; }

void MongolWord::put(char16_t glyph, Shape shapeForAbove) {
    put(glyph);
    m_glyphShapeBelow = shapeForAbove;
}

char16_t MongolWord::byShapeBelow(char16_t onStem, char16_t otherwise) const {
    return m_glyphShapeBelow == Shape::STEM ? onStem : otherwise;
}

std::size_t MongolWord::outputSize() const { return m_output->size() - m_cursor; }

char16_t MongolWord::lastGlyph() const { return outputSize() > 0 ? (*m_output)[m_cursor] : 0; }

// The glyph emitted before the last one: that of the letter below.
char16_t& MongolWord::glyphBelowLast() { return (*m_output)[m_cursor + 1]; }

bool MongolWord::lastGlyphIsFinalNasalOrLiquid() const {
    const char16_t glyph = lastGlyph();
    return glyph == 0xE2B5 || glyph == 0xE2B6 || glyph == 0xE2F3 || glyph == 0xE2F9;
}

Gender MongolWord::computedGender(std::ptrdiff_t beforeIndex) {
    const bool cached = beforeIndex <= m_genderScanFrom && m_genderVowelIndex <= beforeIndex;
    if (!cached) {
        m_genderScanFrom = beforeIndex;
        m_genderVowelIndex = lastGenderedVowelIndex(m_inputWord, beforeIndex);
    }
    return m_genderVowelIndex < 0 ? Gender::neuter : vowelGender(m_inputWord[m_genderVowelIndex]);
}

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
        put(m_fvs == FVS1 ? 0xE265 : m_fvs == FVS2 ? 0xE26A : 0xE264);
        break;
    case Location::init:
        put(m_fvs == FVS1 ? 0xE267 : 0xE266);
        break;
    case Location::medi:
        if (m_fvs == FVS1) {
            put(0xE26E, Shape::TOOTH);
        } else if (m_next == MVS) {
            bow ? put(0xE26B, Shape::TOOTH) : put(0xE268, Shape::STEM);
        } else {
            put(bow ? 0xE26D : 0xE26C, Shape::TOOTH);
        }
        break;
    case Location::fina:
        if (m_fvs == FVS1) {
            put(0xE269, Shape::STEM);
        } else if (m_previous == MVS) {
            put(0xE26A, Shape::STEM);  // separated final A
        } else if (bow) {
            put(0xE26B, Shape::TOOTH);
        } else {
            put(0xE268, Shape::STEM);
        }
        break;
    }
}

void MongolWord::handleE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == FVS1 ? 0xE274 : 0xE270);
        break;
    case Location::init:
        put(m_fvs == FVS1 ? 0xE272 : 0xE271);
        break;
    case Location::medi:
        if (m_next == MVS) {
            isBowConsonant(m_previous) ? put(0xE275, Shape::TOOTH) : put(0xE273, Shape::STEM);
        } else {
            put(bowOrVelar ? 0xE277 : 0xE276, Shape::TOOTH);
        }
        break;
    case Location::fina:
        if (m_fvs == FVS1) {
            put(0xE269, Shape::STEM);
        } else if (m_fvs == FVS2) {
            bowOrVelar ? put(0xE275, Shape::TOOTH) : put(0xE273, Shape::STEM);
        } else if (m_previous == MVS) {
            put(0xE274, Shape::STEM);  // separated final E
        } else if (bowOrVelar) {
            put(0xE275, Shape::TOOTH);
        } else {
            put(0xE273, Shape::STEM);
        }
        break;
    }
}

void MongolWord::handleI() {
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == FVS1 ? 0xE282 : 0xE279;
        break;
    case Location::init:
        glyph = m_fvs == FVS1 ? 0xE280 : 0xE27A;
        break;
    case Location::medi:
        if (m_fvs == FVS1) {
            glyph = 0xE27D;
        } else if (m_fvs == FVS2) {
            glyph = 0xE281;
        } else if (m_fvs == FVS3) {
            glyph = 0xE27E;
        } else if (m_next == MVS) {
            glyph = 0xE27B;
        } else if (bowOrVelar) {
            glyph = 0xE27F;
        } else if (contextCallsForDoubleToothI()) {
            glyph = 0xE281;
        } else {
            glyph = 0xE27E;
        }
        break;
    case Location::fina:
        glyph = bowOrVelar ? 0xE27C : 0xE27B;
        break;
    }
    put(glyph, Shape::TOOTH);
}

// A medial I after a vowel is written with two teeth, except before another I
// and after an OE or UE of the first syllable, whose long tooth already parts
// the two vowels.
bool MongolWord::contextCallsForDoubleToothI() const {
    if (m_next == I) return false;
    if (m_previous == A || m_previous == E || m_previous == O || m_previous == U) return true;
    if (m_previous == OE || m_previous == UE) {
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
        glyph = 0xE283;
        break;
    case Location::init:
        glyph = 0xE284;
        break;
    case Location::medi:
        if (m_fvs == FVS1) {
            glyph = 0xE288;
        } else if (m_next == MVS) {
            glyph = bow ? 0xE287 : 0xE285;
        } else {
            glyph = bow ? 0xE28A : 0xE289;
        }
        break;
    case Location::fina:
        if (m_fvs == FVS1) {
            glyph = 0xE286;
        } else if (m_fvs == FVS2) {
            glyph = 0xE285;
        } else {
            glyph = bow ? 0xE287 : 0xE285;
        }
        break;
    }
    put(glyph, Shape::STEM);
}

void MongolWord::handleU() {
    m_gender = Gender::masculine;
    const bool bow = isBowConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == FVS1 ? 0xE28D : 0xE28B;
        break;
    case Location::init:
        glyph = m_fvs == FVS1 ? 0xE292 : 0xE28C;
        break;
    case Location::medi:
        if (m_fvs == FVS1) {
            glyph = 0xE290;
        } else if (m_next == MVS) {
            glyph = bow ? 0xE28F : 0xE28D;
        } else {
            glyph = bow ? 0xE292 : 0xE291;
        }
        break;
    case Location::fina:
        if (m_fvs == FVS1) {
            glyph = bow ? 0xE28F : 0xE28E;
        } else if (m_fvs == FVS2) {
            glyph = 0xE28D;
        } else {
            glyph = bow ? 0xE28F : 0xE28D;
        }
        break;
    }
    put(glyph, Shape::STEM);
}

void MongolWord::handleOE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == FVS1 ? 0xE294 : 0xE293;
        break;
    case Location::init:
        glyph = 0xE295;
        break;
    case Location::medi:
        if (m_fvs == FVS1) {
            glyph = bowOrVelar ? 0xE29D : 0xE29C;
        } else if (m_fvs == FVS2) {
            glyph = 0xE29B;
        } else if (m_next == MVS) {
            glyph = isBowConsonant(m_previous) ? 0xE29A : 0xE296;
        } else if (Mongol::needsLongToothU(m_inputWord, m_index)) {
            glyph = bowOrVelar ? 0xE29D : 0xE29C;
        } else {
            glyph = bowOrVelar ? 0xE29F : 0xE29E;
        }
        break;
    case Location::fina:
        if (m_fvs == FVS1) {
            glyph = bowOrVelar ? 0xE298 : 0xE297;
        } else if (m_fvs == FVS2) {
            glyph = bowOrVelar ? 0xE29A : 0xE299;
        } else {
            glyph = bowOrVelar ? 0xE29A : 0xE296;
        }
        break;
    }
    put(glyph, Shape::STEM);
}

void MongolWord::handleUE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == FVS1 ? 0xE2A1 : m_fvs == FVS2 ? 0xE2A3 : 0xE2A0;
        break;
    case Location::init:
        glyph = m_fvs == FVS1 ? 0xE2AC : 0xE2A2;
        break;
    case Location::medi:
        if (m_fvs == FVS1) {
            glyph = bowOrVelar ? 0xE2AA : 0xE2A9;
        } else if (m_fvs == FVS2) {
            glyph = 0xE2A8;
        } else if (m_next == MVS) {
            glyph = isBowConsonant(m_previous) ? 0xE2A7 : 0xE2A3;
        } else if (Mongol::needsLongToothU(m_inputWord, m_index)) {
            glyph = bowOrVelar ? 0xE2AA : 0xE2A9;
        } else {
            glyph = bowOrVelar ? 0xE2AC : 0xE2AB;
        }
        break;
    case Location::fina:
        if (m_fvs == FVS1) {
            glyph = bowOrVelar ? 0xE2A5 : 0xE2A4;
        } else if (m_fvs == FVS2) {
            glyph = bowOrVelar ? 0xE2A7 : 0xE2A6;
        } else {
            glyph = bowOrVelar ? 0xE2A7 : 0xE2A3;
        }
        break;
    }
    put(glyph, Shape::STEM);
}

void MongolWord::handleEE() {
    m_gender = Gender::feminine;
    static constexpr char16_t kForms[] = {0xE2AD, 0xE2AE, 0xE2B0, 0xE2AF};  // by Location
    put(kForms[int(m_location)], Shape::TOOTH);
}

// Marks.

void MongolWord::handleBirga() {
    switch (m_fvs) {
    case FVS1: put(0xE23F); break;
    case FVS2: put(0xE240); break;
    case FVS3: put(0xE241); break;
    case FVS4: put(0xE242); break;
    default: put(0xE234); break;
    }
}

void MongolWord::handleNirugu() {
    if (m_location == Location::isol || m_location == Location::medi) put(0xE23E);
    m_glyphShapeBelow = Shape::STEM;
}
