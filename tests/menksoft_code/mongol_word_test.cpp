/*
 * Turns Mongolian words written as hex code units into Menksoft glyph codes and compares the
 * result, again as hex text, with tables of expected codes. The table tests go through
 * expectShapes and shape, which build a new MongolWord for each row, so rows share no state and
 * their order doesn't matter. The last two tests call the gender and long-tooth rules directly,
 * with indexes that count code units and may lie outside the word.
 */
#include <gtest/gtest.h>

#include "hex_units.h"
#include "shared/gender.h"
#include "shared/mongol.h"
#include "unicode/mongol_word.h"

namespace sarnel {

namespace {

// The glyphs are compared as text, so they must be written with exactly the case and spacing that
// toHex gives.
struct ShapeCase {
    const char* what;
    const char* word;
    const char* glyphs;
};

std::string shape(const char* word) {
    const std::u16string units = fromHex(word);
    return toHex(MongolWord(units).convertToMenksoftCode());
}

void expectShapes(std::initializer_list<ShapeCase> cases) {
    for (const ShapeCase& c : cases) EXPECT_EQ(shape(c.word), c.glyphs) << c.what;
}

// A leading 180E gives the narrow space E263 when letters follow, as in SuffixAfterSeparator;
// without a letter even that must not appear.
TEST(MongolWordTest, WordsWithoutLettersGiveNothing) {
    expectShapes({
        {"MVS alone", "180E", ""},
        {"FVS1 alone", "180B", ""},
        {"selectors and separators", "180E 180B 180F 180C 180D", ""},
        {"empty word", "", ""},
    });
}

// A letter and its selectors give one glyph, and the first selector counts: 1820 180B 180C gives
// E265 like 180B alone, the swapped order E26A like 180C alone. A separator inside the word has no
// glyph here, so the four units 1828 1820 180E 1820 become three.
TEST(MongolWordTest, VowelForms) {
    expectShapes({
        {"lone A", "1820", "E264"},
        {"A FVS2", "1820 180C", "E26A"},
        {"A FVS1", "1820 180B", "E265"},
        {"selector nearest the letter wins", "1820 180B 180C", "E265"},
        {"selector nearest the letter wins, reversed", "1820 180C 180B", "E26A"},
        {"final A after BA", "182A 1820", "E2C1 E26B"},
        {"final A after NA", "1828 1820", "E2B3 E268"},
        {"separated final A", "1828 1820 180E 1820", "E2B3 E268 E26A"},
        {"separated final A after a bow consonant", "182A 1820 180E 1820", "E2C1 E26B E26A"},
        {"separated final E", "1828 1821 180E 1821", "E2B3 E273 E274"},
        {"medial I between A and A", "1820 1822 1820", "E266 E281 E268"},
        {"medial I before I", "1820 1822 1822", "E266 E27E E27B"},
        {"UE of the first syllable", "1828 1826 1828", "E2B3 E2A9 E2B5"},
        {"UE of the first syllable after GA", "182D 1826 1828", "E2E6 E2AA E2B5"},
        {"UE of a later syllable", "1828 1826 1828 1826 1828", "E2B3 E2A9 E2B9 E2AB E2B5"},
        {"EE in each position", "1827 1827 1827", "E2AE E2B0 E2AF"},
        {"U U by the rules", "1824 1824", "E28C E28D"},
        {"MA O by the rules", "182E 1823", "E2F2 E285"},
    });
}

TEST(MongolWordTest, SuffixAfterSeparator) {
    expectShapes({
        {"leading MVS gives the narrow space; YA is initial", "180E 1836 1822 1828",
         "E263 E31E E27E E2B5"},
        {"separated A alone is an isolate", "180E 1820", "E263 E264"},
    });
}

// The next letter alone doesn't settle the form of NA: in 1820 1828 1820 it becomes E2B9, but with
// one more 1828 after that it becomes E2B7.
TEST(MongolWordTest, ConsonantForms) {
    expectShapes({
        {"MA O NG GA O LA", "182E 1823 1829 182D 1823 182F", "E2F2 E289 E2BC E2EC E289 E2F9"},
        {"masculine GA from the gender of A", "1820 182D 182F", "E266 E2EE E2F9"},
        {"GA after a consonant above a final LA", "182A 182D 182F", "E2C1 E2F0 E2F9"},
        {"final GA with only I", "1822 182D", "E27A E2E8"},
        {"initial KA before O", "183A 1823 1828", "E334 E28A E2B5"},
        {"initial KA before A", "183A 1820 1828", "E333 E26D E2B5"},
        {"initial KA before A on a stem", "183A 1820 180B", "E333 E269"},
        {"medial NA before a consonant, stem below", "1820 1828 182A 1820", "E266 E2BA E2C5 E26B"},
        {"medial NA before a consonant, tooth below", "1820 1828 1833 1820", "E266 E2B8 E313 E268"},
        {"medial NA before a vowel, stem below", "1820 1828 1820", "E266 E2B9 E268"},
        {"medial NA before a vowel, tooth below", "1820 1828 1820 1828", "E266 E2B7 E26C E2B5"},
        {"medial NA before MVS", "1828 1820 1828 180E 1820", "E2B1 E26C E2B6 E26A"},
        {"medial WA with FVS1", "1820 1838 180B 1820", "E266 E286 E268"},
        {"medial YA with FVS2 keeps its letter", "1820 1836 180C 1820", "E266 E320 E268"},
        {"initial GA with FVS4 before O", "182D 180F 1823 1828", "E2D5 E289 E2B5"},
        {"medial GA with FVS1 before MVS", "1820 182D 180B 180E 1820", "E266 E2D6 E26A"},
    });
}

// The form of MA follows from the GA before it: 182E becomes E2F6 after the feminine E2EB, but
// E2F5 after the masculine E2EE.
TEST(MongolWordTest, RoundedGaRewritesMedialMaAndLa) {
    expectShapes({
        {"feminine GA above MA", "1821 182D 182E 1821", "E271 E2EB E2F6 E273"},
        {"feminine GA above LA", "1821 182D 182F 1821", "E271 E2EB E2FC E273"},
        {"masculine GA above MA", "1820 182D 182E 1820", "E266 E2EE E2F5 E268"},
    });
}

// An initial NIRUGU has no glyph but still counts as a neighbour: the A after it takes the final
// form E268, not the E264 of a lone A.
TEST(MongolWordTest, MarksAndOtherCodeUnits) {
    expectShapes({
        {"BIRGA", "1800", "E234"},
        {"BIRGA FVS1", "1800 180B", "E23F"},
        {"BIRGA FVS4", "1800 180F", "E242"},
        {"NIRUGU alone", "180A", "E23E"},
        {"initial NIRUGU gives nothing", "180A 1820", "E268"},
        {"medial NIRUGU", "1820 180A 1820", "E266 E23E E268"},
        {"unknown code unit copied", "1820 0041 1820", "E266 0041 E268"},
    });
}

TEST(MongolWordTest, AppendKeepsWhatTheOutputHeld) {
    const std::u16string word = fromHex("1821 182D 182E 1821");
    std::u16string out = u"xy";
    MongolWord(word).appendMenksoftCode(out);
    EXPECT_EQ(toHex(out), "0078 0079 E271 E2EB E2F6 E273");
}

// Each unit here gives one glyph, so the lengths must agree. A backward search for a gendered
// vowel finds none before the start of the word; repeated for each letter, it would take quadratic
// time on 100000 units.
TEST(MongolWordTest, LongWordsShapeEveryLetter) {
    std::u16string word;
    for (int i = 0; i < 50000; ++i) word += u"\u182D\u1822";  // GA I: no gendered vowel
    EXPECT_EQ(MongolWord(word).convertToMenksoftCode().size(), word.size());
    const std::u16string consonants(100000, u'\u182D');
    EXPECT_EQ(MongolWord(consonants).convertToMenksoftCode().size(), consonants.size());
}

TEST(GenderOfTest, NearestGenderedVowelDecides) {
    struct Case {
        const char* word;
        // Index of the last unit searched, itself included: in 1825 1820 index 0 still sees 1825
        // and gives feminine, while no value searches the whole word and meets 1820 first. At -1
        // nothing is left to search, and an index past the end, such as 7, starts at the last
        // unit.
        std::optional<std::ptrdiff_t> before;
        Gender expected;
    };
    const Case cases[] = {
        {"1820 1822 182D", std::nullopt, Gender::masculine},
        {"1821 1822", std::nullopt, Gender::feminine},
        {"1825 1820", std::nullopt, Gender::masculine},
        {"1825 1820", 0, Gender::feminine},
        {"1822 1828", std::nullopt, Gender::neuter},
        {"1822 1820", 0, Gender::neuter},
        {"1827", std::nullopt, Gender::feminine},
        {"1820", -1, Gender::neuter},
        {"1821", 7, Gender::feminine},
        {"", std::nullopt, Gender::neuter},
    };
    for (const Case& c : cases) EXPECT_EQ(genderOf(fromHex(c.word), c.before), c.expected) << c.word;
}

TEST(NeedsLongToothUTest, OnlyOeAndUeOfTheFirstSyllable) {
    struct Case {
        const char* word;
        // Selectors count in the index but not as letters: in 1828 180B 1826 the UE is at 2 and
        // still belongs to the first syllable. Indexes outside the word give false.
        std::ptrdiff_t index;
        bool expected;
    };
    const Case cases[] = {
        {"1825", 0, true},
        {"1828 1826", 1, true},
        {"1820 1826", 1, false},
        {"1828 180B 1826", 2, true},
        {"1828 1820 1826", 2, false},
        {"180E 1828 1826", 2, false},
        {"1828 1824", 1, false},
        {"1828 1828 1820 1826", 3, false},
        {"1826", -1, false},
        {"1826", 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mongol::needsLongToothU(fromHex(c.word), c.index), c.expected)
            << c.word << " @" << c.index;
    }
}

}  // namespace

}  // namespace sarnel
