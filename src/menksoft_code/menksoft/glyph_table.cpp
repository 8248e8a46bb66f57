/*
 * Holds, as constants worked out at compile time, what each Menksoft letter glyph turns into in
 * Unicode depending on whether it stands alone, first, in the middle or last in a word. The table
 * is written by hand as rows, checked for order and completeness by an assertion, then reduced to
 * an array indexed by the glyph's distance from the first letter glyph. Where position alone does
 * not settle the result, a cell names a context rule instead of code units, and the rule is
 * applied by whoever reads the decoding. A second array is derived from the first and gives the
 * set of letters a glyph could yield in any position, so an edit to a row reaches both.
 */
#include "menksoft/glyph_table.h"

#include <cstddef>
#include <initializer_list>

#include "shared/mongolian_letters.h"

namespace sarnel {

namespace {

using namespace letter;

// Short names for the marks that force a form, so that each row reads as the
// code units it gives.
constexpr char16_t kN = kNirugu;  // before the letter: joins it upwards; after: downwards
// A variation selector acts on the letter before it, so in the cells these stand right after their
// letter and ahead of any closing kN, as in {kN, kA, kF1, kN}.
constexpr char16_t kF1 = kFvs1;
constexpr char16_t kF2 = kFvs2;
constexpr char16_t kF3 = kFvs3;
constexpr char16_t kF4 = kFvs4;

using Rule = ContextRule;

// One cell of the table below: the code units the glyph gives, or its rule.
struct Cell {
    // Holds either units or a rule, not both: the list constructor leaves the rule at its default,
    // and the rule constructor leaves the units empty.
    GlyphForm form;

