/*
 * Supplies the words whose shaping decides the glyphs of the Menksoft font, and the punctuation
 * pairs that are mapped directly. realWords joins the fixed tables, the hand-written list and a
 * sample of the generated corpus, while glyphCoverageWords combines letters and selectors
 * systematically. The order of the lists matters, because the survey in main.cpp settles ties in
 * favour of the form met first.
 */
#include "menksoft_words.h"

#include <fstream>
#include <string_view>
#include <unordered_set>

#include "corpus_generator.h"
#include "shared/gender.h"
#include "shared/mongolian_letters.h"
#include "unicode/fixed_words.h"
#include "unicode/punctuation_table.h"
#include "unit_text.h"

namespace sarnel {

namespace {

using std::u16string;
using std::u16string_view;

constexpr u16string_view kSelectors[] = {u"", u"\u180B", u"\u180C", u"\u180D", u"\u180F"};

// Host words for the suffixes: NOM (book) and GER (house).
constexpr u16string_view kMasculineHost = u"\u1828\u1823\u182E";
constexpr u16string_view kFeminineHost = u"\u182D\u1821\u1837";

// A code unit of a Mongolian segment, as the conversion cuts them: BIRGA,
// NIRUGU to FVS4, the letters with the Todo, Sibe and Manchu range, and the
// narrow no-break space.
bool isSegmentUnit(char16_t c) {
    // The narrow no-break space lies outside the Mongolian block, so it needs its own test;
    // without it a suffix would be cut from its host word.
    return c == letter::kBirga || (c >= letter::kNirugu && c <= letter::kFvs4) || (c >= letter::kA && c <= 0x18AA) ||
           c == letter::kNnbsp;
}

// Only A to CHI count, so a segment made solely of BIRGA, NIRUGU, selectors or letters beyond CHI
// is rejected.
bool holdsLetter(u16string_view word) {
    for (char16_t c : word) {
        if (c >= letter::kA && c <= letter::kChi) return true;
    }
    return false;
}

}  // namespace

std::vector<u16string> fixedTableWords() {
    std::vector<u16string> words;
    for (const FixedWord& entry : twoLetterFixedWords()) words.emplace_back(entry.unicode);
    for (const FixedWord& entry : doubleVowelFixedWords()) words.emplace_back(entry.unicode);
    for (const FixedWord& entry : suffixFixedWords()) {
        // The first unit of the table entry is dropped; the gender is judged on the rest, and a
        // narrow no-break space is put back after the host.
        const u16string_view suffix = entry.unicode.substr(1);
        const bool feminine = genderOf(suffix) == Gender::feminine;
        u16string word(feminine ? kFeminineHost : kMasculineHost);
        word += letter::kNnbsp;
        word += suffix;
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<u16string> listedWords() {
    // If the file cannot be opened, the loop reads nothing and the list is empty. Blank lines and
    // those starting with '#' are skipped; any other line is taken whole as one word.
    std::ifstream in(SARNEL_MONGOLIAN_WORDS_PATH);
    std::vector<u16string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        words.push_back(utf16Units(line));
    }
    return words;
}

std::vector<u16string> corpusWords(std::size_t count) {
    std::vector<u16string> words;
    std::unordered_set<u16string> seen;
    // The corpus doubles from 65,536 up to 67,108,864 until it holds enough distinct words. If
    // even the largest falls short, the result has fewer than `count`.
    for (std::size_t size = 1 << 16; words.size() < count && size <= (1u << 26); size *= 2) {
        // Each round scans a newly generated text from its start, so the words of the smaller one
        // are discarded first.
        words.clear();
        seen.clear();
        const u16string text = generateMongolianCorpus(size);
        for (std::size_t i = 0; i < text.size() && words.size() < count;) {
            if (!isSegmentUnit(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && isSegmentUnit(text[end])) ++end;
            // A run that touches the end of the text is not kept. Because that test comes before
            // the insertion into `seen`, a cut word is not recorded either.
            u16string word = text.substr(i, end - i);
            // The last word may be cut by the corpus size.
            if (end < text.size() && holdsLetter(word) && seen.insert(word).second) words.push_back(std::move(word));
            i = end;
        }
    }
    return words;
}

// Duplicates are removed only within the corpus part, so a word found in two sources appears twice
// and is counted twice by the survey. Fixed words come first, then listed ones, then the corpus,
// which is also their precedence on a tie.
std::vector<u16string> realWords() {
    constexpr std::size_t kCorpusWords = 3000;
    std::vector<u16string> words = fixedTableWords();
    for (u16string& word : listedWords()) words.push_back(std::move(word));
    for (u16string& word : corpusWords(kCorpusWords)) words.push_back(std::move(word));
    return words;
}

std::vector<u16string> glyphCoverageWords() {
    std::vector<char16_t> letters;
    for (char16_t c = letter::kA; c <= letter::kChi; ++c) letters.push_back(c);
    std::vector<u16string> words;
    // The parts are views, some of them onto the loop variables below; they are copied into a new
    // string at once, so nothing refers to a letter after its iteration.
    const auto add = [&words](std::initializer_list<u16string_view> parts) {
        u16string word;
        for (u16string_view part : parts) word += part;
        words.push_back(std::move(word));
    };
    // `x` is the letter under test and the only one followed by a selector; `other` and `next`
    // give its neighbours. The innermost loop adds three words per step, so the list grows with
    // the cube of the number of letters.
    for (char16_t x : letters) {
        const u16string_view letterX(&x, 1);
        for (u16string_view fvs : kSelectors) {
            add({letterX, fvs});
            for (u16string_view separated : {u"\u180E\u1820", u"\u180E\u1821"}) add({letterX, fvs, separated});
            for (char16_t other : letters) {
                const u16string_view letterO(&other, 1);
                add({letterX, fvs, letterO});
                add({letterO, letterX, fvs});
                for (u16string_view separated : {u"\u180E\u1820", u"\u180E\u1821"}) {
                    add({letterO, letterX, fvs, separated});
                }
                for (char16_t next : letters) {
                    const u16string_view letterN(&next, 1);
                    add({letterO, letterX, fvs, letterN});
                    // The leading A or E gives the same three letters once in a masculine and once
                    // in a feminine word.
                    add({u"\u1820", letterO, letterX, fvs, letterN});
                    add({u"\u1821", letterO, letterX, fvs, letterN});
                }
            }
        }
    }
    for (u16string_view fvs : kSelectors) add({u"\u1800", fvs});
    add({u"\u1820\u180A\u1820"});
    add({u"\u1821\u180A\u1828\u1821"});
    return words;
}

std::vector<std::pair<char16_t, char16_t>> punctuationImages() {
    std::vector<std::pair<char16_t, char16_t>> images;
    // The counter is wider than char16_t because a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const char16_t unit = char16_t(c);
        // A unit that maps to itself has no image and is left out. Several units may share one
        // Menksoft code; punctuationGlyphs in main.cpp then keeps the lowest, since the pairs come
        // in code order.
        if (punctuationToMenksoft(unit) != unit) images.emplace_back(unit, punctuationToMenksoft(unit));
    }
    return images;
}

}  // namespace sarnel
