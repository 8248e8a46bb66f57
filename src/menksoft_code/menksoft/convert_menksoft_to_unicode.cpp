#include "menksoft/convert_menksoft_to_unicode.h"

#include <cstddef>

#include "menksoft/menksoft_glyphs.h"
#include "menksoft/menksoft_word.h"
#include "menksoft/punctuation_glyphs.h"

using namespace Menksoft;

namespace {

void appendMenksoftWord(std::u16string& output, std::u16string_view word) {
    MenksoftWord(word).appendUnicodeTo(output);
}

}  // namespace

std::u16string convertMenksoftToUnicode(std::u16string_view text) {
    constexpr std::size_t kNoWord = std::u16string_view::npos;
    std::u16string output;
    // Decoded letters often take a selector or NIRUGU along.
    output.reserve(text.size() + text.size() / 2);
    std::size_t wordStart = kNoWord;  // the current word runs from here to the code unit before i
    std::size_t i = 0;
    auto endWord = [&] {
        if (wordStart != kNoWord) appendMenksoftWord(output, text.substr(wordStart, i - wordStart));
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
                wordStart = i;
            }
            continue;
        }
        endWord();
        if (u == kNarrowSpaceGlyph) {
            wordStart = i;  // a suffix follows, or the narrow space stands alone
        } else if (u == kSpaceGlyph) {
            output.push_back(u' ');
        } else if (isPunctuationGlyph(u)) {
            output.append(punctuationGlyphToUnicode(u));
        } else {
            output.push_back(u);
        }
    }
    endWord();
    return output;
}