    // Not explicit, so that a row can write a cell as a bare braced list such as {kA, kF1}.
    constexpr Cell(std::initializer_list<char16_t> units) {
        // Appends at form.length, which has to start at zero. The longest cells have four units,
        // such as the isolate form of E26E. The rows are constant expressions, so a cell with more
        // units than GlyphForm has room for stops the build instead of writing past the end.
        for (char16_t unit : units) form.units[form.length++] = unit;
    }
    // Also implicit, so that Rule::finalGa can stand in a row beside braced cells.
    constexpr Cell(Rule rule) { form.rule = rule; }
};

// The glyph is kept beside its decoding only while the table is built: it gives the index in
// byGlyph() and lets rowsFollowTheGlyphs() check the order. The finished array drops it.
struct Row {
    char16_t glyph;
    GlyphDecoding decoding;
};

// A glyph whose forms by position are isolate, initial, medial, final.
constexpr Row row(char16_t glyph, char16_t unicodeLetter, Cell isol, Cell init, Cell medi, Cell fina) {
    // The argument order becomes the index order of the decoding's forms: 0 isolate, 1 initial, 2
    // medial, 3 final. All four have the same type, so two cells swapped by mistake still compile
    // and pass the order check.
    return {glyph, {unicodeLetter, {isol.form, init.form, medi.form, fina.form}}};
}

// A glyph that gives its bare letter wherever it stands.
constexpr Row bare(char16_t glyph, char16_t unicodeLetter) {
    // With no selector or kN in any of the four cells, the shape is left to the letter's
    // surroundings: E264 gives a lone kA in every position.
    return row(glyph, unicodeLetter, {unicodeLetter}, {unicodeLetter}, {unicodeLetter}, {unicodeLetter});
}

// A cell adds only the joins that the glyph's place in the word lacks. E26C needs a join on both
// sides: alone it gives {kN, kA, kN}; first in a word {kN, kA}, as the next letter supplies the
// lower join; in the middle just {kA}; last {kA, kN}. Some cells depart from this pattern, and
// some write a letter other than the row's own: the initial form of E281 gives kYa and kI, the
// isolate form of E31C gives kI. Different glyphs may share a decoding, as E27E and E27F do, so
// the table cannot be read backwards to a single glyph.
constexpr Row kRows[] = {
    // A
    bare(0xE264, kA),
    row(0xE265, kA, {kA, kF1}, {kA}, {kA}, {kA}),
    row(0xE266, kA, {kA, kN}, {kA}, {kA}, {kA}),
    row(0xE267, kA, {kA, kF1, kN}, {kA}, {kA}, {kA}),
    row(0xE268, kA, {kN, kA}, {kA}, {kA}, {kA}),
    row(0xE269, kA, {kN, kA, kF1}, {kA}, {kA}, Rule::finalAOrEWithFvs1),
    row(0xE26A, kA, {kA, kF2}, {kA}, {kA}, {kMvs, kA}),
    row(0xE26B, kA, {kN, kA, kF1}, {kA}, {kA}, {kA}),
    row(0xE26C, kA, {kN, kA, kN}, {kN, kA}, {kA}, {kA, kN}),
    row(0xE26D, kA, {kN, kA, kN}, {kN, kA}, Rule::medialAWithFvs2, {kA, kN}),
    row(0xE26E, kA, {kN, kA, kF1, kN}, {kN, kA, kF1}, {kA, kF1}, {kA, kF1, kN}),
    row(0xE26F, kA, {kN, kA, kN}, {kN, kA}, {kA}, {kA, kN}),
    // E
    bare(0xE270, kE),
    row(0xE271, kE, {kE, kN}, {kE}, {kE}, {kE}),
    row(0xE272, kE, {kE, kF1, kN}, {kE, kF1}, {kE}, {kE}),
    row(0xE273, kE, {kN, kE}, {kE}, {kE}, {kE}),
    row(0xE274, kE, {kE, kF1}, {kE}, {kE}, {kMvs, kE}),
    row(0xE275, kE, {kN, kE, kF1}, {kE}, {kE}, {kE}),
    row(0xE276, kE, {kN, kE, kN}, {kN, kE}, {kE}, {kE, kN}),
    row(0xE277, kE, {kN, kE, kN}, {kN, kE}, {kE}, {kE, kN}),
    row(0xE278, kE, {kN, kE, kN}, {kN, kE}, {kE}, {kE, kN}),
    // I
    bare(0xE279, kI),
    row(0xE27A, kI, {kI, kN}, {kI}, {kI}, {kI}),
    row(0xE27B, kI, {kN, kI}, {kI}, {kI}, {kI}),
    row(0xE27C, kI, {kN, kI}, {kI}, {kI}, {kI}),
    row(0xE27D, kI, {kN, kI, kF1, kN}, {kN, kI, kF1}, {kI, kF1}, {kI, kF1, kN}),
    row(0xE27E, kI, {kN, kI, kN}, {kN, kI}, Rule::medialToothIOrYa, {kI, kN}),
    row(0xE27F, kI, {kN, kI, kN}, {kN, kI}, Rule::medialToothIOrYa, {kI, kN}),
    row(0xE280, kI, {kN, kI, kN}, {kN, kI}, {kI}, {kI, kN}),
    row(0xE281, kI, {kN, kI, kF2, kN}, {kN, kYa, kI}, {kI}, {kYa, kI, kN}),
    row(0xE282, kI, {kI, kF1}, {kI}, {kI}, {kI}),
    // O
    bare(0xE283, kO),
    row(0xE284, kO, {kO, kN}, {kO}, {kO}, {kO}),
    row(0xE285, kO, {kN, kO}, {kO}, {kO}, Rule::finalRoundedVowel),
    row(0xE286, kO, {kN, kO, kF1}, {kO}, {kO}, {kO, kF1}),
    row(0xE287, kO, {kN, kO, kF1}, {kO}, {kO}, {kO}),
    row(0xE288, kO, {kN, kO, kF1, kN}, {kN, kO, kF1}, {kO, kF1}, {kO, kF1, kN}),
    row(0xE289, kO, {kN, kO, kN}, {kN, kO}, {kO}, {kO, kN}),
    row(0xE28A, kO, {kN, kO, kN}, {kN, kO}, {kO}, {kO, kN}),
    // U
    bare(0xE28B, kU),
    row(0xE28C, kU, {kU, kN}, {kU}, {kU}, {kU}),
    row(0xE28D, kU, {kN, kU}, {kU}, {kU}, Rule::finalRoundedVowel),
    row(0xE28E, kU, {kN, kU, kF1}, {kU}, {kU}, {kU, kF1}),
    row(0xE28F, kU, {kN, kU, kF1}, {kU}, {kU}, {kU}),
    row(0xE290, kU, {kN, kU, kF1, kN}, {kN, kU, kF1}, {kU, kF1}, {kU, kF1, kN}),
    row(0xE291, kU, {kN, kU, kN}, {kU, kF1}, {kU}, {kU, kN}),
    row(0xE292, kU, {kN, kU, kN}, {kU, kF1}, {kU}, {kU, kN}),
    // OE
    bare(0xE293, kOe),
    row(0xE294, kOe, {kOe, kF1}, {kOe}, {kOe}, {kOe}),
    row(0xE295, kOe, {kOe, kN}, {kOe}, {kOe}, {kOe}),
    row(0xE296, kOe, {kN, kOe}, {kOe}, {kOe}, Rule::finalRoundedVowel),
    row(0xE297, kOe, {kN, kOe, kF1}, {kOe}, {kOe}, {kOe, kF1}),
    row(0xE298, kOe, {kN, kOe, kF1}, {kOe}, {kOe}, {kOe, kF1}),
    row(0xE299, kOe, {kN, kOe, kF2}, {kOe}, {kOe}, {kOe}),
    row(0xE29A, kOe, {kN, kOe, kF2}, {kOe}, {kOe}, {kOe}),
    row(0xE29B, kOe, {kN, kOe, kF2, kN}, {kN, kOe, kF2}, {kOe, kF2}, {kOe, kF2, kN}),
    row(0xE29C, kOe, {kN, kOe, kF1, kN}, {kN, kOe, kF1}, Rule::medialNonInitialSyllableVowel, {kOe, kF1, kN}),
    row(0xE29D, kOe, {kN, kOe, kF1, kN}, {kN, kOe, kF1}, Rule::medialNonInitialSyllableVowel, {kOe, kF1, kN}),
    row(0xE29E, kOe, {kN, kOe, kN}, {kN, kOe}, {kOe}, {kOe, kN}),
    row(0xE29F, kOe, {kN, kOe, kN}, {kN, kOe}, {kOe}, {kOe, kN}),
    // UE
    bare(0xE2A0, kUe),
    row(0xE2A1, kUe, {kUe, kF1}, {kUe}, {kUe}, {kUe}),
    row(0xE2A2, kUe, {kUe, kN}, {kUe}, {kUe}, {kUe}),
    row(0xE2A3, kUe, {kN, kUe}, {kUe}, {kUe}, Rule::finalRoundedVowel),
    row(0xE2A4, kUe, {kN, kUe, kF1}, {kUe}, {kUe}, {kUe, kF1}),
    row(0xE2A5, kUe, {kN, kUe, kF1}, {kUe}, {kUe}, {kUe, kF1}),
    row(0xE2A6, kUe, {kN, kUe, kF2}, {kUe}, {kUe}, {kUe}),
    row(0xE2A7, kUe, {kN, kUe, kF2}, {kUe}, {kUe}, {kUe}),
    row(0xE2A8, kUe, {kN, kUe, kF2, kN}, {kN, kUe, kF2}, {kUe, kF2}, {kUe, kF2, kN}),
    row(0xE2A9, kUe, {kN, kUe, kF1, kN}, {kN, kUe, kF1}, Rule::medialNonInitialSyllableVowel, {kUe, kF1, kN}),
    row(0xE2AA, kUe, {kN, kUe, kF1, kN}, {kN, kUe, kF1}, Rule::medialNonInitialSyllableVowel, {kUe, kF1, kN}),
    row(0xE2AB, kUe, {kN, kUe, kN}, {kUe, kF1}, {kUe}, {kUe, kN}),
    row(0xE2AC, kUe, {kN, kUe, kN}, {kUe, kF1}, {kUe}, {kUe, kN}),
    // EE
    bare(0xE2AD, kEe),
    row(0xE2AE, kEe, {kEe, kN}, {kEe}, {kEe}, {kEe}),
    row(0xE2AF, kEe, {kN, kEe}, {kEe}, {kEe}, {kEe}),
    row(0xE2B0, kEe, {kN, kEe, kN}, {kN, kEe}, {kEe}, {kEe, kN}),
    // NA
    bare(0xE2B1, kNa),
    row(0xE2B2, kNa, {kNa, kF1, kN}, {kNa, kF1}, {kNa}, {kNa}),
    bare(0xE2B3, kNa),
    row(0xE2B4, kNa, {kNa, kF1, kN}, {kNa, kF1}, {kNa}, {kNa}),
    row(0xE2B5, kNa, {kN, kNa}, {kNa}, {kNa}, {kNa}),
    row(0xE2B6, kNa, {kN, kNa, kF1}, {kNa}, {kNa}, {kNa, kF1}),
    row(0xE2B7, kNa, {kN, kNa, kF1, kN}, {kNa}, Rule::medialDottedNa, {kNa, kF1, kN}),
    row(0xE2B8, kNa, {kN, kNa, kN}, {kNa}, Rule::medialUndottedNa, {kNa, kN}),
    row(0xE2B9, kNa, {kN, kNa, kF1, kN}, {kNa}, Rule::medialDottedNa, {kNa, kF1, kN}),
    row(0xE2BA, kNa, {kN, kNa, kN}, {kNa}, Rule::medialUndottedNa, {kNa, kN}),
    // ANG
    row(0xE2BB, kAng, {kN, kAng}, {kAng}, {kAng}, {kAng}),
    bare(0xE2BC, kAng),
    bare(0xE2BD, kAng),
    bare(0xE2BE, kAng),
    // NA
    row(0xE2BF, kNa, {kN, kNa, kF1, kN}, {kNa}, Rule::medialDottedNa, {kNa, kF1, kN}),
    row(0xE2C0, kNa, {kN, kNa, kN}, {kNa}, Rule::medialUndottedNa, {kNa, kN}),
    // BA
    bare(0xE2C1, kBa),
    bare(0xE2C2, kBa),
    row(0xE2C3, kBa, {kN, kBa}, {kBa}, {kBa}, {kBa}),
    row(0xE2C4, kBa, {kN, kBa, kF1}, {kBa}, {kBa}, {kBa, kF1}),
    bare(0xE2C5, kBa),
    bare(0xE2C6, kBa),
    bare(0xE2C7, kBa),
    // PA
    bare(0xE2C8, kPa),
    bare(0xE2C9, kPa),
    row(0xE2CA, kPa, {kN, kPa}, {kPa}, {kPa}, {kPa}),
    bare(0xE2CB, kPa),
    bare(0xE2CC, kPa),
    bare(0xE2CD, kPa),
    // QA
    bare(0xE2CE, kQa),
    row(0xE2CF, kQa, {kQa, kF1}, {kQa, kF1}, {kQa}, {kQa}),
    row(0xE2D0, kQa, {kQa, kF2}, {kQa}, {kQa}, {kQa}),
    row(0xE2D1, kQa, {kQa, kF4}, {kQa}, {kQa}, {kQa}),
    bare(0xE2D2, kQa),
    row(0xE2D3, kQa, {kQa, kF1}, {kQa, kF1}, {kQa}, {kQa}),
    row(0xE2D4, kQa, {kQa, kF2}, {kQa}, {kQa}, {kQa}),
    row(0xE2D5, kQa, {kQa, kF4}, {kQa}, {kQa}, {kQa}),
    row(0xE2D6, kQa, {kN, kQa}, {kQa}, {kQa}, {kQa}),
    row(0xE2D7, kQa, {kN, kGa, kF3}, {kQa}, {kGa}, {kGa, kF2, kN}),
    row(0xE2D8, kQa, {kN, kQa, kN}, {kN, kQa}, Rule::medialQaOrGa, {kQa, kN}),
    row(0xE2D9, kQa, {kN, kGa, kF1, kN}, {kQa}, {kQa, kF1}, {kGa, kN}),
    row(0xE2DA, kQa, {kQa, kF2}, {kQa}, Rule::medialQaOrMasculineGa, {kQa}),
    row(0xE2DB, kQa, {kQa, kF4}, {kQa}, {kQa}, {kQa}),
    row(0xE2DC, kQa, {kN, kQa, kN}, {kN, kQa}, Rule::medialQaOrGa, {kQa, kN}),
    row(0xE2DD, kQa, {kQa, kF2}, {kQa}, Rule::medialQaOrMasculineGa, {kQa}),
    row(0xE2DE, kQa, {kQa, kF4}, {kQa}, {kQa}, {kQa}),
    row(0xE2DF, kQa, {kQa, kF2}, {kQa}, Rule::medialQaOrMasculineGa, {kGa, kF3, kN}),
    row(0xE2E0, kQa, {kQa, kF4}, {kQa}, {kQa}, {kQa}),
    // GA
    bare(0xE2E1, kGa),
    row(0xE2E2, kGa, {kGa, kF1}, {kGa, kF1}, {kGa}, {kGa}),
    bare(0xE2E3, kGa),
    bare(0xE2E4, kGa),
    row(0xE2E5, kGa, {kGa, kF1}, {kGa, kF1}, {kGa}, {kGa}),
    bare(0xE2E6, kGa),
    row(0xE2E7, kGa, {kN, kGa, kF1}, {kGa}, {kGa}, Rule::finalGa),
    row(0xE2E8, kGa, {kN, kGa}, {kGa}, {kGa}, Rule::finalGa),
    row(0xE2E9, kGa, {kN, kGa, kF3}, {kGa}, {kGa}, {kGa, kF3}),
    row(0xE2EA, kGa, {kN, kGa, kF1, kN}, {kGa}, {kGa}, {kGa, kF1, kN}),
    row(0xE2EB, kGa, {kGa}, {kGa}, Rule::medialGa, {kGa}),
    row(0xE2EC, kGa, {kN, kGa, kF1, kN}, {kGa}, {kGa}, {kGa, kF1, kN}),
    row(0xE2ED, kGa, {kGa}, {kGa}, Rule::medialGa, {kGa}),
    row(0xE2EE, kGa, {kN, kGa, kN}, {kGa}, Rule::medialUndottedGa, {kGa, kN}),
    row(0xE2EF, kGa, {kN, kGa, kF2, kN}, {kGa}, Rule::medialGa, {kGa, kF2, kN}),
    row(0xE2F0, kGa, {kN, kGa, kF2, kN}, {kGa}, Rule::medialGa, {kGa, kF2, kN}),
    // MA
    bare(0xE2F1, kMa),
    bare(0xE2F2, kMa),
    row(0xE2F3, kMa, {kN, kMa}, {kMa}, {kMa}, {kMa}),
    row(0xE2F4, kMa, {kN, kMa, kN}, {kN, kMa}, {kMa}, {kMa, kN}),
    row(0xE2F5, kMa, {kN, kMa, kN}, {kN, kMa}, {kMa}, {kMa, kN}),
    row(0xE2F6, kMa, {kN, kMa, kN}, {kN, kMa}, {kMa}, {kMa, kN}),
    // LA
    bare(0xE2F7, kLa),
    bare(0xE2F8, kLa),
    row(0xE2F9, kLa, {kN, kLa}, {kLa}, {kLa}, {kLa}),
    row(0xE2FA, kLa, {kN, kLa, kN}, {kN, kLa}, {kLa}, {kLa, kN}),
    row(0xE2FB, kLa, {kN, kLa, kN}, {kN, kLa}, {kLa}, {kLa, kN}),
    row(0xE2FC, kLa, {kN, kLa, kN}, {kN, kLa}, {kLa}, {kLa, kN}),
    // SA
    bare(0xE2FD, kSa),
    bare(0xE2FE, kSa),
    row(0xE2FF, kSa, {kN, kSa}, {kSa}, {kSa}, {kSa}),
    row(0xE300, kSa, {kN, kSa, kF1}, {kSa}, {kSa}, {kSa, kF1}),
    row(0xE301, kSa, {kN, kSa, kN}, {kN, kSa}, {kSa}, {kSa, kN}),
    row(0xE302, kSa, {kN, kSa, kN}, {kN, kSa}, {kSa}, {kSa, kN}),
    // SHA
    bare(0xE303, kSha),
    bare(0xE304, kSha),
    row(0xE305, kSha, {kN, kSha}, {kSha}, {kSha}, {kSha}),
    row(0xE306, kSha, {kN, kSha, kN}, {kN, kSha}, {kSha}, {kSha, kN}),
    row(0xE307, kSha, {kN, kSha, kN}, {kN, kSha}, {kSha}, {kSha, kN}),
    // TA
    bare(0xE308, kTa),
    bare(0xE309, kTa),
    row(0xE30A, kTa, {kN, kTa}, {kTa}, {kTa}, {kTa}),
    row(0xE30B, kTa, {kN, kTa, kN}, {kN, kTa}, {kTa}, {kTa, kN}),
    row(0xE30C, kTa, {kN, kTa, kF1, kN}, {kN, kTa, kF1}, {kTa, kF1}, {kTa, kF1, kN}),
    row(0xE30D, kTa, {kN, kTa, kF1, kN}, {kN, kTa, kF1}, {kTa, kF1}, {kTa, kF1, kN}),
    // DA
    row(0xE30E, kDa, {kTa}, {kDa}, {kDa}, {kDa}),
    row(0xE30F, kDa, {kTa}, {kDa}, {kDa}, {kDa}),
    row(0xE310, kDa, {kDa}, {kDa, kF1}, Rule::medialDaBeforeConsonant, {kDa}),
    row(0xE311, kDa, {kN, kDa}, {kDa}, {kDa}, {kDa}),
    row(0xE312, kDa, {kN, kDa, kF1}, {kDa}, {kDa}, {kDa, kF1}),
    row(0xE313, kDa, {kN, kDa, kF1, kN}, {kDa, kF1}, Rule::medialDaBeforeConsonant, {kDa, kF1, kN}),
    row(0xE314, kDa, {kN, kDa, kN}, {kN, kDa}, Rule::medialDaBeforeVowel, {kDa, kN}),
    // CHA
    bare(0xE315, kCha),
    row(0xE316, kCha, {kN, kCha}, {kCha}, {kCha}, {kCha}),
    row(0xE317, kCha, {kCha}, {kCha}, {kCha}, {kCha, kN}),
    // JA
    bare(0xE318, kJa),
    bare(0xE319, kJa),
    bare(0xE31A, kJa),
    row(0xE31B, kJa, {kN, kJa}, {kJa}, {kJa}, {kJa}),
    row(0xE31C, kJa, {kN, kI}, {kJa}, {kJa}, {kI}),
    row(0xE31D, kJa, {kN, kJa, kN}, {kN, kJa}, {kJa}, {kJa, kN}),
    // YA
    bare(0xE31E, kYa),
    row(0xE31F, kYa, {kN, kYa}, {kYa}, {kYa}, {kYa}),
    row(0xE320, kYa, {kYa}, {kYa}, {kYa}, {kYa, kN}),
    row(0xE321, kYa, {kYa, kF1}, {kYa, kF1}, Rule::medialToothIOrYa, {kYa}),
    // RA
    bare(0xE322, kRa),
    bare(0xE323, kRa),
    bare(0xE324, kRa),
    row(0xE325, kRa, {kN, kRa}, {kRa}, {kRa}, {kRa}),
    row(0xE326, kRa, {kRa}, {kRa}, {kRa}, {kRa, kN}),
    row(0xE327, kRa, {kRa}, {kRa}, {kRa}, {kRa, kN}),
    bare(0xE328, kRa),
    // WA
    bare(0xE329, kWa),
    row(0xE32A, kWa, {kN, kWa}, {kWa}, {kWa}, {kWa}),
    row(0xE32B, kWa, {kN, kU}, {kWa}, {kWa}, {kWa, kF1}),
    row(0xE32C, kWa, {kWa}, {kWa}, {kWa}, {kWa, kN}),
    // FA
    bare(0xE32D, kFa),
    bare(0xE32E, kFa),
    row(0xE32F, kFa, {kN, kFa}, {kFa}, {kFa}, {kFa}),
    bare(0xE330, kFa),
    bare(0xE331, kFa),
    bare(0xE332, kFa),
    // KA
    bare(0xE333, kKa),
    bare(0xE334, kKa),
    row(0xE335, kKa, {kN, kKa}, {kKa}, {kKa}, {kKa}),
    bare(0xE336, kKa),
    bare(0xE337, kKa),
    bare(0xE338, kKa),
    // KHA
    bare(0xE339, kKha),
    bare(0xE33A, kKha),
    row(0xE33B, kKha, {kN, kKha}, {kKha}, {kKha}, {kKha}),
    bare(0xE33C, kKha),
    bare(0xE33D, kKha),
    bare(0xE33E, kKha),
    // TSA
    bare(0xE33F, kTsa),
    row(0xE340, kTsa, {kN, kTsa}, {kTsa}, {kTsa}, {kTsa}),
    row(0xE341, kTsa, {kTsa}, {kTsa}, {kTsa}, {kTsa, kN}),
    // ZA
    bare(0xE342, kZa),
    row(0xE343, kZa, {kN, kZa}, {kZa}, {kZa}, {kZa}),
    row(0xE344, kZa, {kZa}, {kZa}, {kZa}, {kZa, kN}),
    // HAA
    bare(0xE345, kHaa),
    row(0xE346, kHaa, {kN, kHaa}, {kHaa}, {kHaa}, {kHaa}),
    row(0xE347, kHaa, {kN, kHaa, kN}, {kN, kHaa}, {kHaa}, {kHaa, kN}),
    // ZRA
    bare(0xE348, kZra),
    row(0xE349, kZra, {kZra}, {kZra}, {kZra}, {kZra, kN}),
    row(0xE34A, kZra, {kN, kZra}, {kZra}, {kZra}, {kZra}),
    // LHA
    bare(0xE34B, kLha),
    row(0xE34C, kLha, {kN, kLha}, {kN, kLha}, {kLha}, {kLha}),
    row(0xE34D, kLha, {kN, kLha}, {kN, kLha}, {kLha}, {kLha}),
    // ZHI
    bare(0xE34E, kZhi),
    // CHI
    bare(0xE34F, kChi),
};

using Menksoft::kFirstLetterGlyph;
using Menksoft::kLetterGlyphCount;

// Turns the rows into an array that needs no search: the glyph's distance from kFirstLetterGlyph
// is the index.
constexpr std::array<GlyphDecoding, kLetterGlyphCount> byGlyph() {
    std::array<GlyphDecoding, kLetterGlyphCount> decodings{};
    // For example, E26A lands at index 6, because the first row, E264, is kFirstLetterGlyph.
    for (const Row& r : kRows) decodings[r.glyph - kFirstLetterGlyph] = r.decoding;
    return decodings;
}

// The rows list every glyph of the range once, in order.
constexpr bool rowsFollowTheGlyphs() {
    // Checked before the loop, which reads kLetterGlyphCount rows and would run past the end of a
    // shorter table.
    if (std::size(kRows) != kLetterGlyphCount) return false;
    for (std::size_t i = 0; i < kLetterGlyphCount; ++i) {
        // Requiring an exact value at each index rules out gaps, duplicates and swapped rows at
        // once: the row at index 8 has to be E26C, which is E264 + 8.
        if (kRows[i].glyph != kFirstLetterGlyph + i) return false;
    }
    return true;
}
// Stops the build when a row is missing or misplaced. Without it, a skipped glyph would keep the
// empty decoding from byGlyph() and a repeated one would silently take its last row.
static_assert(rowsFollowTheGlyphs());

}  // namespace

// A constant initialised at compile time, so it can be read even while other static objects are
// being constructed.
constexpr std::array<GlyphDecoding, kLetterGlyphCount> kGlyphDecodings = byGlyph();

namespace {

// The letters that a context rule may write for a glyph of `letter`.
constexpr LetterSet lettersOfRule(ContextRule rule, char16_t letter) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a rule is added. A rule left out would fall through to the final 0 and its letters
    // would be absent from possibleLetters().
    switch (rule) {
    case ContextRule::none:
        // Cells that spell out their units carry this value; their letters are collected from the
        // units themselves.
        return 0;
    case ContextRule::medialToothIOrYa:
    case ContextRule::medialNonInitialSyllableVowel:
    case ContextRule::finalRoundedVowel:
        // Rows of different letters share these rules, so the answer depends on the row:
        // medialToothIOrYa counts as kI for E27E and as kYa for E321.
        return letterSetOf(letter);
    case ContextRule::medialDottedNa:
    case ContextRule::medialUndottedNa:
        return letterSetOf(kNa);
    case ContextRule::medialDaBeforeConsonant:
    case ContextRule::medialDaBeforeVowel:
        return letterSetOf(kDa);
    case ContextRule::medialQaOrGa:
    case ContextRule::medialQaOrMasculineGa:
        // Both letters are needed although the rows using these rules belong to kQa. No cell of
        // E2D8 writes kGa, so this is the only place its set gains that letter.
        return letterSetOf(kQa) | letterSetOf(kGa);
    case ContextRule::finalGa:
    case ContextRule::medialGa:
    case ContextRule::medialUndottedGa:
        return letterSetOf(kGa);
    case ContextRule::finalAOrEWithFvs1:
        // Used by E269, a kA row whose cells never write kE; the second letter comes from here
        // alone.
        return letterSetOf(kA) | letterSetOf(kE);
    case ContextRule::medialAWithFvs2:
        return letterSetOf(kA);
    }
    return 0;
}

// Joins the four positions into one set, so the result says what a glyph may give somewhere in a
// word, not what it gives at a particular place.
constexpr std::array<LetterSet, kLetterGlyphCount> lettersByGlyph() {
    std::array<LetterSet, kLetterGlyphCount> letters{};
    for (std::size_t i = 0; i < kLetterGlyphCount; ++i) {
        const GlyphDecoding& decoding = kGlyphDecodings[i];
        // The row's own letter counts from the start, whatever the forms add.
        LetterSet set = letterSetOf(decoding.letter);
        for (const GlyphForm& form : decoding.forms) {
            // Picks up letters that differ from the row's own, such as kGa for E2D7, a kQa row.
            // Nirugu, the selectors and kMvs pass through here as well, so letterSetOf has to
            // accept them.
            for (std::size_t u = 0; u < form.length; ++u) set |= letterSetOf(form.units[u]);
            // Adds nothing for a cell made of units, since its rule is none.
            set |= lettersOfRule(form.rule, decoding.letter);
        }
        letters[i] = set;
    }
    return letters;
}

constexpr std::array<LetterSet, kLetterGlyphCount> kPossibleLetters = lettersByGlyph();

}  // namespace

// The glyph must lie within the kLetterGlyphCount glyphs that start at kFirstLetterGlyph, because
// the index is not checked; callers test for a letter glyph first. The set covers every position:
// E269 reports both kA and kE, though only its final form can bring in kE.
LetterSet possibleLetters(char16_t glyph) { return kPossibleLetters[glyph - kFirstLetterGlyph]; }

}  // namespace sarnel
