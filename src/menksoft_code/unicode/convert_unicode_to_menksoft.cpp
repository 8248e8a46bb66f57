#include "unicode/convert_unicode_to_menksoft.h"

#include <algorithm>

#include "shared/mongolian_letters.h"
#include "unicode/fixed_words.h"
#include "unicode/mongol_word.h"
#include "unicode/mvs_words.h"
#include "unicode/punctuation_table.h"

namespace {

// BIRGA, NIRUGU through FVS4, and the letters A through CHI.
constexpr bool isMongolianWordCharacter(char16_t c) {
    return c == letter::BIRGA || (c >= letter::NIRUGU && c <= letter::FVS4) ||
           (c >= letter::A && c <= letter::CHI);
}

constexpr bool isTodoSibeManchu(char16_t c) { return c >= 0x1843 && c <= 0x18AA; }

constexpr bool isSegmentCodeUnit(char16_t c) {
    return isMongolianWordCharacter(c) || isTodoSibeManchu(c) || c == letter::NNBSP;
}

bool containsTodoSibeManchu(std::u16string_view units) {
    return std::any_of(units.begin(), units.end(), isTodoSibeManchu);
}

void appendWord(std::u16string_view word, std::u16string& out) {
    if (const auto fixed = checkFixedSequenceUniToMenk(word)) {
        out.append(*fixed);
    } else {
        MongolWord(word).appendMenksoftCode(out);
    }
}

// Converts one Mongolian segment. Segments holding Todo, Sibe or Manchu letters
// are copied as they are. Elsewhere a narrow no-break space is read as a vowel
// separator, so the suffix after it becomes a word of its own. `scratch` is
// reused between segments to avoid an allocation per word.
void processMongolianSegment(std::u16string_view segment, std::u16string& out,
                             std::u16string& scratch) {
    if (containsTodoSibeManchu(segment)) {
        out.append(segment);
        return;
    }
    if (segment.find(letter::NNBSP) != std::u16string_view::npos) {
        scratch.assign(segment);
        std::replace(scratch.begin(), scratch.end(), letter::NNBSP, letter::MVS);
        segment = scratch;
    }
    detail::splitByMvsWords(segment, [&out](std::u16string_view word) { appendWord(word, out); });
}

}  // namespace

std::u16string convertUnicodeToMenksoft(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::u16string scratch;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!isSegmentCodeUnit(text[position])) {
            out.push_back(punctuationToMenksoft(text[position]));
            ++position;
            continue;
        }
        std::size_t end = position + 1;
        while (end < text.size() && isSegmentCodeUnit(text[end])) ++end;
        processMongolianSegment(text.substr(position, end - position), out, scratch);
        position = end;
    }
    return out;
}
