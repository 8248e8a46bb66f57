// Writes the glyph mapping of the MenksoftHara font, for
// scripts/make-menksoft-font to build resources/fonts/MenksoftHara.otf from.
//
// Usage: sarnel-fontgen MAPPING.json REPORT.txt
//
// Each Menksoft code point gets the glyphs that Noto Sans Mongolian draws for
// its letter in real words: the words are shaped with HarfBuzz, converted with
// the project's conversion, and every Menksoft code unit takes the glyphs of
// the cluster that holds its letter, with HarfBuzz's advances and offsets.
// Where the font draws several letters with one ligature, their code units
// together get the ligature (a substitution in the Menksoft font).
//
// Choosing among the forms one code point meets in different words: the form
// met in the most distinct real words (the fixed-word tables, the listed
// words of fontgen/mongolian_words.txt, each counted five times, and the
// corpus) wins, the one met first on a tie; code points and ligatures that no real
// word brings out are chosen the same way among the made words. A ligature is
// kept where its letters are drawn joined in more words than apart. A code
// point met only inside ligatures takes, for standing alone, the glyphs of its
// own decoding (NIRUGU drawn as a zero-width joiner). Punctuation takes the
// glyph of its Unicode mark, from Noto Sans CJK SC where Noto Sans Mongolian
// has none. The report lists every code point that met more than one form.

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "glyph_pieces.h"
#include "harfbuzz_font.h"
#include "menksoft/convert_menksoft_to_unicode.h"
#include "menksoft_words.h"
#include "unit_text.h"

namespace sarnel {

namespace {

// One way the Unicode font drew a Menksoft key, and in how many words.
struct Form {
    GlyphPiece piece;
    int words = 0;
    std::u16string example;
};

// The forms a key (one code unit, or the units of a ligature) met, in the
// order first met.
struct KeyForms {
    std::vector<Form> forms;
    int splitWords = 0;  // words in which a ligature's units stood in separate pieces

    int joinedWords() const {
        int sum = 0;
        for (const Form& form : forms) sum += form.words;
        return sum;
    }
    const Form& chosen() const {
        const Form* best = &forms.front();
        for (const Form& form : forms) {
            if (form.words > best->words) best = &form;
        }
        return *best;
    }
};

// What the words of one list showed.
struct Survey {
    std::map<std::u16string, KeyForms> keys;
    std::vector<std::u16string> unmatched;
};

// Records the pieces of one word; a key counts once per word and form, a
// listed word `weight` times.
void observe(const WordPieces& word, std::u16string_view unicode, int weight, Survey& survey) {
    std::set<std::pair<std::u16string, std::vector<PlacedGlyph>>> counted;
    for (const GlyphPiece& piece : word.pieces) {
        KeyForms& key = survey.keys[piece.menksoft];
        Form* match = nullptr;
        for (Form& form : key.forms) {
            if (form.piece.glyphs == piece.glyphs && form.piece.advance == piece.advance) match = &form;
        }
        if (!match) match = &key.forms.emplace_back(Form{piece, 0, std::u16string(unicode)});
        if (counted.insert({piece.menksoft, piece.glyphs}).second) match->words += weight;
    }
}

// For every unit of the word, the number of the piece that holds it.
std::vector<int> pieceNumbers(const WordPieces& word) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < word.pieces.size(); ++i) numbers.insert(numbers.end(), word.pieces[i].menksoft.size(), int(i));
    return numbers;
}

// The listed real words are spelled as people write them; the corpus's random
// syllables meet letters in contexts no real word has. A listed word counts
// as this many corpus words.
constexpr int kListedWordWeight = 5;

Survey surveyWords(const HarfBuzzFont& font, const std::vector<std::u16string>& words,
                   const std::set<std::u16string>& listed = {}) {
    Survey survey;
    std::vector<std::tuple<std::u16string, std::vector<int>, int>> layouts;
    layouts.reserve(words.size());
    for (const std::u16string& unicode : words) {
        const std::optional<WordPieces> word = glyphPieces(font, unicode);
        if (!word) {
            survey.unmatched.push_back(unicode);
            continue;
        }
        const int weight = listed.count(unicode) ? kListedWordWeight : 1;
        observe(*word, unicode, weight, survey);
        layouts.emplace_back(word->menksoft, pieceNumbers(*word), weight);
    }
    for (auto& [key, forms] : survey.keys) {
        if (key.size() < 2) continue;
        for (const auto& [menksoft, numbers, weight] : layouts) {
            for (std::size_t at = menksoft.find(key); at != std::u16string::npos; at = menksoft.find(key, at + 1)) {
                if (numbers[at] != numbers[at + key.size() - 1]) {
                    forms.splitWords += weight;
                    break;
                }
            }
        }
    }
    return survey;
}

