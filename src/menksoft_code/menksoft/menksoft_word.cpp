#include "menksoft/menksoft_word.h"

#include <algorithm>

#include "menksoft/fixed_words_inverse.h"
#include "menksoft/menksoft_glyphs.h"
#include "menksoft/punctuation_glyphs.h"
#include "shared/gender.h"
#include "shared/mongol.h"
#include "shared/mongolian_letters.h"

namespace sarnel {

using namespace Menksoft;

namespace {

// The glyphs of a tooth-shaped I or of YA that, after a vowel, continue a
// double tooth.
constexpr bool continuesDoubleTooth(char16_t u) { return u == 0xE27E || u == 0xE27F || u == 0xE280 || u == 0xE321; }

}  // namespace

MenksoftWord::MenksoftWord(std::u16string_view inputWord) : m_inputWord(inputWord) {}

std::u16string MenksoftWord::convertToUnicode() {
    std::u16string output;
    appendUnicodeTo(output);
    return output;
}

void MenksoftWord::appendUnicodeTo(std::u16string& output, std::vector<MenksoftSource>* sources,
                                  std::size_t wordOffset) {
    if (m_inputWord.empty()) return;
    // The units appended since the last call come from the word's glyphs [start, end).
    const auto record = [&](std::size_t start, std::size_t end) {
        if (!sources) return;
        sources->resize(output.size(), {std::uint32_t(wordOffset + start), std::uint32_t(wordOffset + end)});
    };
    if (isSeparatedFinalVowel()) {
        output.push_back(letter::kMvs);
        record(0, 1);
        output.push_back(m_inputWord[1] == 0xE274 ? letter::kE : letter::kA);
        record(1, 2);
        return;
    }
    if (const auto fixed = checkFixedSequenceMenkToUni(m_inputWord)) {
        // The suffix table writes every suffix after the vowel separator;
        // in the text it followed a narrow no-break space.
        if (fixed->front() == letter::kMvs) {
            output.push_back(letter::kNnbsp);
            output.append(fixed->substr(1));
        } else {
            output.append(*fixed);
        }
        if (sources && fixed->size() == m_inputWord.size()) {
            // A letter for each glyph, in order.
            for (std::size_t i = 0; i < m_inputWord.size(); ++i) {
                sources->push_back({std::uint32_t(wordOffset + i), std::uint32_t(wordOffset + i + 1)});
            }
        }
        record(0, m_inputWord.size());
        return;
    }
    m_output = &output;
    m_outputStart = output.size();
    const std::size_t last = m_inputWord.size() - 1;
    // A glyph that gives nothing goes with the next glyph that gives something.
    std::size_t sourceStart = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const char16_t previous = i > 0 ? m_inputWord[i - 1] : 0;
        const char16_t next = i < last ? m_inputWord[i + 1] : 0;
        updateLocation(previous, next);
        const std::size_t before = output.size();
        convertGlyph(m_inputWord[i], previous, next);
        if (sources && output.size() > before) {
            record(sourceStart, i + 1);
            sourceStart = i + 1;
        }
    }
    // A last glyph that gave nothing goes with the one before it.
    if (sources && sourceStart <= last && output.size() > m_outputStart) {
        sources->back().end = std::uint32_t(wordOffset + last + 1);
    }
    m_output = nullptr;
}

void MenksoftWord::updateLocation(char16_t previous, char16_t next) {
    // A narrow space or punctuation glyph does not join. In U+E263 U+E264 U+E2B1 the middle glyph
    // is therefore `init` and the last one `fina`.
    const bool joinsAbove = isLetterGlyph(previous);
    const bool joinsBelow = isLetterGlyph(next);
    if (joinsAbove) {
        m_location = joinsBelow ? Location::medi : Location::fina;
    } else {
        m_location = joinsBelow ? Location::init : Location::isol;
    }
}

void MenksoftWord::convertGlyph(char16_t glyph, char16_t previous, char16_t next) {
    if (isLetterGlyph(glyph)) {
        handleLetter(glyph, previous, next);
    } else if (glyph == kNarrowSpaceGlyph) {
        // Before a suffix it is the narrow no-break space; alone, a space.
        append(isLetterGlyph(next) ? letter::kNnbsp : u' ');
    } else if (glyph == kSpaceGlyph) {
        append(u' ');
    } else if (isPunctuationGlyph(glyph)) {
        m_output->append(punctuationGlyphToUnicode(glyph));
    } else {
        append(glyph);
    }
}

void MenksoftWord::handleLetter(char16_t glyph, char16_t previous, char16_t next) {
    const GlyphDecoding& decoding = glyphDecoding(glyph);
    const GlyphForm& form = decoding.at(m_location);
    if (form.rule == ContextRule::none) {
        for (std::size_t i = 0; i < form.length; ++i) append(form.units[i]);
    } else {
        applyContextRule(form.rule, glyph, decoding.letter, previous, next);
    }
}

