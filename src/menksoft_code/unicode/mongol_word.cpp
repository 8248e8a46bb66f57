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
        if (m_index == 0) put(kMenksoftNarrowSpace);  // a suffix after a narrow no-break space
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

void MongolWord::put(char16_t glyph) { (*m_output)[--m_cursor] = glyph; }

void MongolWord::put(char16_t glyph, Shape shapeForAbove) {
    put(glyph);
    m_glyphShapeBelow = shapeForAbove;
}

char16_t MongolWord::byShapeBelow(char16_t onStem, char16_t otherwise) const {
    return m_glyphShapeBelow == Shape::stem ? onStem : otherwise;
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
        put(m_fvs == kFvs1 ? 0xE265 : m_fvs == kFvs2 ? 0xE26A : 0xE264);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? 0xE267 : 0xE266);
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            put(0xE26E, Shape::tooth);
        } else if (m_next == kMvs) {
            bow ? put(0xE26B, Shape::tooth) : put(0xE268, Shape::stem);
        } else {
            put(bow ? 0xE26D : 0xE26C, Shape::tooth);
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            put(0xE269, Shape::stem);
        } else if (m_previous == kMvs) {
            put(0xE26A, Shape::stem);  // separated final A
        } else if (bow) {
            put(0xE26B, Shape::tooth);
        } else {
            put(0xE268, Shape::stem);
        }
        break;
    }
}

void MongolWord::handleE() {
    m_gender = Gender::feminine;
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    switch (m_location) {
    case Location::isol:
        put(m_fvs == kFvs1 ? 0xE274 : 0xE270);
        break;
    case Location::init:
        put(m_fvs == kFvs1 ? 0xE272 : 0xE271);
        break;
    case Location::medi:
        if (m_next == kMvs) {
            isBowConsonant(m_previous) ? put(0xE275, Shape::tooth) : put(0xE273, Shape::stem);
        } else {
            put(bowOrVelar ? 0xE277 : 0xE276, Shape::tooth);
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            put(0xE269, Shape::stem);
        } else if (m_fvs == kFvs2) {
            bowOrVelar ? put(0xE275, Shape::tooth) : put(0xE273, Shape::stem);
        } else if (m_previous == kMvs) {
            put(0xE274, Shape::stem);  // separated final E
        } else if (bowOrVelar) {
            put(0xE275, Shape::tooth);
        } else {
            put(0xE273, Shape::stem);
        }
        break;
    }
}

void MongolWord::handleI() {
    const bool bowOrVelar = isBowOrVelarConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? 0xE282 : 0xE279;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? 0xE280 : 0xE27A;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = 0xE27D;
        } else if (m_fvs == kFvs2) {
            glyph = 0xE281;
        } else if (m_fvs == kFvs3) {
            glyph = 0xE27E;
        } else if (m_next == kMvs) {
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
        glyph = 0xE283;
        break;
    case Location::init:
        glyph = 0xE284;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = 0xE288;
        } else if (m_next == kMvs) {
            glyph = bow ? 0xE287 : 0xE285;
        } else {
            glyph = bow ? 0xE28A : 0xE289;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = 0xE286;
        } else if (m_fvs == kFvs2) {
            glyph = 0xE285;
        } else {
            glyph = bow ? 0xE287 : 0xE285;
        }
        break;
    }
    put(glyph, Shape::stem);
}

void MongolWord::handleU() {
    m_gender = Gender::masculine;
    const bool bow = isBowConsonant(m_previous);
    char16_t glyph = 0;
    switch (m_location) {
    case Location::isol:
        glyph = m_fvs == kFvs1 ? 0xE28D : 0xE28B;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? 0xE292 : 0xE28C;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = 0xE290;
        } else if (m_next == kMvs) {
            glyph = bow ? 0xE28F : 0xE28D;
        } else {
            glyph = bow ? 0xE292 : 0xE291;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = bow ? 0xE28F : 0xE28E;
        } else if (m_fvs == kFvs2) {
            glyph = 0xE28D;
        } else {
            glyph = bow ? 0xE28F : 0xE28D;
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
        glyph = m_fvs == kFvs1 ? 0xE294 : 0xE293;
        break;
    case Location::init:
        glyph = 0xE295;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? 0xE29D : 0xE29C;
        } else if (m_fvs == kFvs2) {
            glyph = 0xE29B;
        } else if (m_next == kMvs) {
            glyph = isBowConsonant(m_previous) ? 0xE29A : 0xE296;
        } else if (Mongol::needsLongToothU(m_inputWord, m_index)) {
            glyph = bowOrVelar ? 0xE29D : 0xE29C;
        } else {
            glyph = bowOrVelar ? 0xE29F : 0xE29E;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? 0xE298 : 0xE297;
        } else if (m_fvs == kFvs2) {
            glyph = bowOrVelar ? 0xE29A : 0xE299;
        } else {
            glyph = bowOrVelar ? 0xE29A : 0xE296;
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
        glyph = m_fvs == kFvs1 ? 0xE2A1 : m_fvs == kFvs2 ? 0xE2A3 : 0xE2A0;
        break;
    case Location::init:
        glyph = m_fvs == kFvs1 ? 0xE2AC : 0xE2A2;
        break;
    case Location::medi:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? 0xE2AA : 0xE2A9;
        } else if (m_fvs == kFvs2) {
            glyph = 0xE2A8;
        } else if (m_next == kMvs) {
            glyph = isBowConsonant(m_previous) ? 0xE2A7 : 0xE2A3;
        } else if (Mongol::needsLongToothU(m_inputWord, m_index)) {
            glyph = bowOrVelar ? 0xE2AA : 0xE2A9;
        } else {
            glyph = bowOrVelar ? 0xE2AC : 0xE2AB;
        }
        break;
    case Location::fina:
        if (m_fvs == kFvs1) {
            glyph = bowOrVelar ? 0xE2A5 : 0xE2A4;
        } else if (m_fvs == kFvs2) {
            glyph = bowOrVelar ? 0xE2A7 : 0xE2A6;
        } else {
            glyph = bowOrVelar ? 0xE2A7 : 0xE2A3;
        }
        break;
    }
    put(glyph, Shape::stem);
}

void MongolWord::handleEE() {
    m_gender = Gender::feminine;
    static constexpr char16_t kForms[] = {0xE2AD, 0xE2AE, 0xE2B0, 0xE2AF};  // by Location
    put(kForms[int(m_location)], Shape::tooth);
}

// Marks.

void MongolWord::handleBirga() {
    switch (m_fvs) {
    case kFvs1: put(0xE23F); break;
    case kFvs2: put(0xE240); break;
    case kFvs3: put(0xE241); break;
    case kFvs4: put(0xE242); break;
    default: put(0xE234); break;
    }
}

void MongolWord::handleNirugu() {
    if (m_location == Location::isol || m_location == Location::medi) put(0xE23E);
    m_glyphShapeBelow = Shape::stem;
}