// A key chosen for the font, with the survey it was chosen from.
struct Choice {
    std::u16string key;
    const KeyForms* forms = nullptr;
    const char* source = "";
};

std::vector<Choice> choose(const Survey& real, const Survey& made) {
    std::set<std::u16string> keys;
    for (const Survey* survey : {&real, &made}) {
        for (const auto& entry : survey->keys) keys.insert(entry.first);
    }
    std::vector<Choice> choices;
    for (const std::u16string& key : keys) {
        const auto inReal = real.keys.find(key);
        const bool fromReal = inReal != real.keys.end();
        const KeyForms& forms = fromReal ? inReal->second : made.keys.at(key);
        if (key.size() > 1 && forms.joinedWords() <= forms.splitWords) continue;
        choices.push_back({key, &forms, fromReal ? "real" : "made"});
    }
    return choices;
}

// A glyph of the Menksoft font: the Unicode font's glyphs for its code units,
// or, for a mark that font lacks, the Unicode character to take from the
// fallback font.
struct FontGlyph {
    GlyphPiece piece;
    char16_t fallbackCharacter = 0;
};

// The glyphs the Unicode font draws for the text, blank zero-width ones left out.
GlyphPiece pieceOf(const HarfBuzzFont& font, std::u16string_view text, std::u16string_view menksoft) {
    GlyphPiece piece{std::u16string(menksoft), {}, 0};
    for (const ShapedGlyph& glyph : font.shape(text)) {
        if (glyph.xAdvance != 0 || !font.isBlank(glyph.glyph)) {
            piece.glyphs.push_back({glyph.glyph, piece.advance + glyph.xOffset, glyph.yOffset});
        }
        piece.advance += glyph.xAdvance;
    }
    return piece;
}

// Glyphs for the code points that the words showed only inside ligatures.
std::vector<FontGlyph> decodedGlyphs(const HarfBuzzFont& font, const std::vector<Choice>& choices) {
    std::set<char16_t> single, inLigatures;
    for (const Choice& choice : choices) {
        (choice.key.size() == 1 ? single : inLigatures).insert(choice.key.begin(), choice.key.end());
    }
    std::vector<FontGlyph> glyphs;
    for (char16_t unit : inLigatures) {
        if (single.count(unit)) continue;
        std::u16string decoded = convertMenksoftToUnicode(std::u16string(1, unit));
        for (char16_t& c : decoded) {
            if (c == 0x180A) c = 0x200D;
        }
        glyphs.push_back({pieceOf(font, decoded, std::u16string(1, unit))});
    }
    return glyphs;
}

std::vector<FontGlyph> punctuationGlyphs(const HarfBuzzFont& font) {
    std::vector<FontGlyph> glyphs;
    std::set<char16_t> taken;
    for (const auto& [unicode, menksoft] : punctuationImages()) {
        if (!taken.insert(menksoft).second) continue;
        const std::u16string text(1, unicode);
        const bool drawn = font.shape(text).front().glyph != 0;
        glyphs.push_back({drawn ? pieceOf(font, text, std::u16string(1, menksoft)) : GlyphPiece{std::u16string(1, menksoft), {}, 0},
                          drawn ? char16_t(0) : unicode});
    }
    return glyphs;
}

void writeMapping(const std::string& path, const std::vector<FontGlyph>& glyphs) {
    std::ofstream out(path);
    out << "{\"source\": \"" << SARNEL_NOTO_MONGOLIAN_PATH << "\", \"glyphs\": [\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphPiece& piece = glyphs[i].piece;
        out << "  {\"units\": [";
        for (std::size_t u = 0; u < piece.menksoft.size(); ++u) out << (u ? ", " : "") << unsigned(piece.menksoft[u]);
        out << "], \"advance\": " << piece.advance << ", \"components\": [";
        for (std::size_t g = 0; g < piece.glyphs.size(); ++g) {
            const PlacedGlyph& glyph = piece.glyphs[g];
            out << (g ? ", " : "") << "[" << glyph.glyph << ", " << glyph.x << ", " << glyph.y << "]";
        }
        out << "]";
        if (glyphs[i].fallbackCharacter) out << ", \"fallback\": " << unsigned(glyphs[i].fallbackCharacter);
        out << "}" << (i + 1 < glyphs.size() ? "," : "") << "\n";
    }
    out << "]}\n";
}