void MenksoftWord::applyContextRule(ContextRule rule, char16_t glyph, char16_t letter, char16_t previous,
                                    char16_t next) {
    using namespace letter;
    switch (rule) {
    case ContextRule::none:
        break;
    case ContextRule::medialToothIOrYa:
        // After a vowel, an I tooth followed by another tooth glyph gives
        // nothing: the two teeth are one letter, written by the glyph that
        // follows. A YA is a letter of its own and is always written.
        if (letter == kI && isVowelGlyph(previous) && continuesDoubleTooth(next)) break;
        append(letter);
        if (letter == kYa) {
            append(kFvs1);
        } else if (isAGlyph(previous) && isMaGlyph(next)) {
            append(kFvs3);
        }
        break;
    case ContextRule::medialDottedNa:
        append(kNa);
        if (isConsonantGlyph(next)) append(kFvs1);
        break;
    case ContextRule::medialUndottedNa:
        append(kNa);
        if (isVowelGlyph(previous) && isVowelGlyph(next)) append(kFvs2);
        break;
    case ContextRule::medialDaBeforeConsonant:
        append(kDa);
        if (isConsonantGlyph(next)) append(kFvs1);
        break;
    case ContextRule::medialDaBeforeVowel:
        append(kDa);
        if (isVowelGlyph(next)) append(kFvs1);
        break;
    case ContextRule::medialQaOrGa:
        append(isConsonantGlyph(next) ? kGa : kQa);
        break;
    case ContextRule::medialQaOrMasculineGa:
        if (isConsonantGlyph(next) && inputWordContainsMasculineVowel()) {
            append(kGa);
            append(kFvs2);
        } else {
            append(kQa);
            // Before A, O or U only FVS2 gives this form.
            if (isMasculineVowelGlyph(next)) append(kFvs2);
        }
        break;
    case ContextRule::medialUndottedGa:
        // The undotted GA stands before a vowel only with FVS1.
        append(kGa);
        if (isVowelGlyph(next)) append(kFvs1);
        break;
    case ContextRule::finalGa: {
        append(kGa);
        const bool masculine = genderOf(outputSoFar()) == Gender::masculine;
        if (glyph == 0xE2E7 && !masculine) append(kFvs1);
        if (glyph == 0xE2E8 && masculine) append(kFvs2);
        break;
    }
    case ContextRule::medialGa:
        append(kGa);
        if (isNotFeminineOrI(next) && inputWordContainsMasculineVowel() &&
            (isVowelGlyph(previous) || isVowelGlyph(next))) {
            append(kFvs2);
        }
        break;
    case ContextRule::medialNonInitialSyllableVowel: {
        // Outside the first syllable the vowel keeps the form of this glyph only
        // with the selector.
        append(letter);
        const std::u16string_view output = outputSoFar();
        if (!Mongol::needsLongToothU(output, std::ptrdiff_t(output.size()) - 1)) append(kFvs1);
        break;
    }
    case ContextRule::finalAOrEWithFvs1:
        // One glyph draws the final A and the final E with FVS1; the vowels
        // before it tell which.
        append(genderOf(outputSoFar()) == Gender::feminine ? kE : kA);
        append(kFvs1);
        break;
    case ContextRule::medialAWithFvs2:
        // After a bow consonant this is the plain medial A; elsewhere the A
        // with FVS2.
        append(kA);
        if (!isBowConsonantGlyph(previous)) append(kFvs2);
        break;
    case ContextRule::finalRoundedVowel:
        // The last vowel of a two-glyph word takes that short word's own final form.
        append(letter);
        if (m_inputWord.size() == 2) append(letter == kO || letter == kU ? kFvs2 : kFvs3);
        break;
    }
}

// The narrow space glyph followed by the lone tail of a final A or E: the
// vowel separator and its vowel, not a suffix.
bool MenksoftWord::isSeparatedFinalVowel() const {
    return m_inputWord.size() == 2 && m_inputWord[0] == kNarrowSpaceGlyph &&
           isSeparatedFinalVowelGlyph(m_inputWord[1]);
}

bool MenksoftWord::inputWordContainsMasculineVowel() {
    if (!m_containsMasculineVowel) {
        // Scans the whole input, including glyphs after the current one, and keeps the answer for
        // later calls.
        m_containsMasculineVowel = std::any_of(m_inputWord.begin(), m_inputWord.end(), isMasculineVowelGlyph);
    }
    return *m_containsMasculineVowel;
}

std::u16string_view MenksoftWord::outputSoFar() const {
    // The view is valid only until the next append, which may reallocate the string.
    return std::u16string_view(*m_output).substr(m_outputStart);
}

}  // namespace sarnel
