#include "menksoft/glyph_table.h"

#include <cstddef>
#include <initializer_list>

#include "shared/mongolian_letters.h"

namespace {

using namespace letter;

// Short names for the marks that force a form, so that each row reads as the
// code units it gives.
constexpr char16_t N = NIRUGU;  // before the letter: joins it upwards; after: downwards
constexpr char16_t F1 = FVS1;
constexpr char16_t F2 = FVS2;
constexpr char16_t F3 = FVS3;
constexpr char16_t F4 = FVS4;

using Rule = ContextRule;

// One cell of the table below: the code units the glyph gives, or its rule.
struct Cell {
    GlyphForm form;

    constexpr Cell(std::initializer_list<char16_t> units) {
        for (char16_t unit : units) form.units[form.length++] = unit;
    }
    constexpr Cell(Rule rule) { form.rule = rule; }
};

struct Row {
    char16_t glyph;
    GlyphDecoding decoding;
};

// A glyph whose forms by position are isolate, initial, medial, final.
constexpr Row row(char16_t glyph, char16_t unicodeLetter, Cell isol, Cell init, Cell medi, Cell fina) {
    return {glyph, {unicodeLetter, {isol.form, init.form, medi.form, fina.form}}};
}

// A glyph that gives its bare letter wherever it stands.
constexpr Row bare(char16_t glyph, char16_t unicodeLetter) {
    return row(glyph, unicodeLetter, {unicodeLetter}, {unicodeLetter}, {unicodeLetter}, {unicodeLetter});
}

constexpr Row kRows[] = {
    // A
    bare(0xE264, A),
    row(0xE265, A, {A, F1}, {A}, {A}, {A}),
    row(0xE266, A, {A, N}, {A}, {A}, {A}),
    row(0xE267, A, {A, F1, N}, {A}, {A}, {A}),
    row(0xE268, A, {N, A}, {A}, {A}, {A}),
    row(0xE269, A, {N, A, F1}, {A}, {A}, {A}),
    row(0xE26A, A, {A, F2}, {A}, {A}, {MVS, A}),
    row(0xE26B, A, {N, A, F1}, {A}, {A}, {A}),
    row(0xE26C, A, {N, A, N}, {N, A}, {A}, {A, N}),
    row(0xE26D, A, {N, A, N}, {N, A}, {A}, {A, N}),
    row(0xE26E, A, {N, A, F1, N}, {N, A, F1}, {A, F1}, {A, F1, N}),
    row(0xE26F, A, {N, A, N}, {N, A}, {A}, {A, N}),
    // E
    bare(0xE270, E),
    row(0xE271, E, {E, N}, {E}, {E}, {E}),
    row(0xE272, E, {E, F1, N}, {E, F1}, {E}, {E}),
    row(0xE273, E, {N, E}, {E}, {E}, {E}),
    row(0xE274, E, {E, F1}, {E}, {E}, {MVS, E}),
    row(0xE275, E, {N, E, F1}, {E}, {E}, {E}),
    row(0xE276, E, {N, E, N}, {N, E}, {E}, {E, N}),
    row(0xE277, E, {N, E, N}, {N, E}, {E}, {E, N}),
    row(0xE278, E, {N, E, N}, {N, E}, {E}, {E, N}),
    // I
    bare(0xE279, I),
    row(0xE27A, I, {I, N}, {I}, {I}, {I}),
    row(0xE27B, I, {N, I}, {I}, {I}, {I}),
    row(0xE27C, I, {N, I}, {I}, {I}, {I}),
    row(0xE27D, I, {N, I, F1, N}, {N, I, F1}, {I, F1}, {I, F1, N}),
    row(0xE27E, I, {N, I, N}, {N, I}, Rule::medialToothIOrYa, {I, N}),
    row(0xE27F, I, {N, I, N}, {N, I}, Rule::medialToothIOrYa, {I, N}),
    row(0xE280, I, {N, I, N}, {N, I}, {I}, {I, N}),
    row(0xE281, I, {N, I, F2, N}, {N, YA, I}, {I}, {YA, I, N}),
    row(0xE282, I, {I, F1}, {I}, {I}, {I}),
    // O
    bare(0xE283, O),
    row(0xE284, O, {O, N}, {O}, {O}, {O}),
    row(0xE285, O, {N, O}, {O}, {O}, Rule::finalRoundedVowel),
    row(0xE286, O, {N, O, F1}, {O}, {O}, {O, F1}),
    row(0xE287, O, {N, O, F1}, {O}, {O}, {O}),
    row(0xE288, O, {N, O, F1, N}, {N, O, F1}, {O, F1}, {O, F1, N}),
    row(0xE289, O, {N, O, N}, {N, O}, {O}, {O, N}),
    row(0xE28A, O, {N, O, N}, {N, O}, {O}, {O, N}),
    // U
    bare(0xE28B, U),
    row(0xE28C, U, {U, N}, {U}, {U}, {U}),
    row(0xE28D, U, {N, U}, {U}, {U}, Rule::finalRoundedVowel),
    row(0xE28E, U, {N, U, F1}, {U}, {U}, {U, F1}),
    row(0xE28F, U, {N, U, F1}, {U}, {U}, {U}),
    row(0xE290, U, {N, U, F1, N}, {N, U, F1}, {U, F1}, {U, F1, N}),
    row(0xE291, U, {N, U, N}, {U, F1}, {U}, {U, N}),
    row(0xE292, U, {N, U, N}, {U, F1}, {U}, {U, N}),
    // OE
    bare(0xE293, OE),
    row(0xE294, OE, {OE, F1}, {OE}, {OE}, {OE}),
    row(0xE295, OE, {OE, N}, {OE}, {OE}, {OE}),
    row(0xE296, OE, {N, OE}, {OE}, {OE}, Rule::finalRoundedVowel),
    row(0xE297, OE, {N, OE, F1}, {OE}, {OE}, {OE, F1}),
    row(0xE298, OE, {N, OE, F1}, {OE}, {OE}, {OE, F1}),
    row(0xE299, OE, {N, OE, F2}, {OE}, {OE}, {OE}),
    row(0xE29A, OE, {N, OE, F2}, {OE}, {OE}, {OE}),
    row(0xE29B, OE, {N, OE, F2, N}, {N, OE, F2}, {OE, F2}, {OE, F2, N}),
    row(0xE29C, OE, {N, OE, F1, N}, {N, OE, F1}, Rule::medialNonInitialSyllableVowel, {OE, F1, N}),
    row(0xE29D, OE, {N, OE, F1, N}, {N, OE, F1}, Rule::medialNonInitialSyllableVowel, {OE, F1, N}),
    row(0xE29E, OE, {N, OE, N}, {N, OE}, {OE}, {OE, N}),
    row(0xE29F, OE, {N, OE, N}, {N, OE}, {OE}, {OE, N}),
    // UE
    bare(0xE2A0, UE),
    row(0xE2A1, UE, {UE, F1}, {UE}, {UE}, {UE}),
    row(0xE2A2, UE, {UE, N}, {UE}, {UE}, {UE}),
    row(0xE2A3, UE, {N, UE}, {UE}, {UE}, Rule::finalRoundedVowel),
    row(0xE2A4, UE, {N, UE, F1}, {UE}, {UE}, {UE, F1}),
    row(0xE2A5, UE, {N, UE, F1}, {UE}, {UE}, {UE, F1}),
    row(0xE2A6, UE, {N, UE, F2}, {UE}, {UE}, {UE}),
    row(0xE2A7, UE, {N, UE, F2}, {UE}, {UE}, {UE}),
    row(0xE2A8, UE, {N, UE, F2, N}, {N, UE, F2}, {UE, F2}, {UE, F2, N}),
    row(0xE2A9, UE, {N, UE, F1, N}, {N, UE, F1}, Rule::medialNonInitialSyllableVowel, {UE, F1, N}),
    row(0xE2AA, UE, {N, UE, F1, N}, {N, UE, F1}, Rule::medialNonInitialSyllableVowel, {UE, F1, N}),
    row(0xE2AB, UE, {N, UE, N}, {UE, F1}, {UE}, {UE, N}),
    row(0xE2AC, UE, {N, UE, N}, {UE, F1}, {UE}, {UE, N}),
    // EE
    bare(0xE2AD, EE),
    row(0xE2AE, EE, {EE, N}, {EE}, {EE}, {EE}),
    row(0xE2AF, EE, {N, EE}, {EE}, {EE}, {EE}),
    row(0xE2B0, EE, {N, EE, N}, {N, EE}, {EE}, {EE, N}),
    // NA
    bare(0xE2B1, NA),
    row(0xE2B2, NA, {NA, F1, N}, {NA, F1}, {NA}, {NA}),
    bare(0xE2B3, NA),
    row(0xE2B4, NA, {NA, F1, N}, {NA, F1}, {NA}, {NA}),
    row(0xE2B5, NA, {N, NA}, {NA}, {NA}, {NA}),
    row(0xE2B6, NA, {N, NA, F1}, {NA}, {NA}, {NA, F1}),
    row(0xE2B7, NA, {N, NA, F1, N}, {NA}, Rule::medialDottedNa, {NA, F1, N}),
    row(0xE2B8, NA, {N, NA, N}, {NA}, Rule::medialUndottedNa, {NA, N}),
    row(0xE2B9, NA, {N, NA, F1, N}, {NA}, Rule::medialDottedNa, {NA, F1, N}),
    row(0xE2BA, NA, {N, NA, N}, {NA}, Rule::medialUndottedNa, {NA, N}),
    // ANG
    row(0xE2BB, ANG, {N, ANG}, {ANG}, {ANG}, {ANG}),
    bare(0xE2BC, ANG),
    bare(0xE2BD, ANG),
    bare(0xE2BE, ANG),
    // NA
    row(0xE2BF, NA, {N, NA, F1, N}, {NA}, Rule::medialDottedNa, {NA, F1, N}),
    row(0xE2C0, NA, {N, NA, N}, {NA}, Rule::medialUndottedNa, {NA, N}),
    // BA
    bare(0xE2C1, BA),
    bare(0xE2C2, BA),
    row(0xE2C3, BA, {N, BA}, {BA}, {BA}, {BA}),
    row(0xE2C4, BA, {N, BA, F1}, {BA}, {BA}, {BA}),
    bare(0xE2C5, BA),
    bare(0xE2C6, BA),
    bare(0xE2C7, BA),
    // PA
    bare(0xE2C8, PA),
    bare(0xE2C9, PA),
    row(0xE2CA, PA, {N, PA}, {PA}, {PA}, {PA}),
    bare(0xE2CB, PA),
    bare(0xE2CC, PA),
    bare(0xE2CD, PA),
    // QA
    bare(0xE2CE, QA),
    row(0xE2CF, QA, {GA}, {GA}, {QA}, {QA}),
    row(0xE2D0, QA, {QA, F2}, {QA}, {QA}, {QA}),
    row(0xE2D1, QA, {QA, F4}, {QA}, {QA}, {QA}),
    bare(0xE2D2, QA),
    row(0xE2D3, QA, {GA}, {GA}, {QA}, {QA}),
    row(0xE2D4, QA, {QA, F2}, {QA}, {QA}, {QA}),
    row(0xE2D5, QA, {QA, F4}, {QA}, {QA}, {QA}),
    row(0xE2D6, QA, {N, QA}, {QA}, {QA}, {QA}),
    row(0xE2D7, QA, {N, GA, F3}, {QA}, {GA}, {GA, F2, N}),
    row(0xE2D8, QA, {N, QA, N}, {N, QA}, Rule::medialQaOrGa, {QA, N}),
    row(0xE2D9, QA, {N, GA, F1, N}, {QA}, {GA}, {GA, N}),
    row(0xE2DA, QA, {QA, F2}, {QA}, Rule::medialQaOrMasculineGa, {QA}),
    row(0xE2DB, QA, {QA, F4}, {QA}, {QA}, {QA}),
    row(0xE2DC, QA, {N, QA, N}, {N, QA}, Rule::medialQaOrGa, {QA, N}),
    row(0xE2DD, QA, {QA, F2}, {QA}, Rule::medialQaOrMasculineGa, {QA}),
    row(0xE2DE, QA, {QA, F4}, {QA}, {QA}, {QA}),
    row(0xE2DF, QA, {QA, F2}, {QA}, Rule::medialQaOrMasculineGa, {GA, F3, N}),
    row(0xE2E0, QA, {QA, F4}, {QA}, {QA}, {QA}),
    // GA
    bare(0xE2E1, GA),
    row(0xE2E2, GA, {QA}, {QA}, {GA}, {GA}),
    bare(0xE2E3, GA),
    bare(0xE2E4, GA),
    row(0xE2E5, GA, {QA}, {QA}, {GA}, {GA}),
    bare(0xE2E6, GA),
    row(0xE2E7, GA, {N, GA, F1}, {GA}, {GA}, Rule::finalGa),
    row(0xE2E8, GA, {N, GA}, {GA}, {GA}, Rule::finalGa),
    row(0xE2E9, GA, {N, GA, F3}, {GA}, {GA}, {GA, F3}),
    row(0xE2EA, GA, {N, GA, F1, N}, {GA}, {GA}, {GA, F1, N}),
    row(0xE2EB, GA, {GA}, {GA}, Rule::medialGa, {GA}),
    row(0xE2EC, GA, {N, GA, F1, N}, {GA}, {GA}, {GA, F1, N}),
    row(0xE2ED, GA, {GA}, {GA}, Rule::medialGa, {GA}),
    row(0xE2EE, GA, {N, GA, N}, {GA}, {GA}, {GA, N}),
    row(0xE2EF, GA, {N, GA, F2, N}, {GA}, Rule::medialGa, {GA, F2, N}),
    row(0xE2F0, GA, {N, GA, F2, N}, {GA}, Rule::medialGa, {GA, F2, N}),
    // MA
    bare(0xE2F1, MA),
    bare(0xE2F2, MA),
    row(0xE2F3, MA, {N, MA}, {MA}, {MA}, {MA}),
    row(0xE2F4, MA, {N, MA, N}, {N, MA}, {MA}, {MA, N}),
    row(0xE2F5, MA, {N, MA, N}, {N, MA}, {MA}, {MA, N}),
    row(0xE2F6, MA, {N, MA, N}, {N, MA}, {MA}, {MA, N}),
    // LA
    bare(0xE2F7, LA),
    bare(0xE2F8, LA),
    row(0xE2F9, LA, {N, LA}, {LA}, {LA}, {LA}),
    row(0xE2FA, LA, {N, LA, N}, {N, LA}, {LA}, {LA, N}),
    row(0xE2FB, LA, {N, LA, N}, {N, LA}, {LA}, {LA, N}),
    row(0xE2FC, LA, {N, LA, N}, {N, LA}, {LA}, {LA, N}),
    // SA
    bare(0xE2FD, SA),
    bare(0xE2FE, SA),
    row(0xE2FF, SA, {N, SA}, {SA}, {SA}, {SA}),
    row(0xE300, SA, {N, SA, F1}, {SA}, {SA}, {SA}),
    row(0xE301, SA, {N, SA, N}, {N, SA}, {SA}, {SA, N}),
    row(0xE302, SA, {N, SA, N}, {N, SA}, {SA}, {SA, N}),
    // SHA
    bare(0xE303, SHA),
    bare(0xE304, SHA),
    row(0xE305, SHA, {N, SHA}, {SHA}, {SHA}, {SHA}),
    row(0xE306, SHA, {N, SHA, N}, {N, SHA}, {SHA}, {SHA, N}),
    row(0xE307, SHA, {N, SHA, N}, {N, SHA}, {SHA}, {SHA, N}),
    // TA
    bare(0xE308, TA),
    bare(0xE309, TA),
    row(0xE30A, TA, {N, TA}, {TA}, {TA}, {TA}),
    row(0xE30B, TA, {N, TA, N}, {N, TA}, {TA}, {TA, N}),
    row(0xE30C, TA, {N, TA, F1, N}, {N, TA, F1}, {TA, F1}, {TA, F1, N}),
    row(0xE30D, TA, {N, TA, F1, N}, {N, TA, F1}, {TA, F1}, {TA, F1, N}),
    // DA
    row(0xE30E, DA, {TA}, {DA}, {DA}, {DA}),
    row(0xE30F, DA, {TA}, {DA}, {DA}, {DA}),
    row(0xE310, DA, {DA}, {DA, F1}, Rule::medialDaBeforeConsonant, {DA}),
    row(0xE311, DA, {N, DA}, {DA}, {DA}, {DA}),
    row(0xE312, DA, {N, DA, F1}, {DA}, {DA}, {DA, F1}),
    row(0xE313, DA, {N, DA, F1, N}, {DA, F1}, Rule::medialDaBeforeConsonant, {DA, F1, N}),
    row(0xE314, DA, {N, DA, N}, {N, DA}, Rule::medialDaBeforeVowel, {DA, N}),
    // CHA
    bare(0xE315, CHA),
    row(0xE316, CHA, {N, CHA}, {CHA}, {CHA}, {CHA}),
    row(0xE317, CHA, {CHA}, {CHA}, {CHA}, {CHA, N}),
    // JA
    bare(0xE318, JA),
    bare(0xE319, JA),
    bare(0xE31A, JA),
    row(0xE31B, JA, {N, JA}, {JA}, {JA}, {JA}),
    row(0xE31C, JA, {N, I}, {JA}, {JA}, {I}),
    row(0xE31D, JA, {N, JA, N}, {N, JA}, {JA}, {JA, N}),
    // YA
    bare(0xE31E, YA),
    row(0xE31F, YA, {N, YA}, {YA}, {YA}, {YA}),
    row(0xE320, YA, {YA}, {YA}, {YA}, {YA, N}),
    row(0xE321, YA, {YA, F1}, {YA, F1}, Rule::medialToothIOrYa, {YA}),
    // RA
    bare(0xE322, RA),
    bare(0xE323, RA),
    bare(0xE324, RA),
    row(0xE325, RA, {N, RA}, {RA}, {RA}, {RA}),
    row(0xE326, RA, {RA}, {RA}, {RA}, {RA, N}),
    row(0xE327, RA, {RA}, {RA}, {RA}, {RA, N}),
    bare(0xE328, RA),
    // WA
    bare(0xE329, WA),
    row(0xE32A, WA, {N, WA}, {WA}, {WA}, {WA}),
    row(0xE32B, WA, {N, U}, {WA}, {WA}, {WA, F1}),
    row(0xE32C, WA, {WA}, {WA}, {WA}, {WA, N}),
    // FA
    bare(0xE32D, FA),
    bare(0xE32E, FA),
    row(0xE32F, FA, {N, FA}, {FA}, {FA}, {FA}),
    bare(0xE330, FA),
    bare(0xE331, FA),
    bare(0xE332, FA),
    // KA
    bare(0xE333, KA),
    bare(0xE334, KA),
    row(0xE335, KA, {N, KA}, {KA}, {KA}, {KA}),
    bare(0xE336, KA),
    bare(0xE337, KA),
    bare(0xE338, KA),
    // KHA
    bare(0xE339, KHA),
    bare(0xE33A, KHA),
    row(0xE33B, KHA, {N, KHA}, {KHA}, {KHA}, {KHA}),
    bare(0xE33C, KHA),
    bare(0xE33D, KHA),
    bare(0xE33E, KHA),
    // TSA
    bare(0xE33F, TSA),
    row(0xE340, TSA, {N, TSA}, {TSA}, {TSA}, {TSA}),
    row(0xE341, TSA, {TSA}, {TSA}, {TSA}, {TSA, N}),
    // ZA
    bare(0xE342, ZA),
    row(0xE343, ZA, {N, ZA}, {ZA}, {ZA}, {ZA}),
    row(0xE344, ZA, {ZA}, {ZA}, {ZA}, {ZA, N}),
    // HAA
    bare(0xE345, HAA),
    row(0xE346, HAA, {N, HAA}, {HAA}, {HAA}, {HAA}),
    row(0xE347, HAA, {N, HAA, N}, {N, HAA}, {HAA}, {HAA, N}),
    // ZRA
    bare(0xE348, ZRA),
    row(0xE349, ZRA, {ZRA}, {ZRA}, {ZRA}, {ZRA, N}),
    row(0xE34A, ZRA, {N, ZRA}, {ZRA}, {ZRA}, {ZRA}),
    // LHA
    bare(0xE34B, LHA),
    row(0xE34C, LHA, {N, LHA}, {N, LHA}, {LHA}, {LHA}),
    row(0xE34D, LHA, {N, LHA}, {N, LHA}, {LHA}, {LHA}),
    // ZHI
    bare(0xE34E, ZHI),
    // CHI
    bare(0xE34F, CHI),
};

using Menksoft::kFirstLetterGlyph;
using Menksoft::kLetterGlyphCount;

constexpr std::array<GlyphDecoding, kLetterGlyphCount> byGlyph() {
    std::array<GlyphDecoding, kLetterGlyphCount> decodings{};
    for (const Row& r : kRows) decodings[r.glyph - kFirstLetterGlyph] = r.decoding;
    return decodings;
}

// The rows list every glyph of the range once, in order.
constexpr bool rowsFollowTheGlyphs() {
    if (std::size(kRows) != kLetterGlyphCount) return false;
    for (std::size_t i = 0; i < kLetterGlyphCount; ++i) {
        if (kRows[i].glyph != kFirstLetterGlyph + i) return false;
    }
    return true;
}
static_assert(rowsFollowTheGlyphs());

}  // namespace

constexpr std::array<GlyphDecoding, kLetterGlyphCount> kGlyphDecodings = byGlyph();
