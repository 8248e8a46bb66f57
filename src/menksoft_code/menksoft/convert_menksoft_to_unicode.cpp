#include "menksoft/convert_menksoft_to_unicode.h"

#include <cstddef>

#include "menksoft/menksoft_glyphs.h"
#include "menksoft/menksoft_word.h"
#include "menksoft/punctuation_glyphs.h"

namespace sarnel {

using namespace Menksoft;

namespace {

// Converts `text`; when recording, also tells `sources` where each unit of
// the result came from. The plain conversion makes no test for it.
template <bool kRecording>
std::u16string convert(std::u16string_view text, std::vector<MenksoftSource>* sources) {
    constexpr std::size_t kNoWord = std::u16string_view::npos;
    std::u16string output;
    // Decoded letters often take a selector or NIRUGU along.
    output.reserve(text.size() + text.size() / 2);
    if constexpr (kRecording) {
        sources->clear();
        sources->reserve(output.capacity());
    }
    // The units appended since the last call come from text[start, end).
    const auto record = [&](std::size_t start, std::size_t end) {
        if constexpr (kRecording) sources->resize(output.size(), {std::uint32_t(start), std::uint32_t(end)});
    };
    std::size_t wordStart = kNoWord;  // the current word runs from here to the code unit before i
    std::size_t i = 0;
    auto endWord = [&] {
        if (wordStart != kNoWord) {
            MenksoftWord(text.substr(wordStart, i - wordStart)).appendUnicodeTo(output, sources, wordStart);
        }
        wordStart = kNoWord;
    };
    for (; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isLetterGlyph(u)) {
            if (wordStart == kNoWord) {
                wordStart = i;
            } else if (isWordEndingGlyph(text[i - 1]) && isInitialIsolateGlyph(u)) {
                // One word ended and the next began without a space between them.
                endWord();
                output.push_back(u' ');
                record(i, i);
                wordStart = i;
            }
            continue;
        }
        endWord();
        if (u == kNarrowSpaceGlyph) {
            wordStart = i;  // a suffix follows, or the narrow space stands alone
            continue;
        }
        if (u == kSpaceGlyph) {
            output.push_back(u' ');
        } else if (isPunctuationGlyph(u)) {
            output.append(punctuationGlyphToUnicode(u));
        } else {
            output.push_back(u);
        }
        record(i, i + 1);
    }
    endWord();
    return output;
}

}  // namespace

std::u16string convertMenksoftToUnicode(std::u16string_view text) { return convert<false>(text, nullptr); }

std::u16string convertMenksoftToUnicodeWithSources(std::u16string_view text, std::vector<MenksoftSource>& sources) {
    return convert<true>(text, &sources);
}

}  // namespace sarnel
