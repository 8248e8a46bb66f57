#include "unicode/convert_unicode_to_menksoft.h"

#include <algorithm>

#include "shared/mongolian_letters.h"
#include "unicode/fixed_words.h"
#include "unicode/mongol_word.h"
#include "unicode/mvs_words.h"
#include "unicode/punctuation_table.h"

namespace sarnel {

namespace {

constexpr bool inRange(char16_t c, char16_t first, char16_t last) {
    return unsigned(c - first) <= unsigned(last - first);
}

constexpr bool isTodoSibeManchu(char16_t c) { return inRange(c, 0x1843, 0x18AA); }

// The letters and the Todo, Sibe and Manchu range are tested together first,
// as they make up most of a Mongolian text.
constexpr bool isSegmentCodeUnit(char16_t c) {
    return inRange(c, letter::kA, 0x18AA) || c == letter::kBirga ||
           inRange(c, letter::kNirugu, letter::kFvs4) || c == letter::kNnbsp;
}

// A maximal run of segment code units, with what the scan that found it saw.
struct Segment {
    std::u16string_view units;
    bool containsTodoSibeManchu = false;
    bool containsNarrowNoBreakSpace = false;
};

Segment scanSegment(std::u16string_view text, std::size_t begin) {
    Segment segment;
    std::size_t end = begin;
    for (; end < text.size() && isSegmentCodeUnit(text[end]); ++end) {
        segment.containsTodoSibeManchu |= isTodoSibeManchu(text[end]);
        segment.containsNarrowNoBreakSpace |= text[end] == letter::kNnbsp;
    }
    segment.units = text.substr(begin, end - begin);
    return segment;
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
void processMongolianSegment(const Segment& segment, std::u16string& out, std::u16string& scratch) {
    if (segment.containsTodoSibeManchu) {
        out.append(segment.units);
        return;
    }
    std::u16string_view units = segment.units;
    if (segment.containsNarrowNoBreakSpace) {
        scratch.assign(units);
        std::replace(scratch.begin(), scratch.end(), letter::kNnbsp, letter::kMvs);
        units = scratch;
    }
    detail::splitByMvsWords(units, [&out](std::u16string_view word) { appendWord(word, out); });
}

}  // namespace

std::u16string convertUnicodeToMenksoft(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::u16string scratch;
    std::size_t position = 0;
    while (position < text.size()) {
        if (isSegmentCodeUnit(text[position])) {
            const Segment segment = scanSegment(text, position);
            processMongolianSegment(segment, out, scratch);
            position += segment.units.size();
        } else {
            out.push_back(punctuationToMenksoft(text[position]));
            ++position;
        }
    }
    return out;
}

}  // namespace sarnel