void writeReport(const std::string& path, const HarfBuzzFont& font, const std::vector<Choice>& choices,
                 const std::vector<FontGlyph>& decoded, const Survey& real, const Survey& made, std::size_t realCount,
                 std::size_t madeCount) {
    std::ofstream out(path);
    out << "MenksoftHara glyph mapping, written by sarnel-fontgen.\n"
           "Each Menksoft code point (or ligature of code points) takes the glyphs that\n"
           "Noto Sans Mongolian draws for its letter. Among several forms, the one met in\n"
           "the most real words wins (a listed word counts five times; the first met on a\n"
           "tie); keys no real word shows are\n"
           "chosen among the made words. A ligature is kept where its letters are drawn\n"
           "joined in more words than apart.\n\n";
    out << "Real words (fixed-word tables, listed words and corpus): " << realCount << ", not matched: " << real.unmatched.size()
        << "\nMade words: " << madeCount << ", not matched: " << made.unmatched.size() << "\n";
    for (const Survey* survey : {&real, &made}) {
        for (std::size_t i = 0; i < survey->unmatched.size() && i < 10; ++i) {
            out << "  not matched: " << utf8Units(survey->unmatched[i]) << " (" << hexUnits(survey->unmatched[i]) << ")\n";
        }
    }
    for (const FontGlyph& glyph : decoded) {
        out << "Met only in ligatures, alone drawn as decoded: " << hexUnits(glyph.piece.menksoft) << ": "
            << describePiece(font, glyph.piece) << "\n";
    }
    out << "\nKeys: " << choices.size() << "\n";
    for (const Choice& choice : choices) {
        const KeyForms& forms = *choice.forms;
        const Form& chosen = forms.chosen();
        out << hexUnits(choice.key) << ": " << describePiece(font, chosen.piece) << "  [" << chosen.words << " of "
            << forms.joinedWords() << " " << choice.source << " words";
        if (choice.key.size() > 1) out << "; apart in " << forms.splitWords;
        out << "]\n";
        for (const Form& form : forms.forms) {
            if (&form == &chosen) continue;
            out << "    also " << describePiece(font, form.piece) << "  [" << form.words << " words, e.g. " << utf8Units(form.example)
                << " " << hexUnits(form.example) << "]\n";
        }
    }
    out << "\nLigatures left out (drawn apart at least as often as joined):\n";
    for (const Survey* survey : {&real, &made}) {
        for (const auto& [key, forms] : survey->keys) {
            if (key.size() > 1 && forms.joinedWords() <= forms.splitWords && (survey == &real || !real.keys.count(key))) {
                out << "  " << hexUnits(key) << ": joined in " << forms.joinedWords() << ", apart in " << forms.splitWords << "\n";
            }
        }
    }
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sarnel-fontgen MAPPING.json REPORT.txt\n");
        return 2;
    }
    const HarfBuzzFont font(SARNEL_NOTO_MONGOLIAN_PATH);
    if (!font.isValid()) {
        std::fprintf(stderr, "sarnel-fontgen: cannot read %s\n", SARNEL_NOTO_MONGOLIAN_PATH);
        return 1;
    }
    const std::vector<std::u16string> words = realWords();
    const std::vector<std::u16string> madeWords = glyphCoverageWords();

    const std::vector<std::u16string> listed = listedWords();
    const Survey real = surveyWords(font, words, {listed.begin(), listed.end()});
    const Survey made = surveyWords(font, madeWords);
    const std::vector<Choice> choices = choose(real, made);
    const std::vector<FontGlyph> decoded = decodedGlyphs(font, choices);
    std::vector<FontGlyph> glyphs;
    for (const Choice& choice : choices) glyphs.push_back({choice.forms->chosen().piece});
    glyphs.insert(glyphs.end(), decoded.begin(), decoded.end());
    for (const FontGlyph& glyph : punctuationGlyphs(font)) glyphs.push_back(glyph);
    writeMapping(argv[1], glyphs);
    writeReport(argv[2], font, choices, decoded, real, made, words.size(), madeWords.size());
    std::fprintf(stderr, "sarnel-fontgen: %zu glyphs from %zu real and %zu made words\n", glyphs.size(), words.size(),
                 madeWords.size());
    return 0;
}
