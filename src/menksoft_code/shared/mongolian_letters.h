#pragma once

// Code units of the Unicode Mongolian block that the converters name, and the
// letter groups their rules test.
namespace letter {

inline constexpr char16_t BIRGA = 0x1800;
inline constexpr char16_t NIRUGU = 0x180A;
inline constexpr char16_t FVS1 = 0x180B;
inline constexpr char16_t FVS2 = 0x180C;
inline constexpr char16_t FVS3 = 0x180D;
inline constexpr char16_t MVS = 0x180E;
inline constexpr char16_t FVS4 = 0x180F;

inline constexpr char16_t A = 0x1820;
inline constexpr char16_t E = 0x1821;
inline constexpr char16_t I = 0x1822;
inline constexpr char16_t O = 0x1823;
inline constexpr char16_t U = 0x1824;
inline constexpr char16_t OE = 0x1825;
inline constexpr char16_t UE = 0x1826;
inline constexpr char16_t EE = 0x1827;
inline constexpr char16_t NA = 0x1828;
inline constexpr char16_t ANG = 0x1829;
inline constexpr char16_t BA = 0x182A;
inline constexpr char16_t PA = 0x182B;
inline constexpr char16_t QA = 0x182C;
inline constexpr char16_t GA = 0x182D;
inline constexpr char16_t MA = 0x182E;
inline constexpr char16_t LA = 0x182F;
inline constexpr char16_t SA = 0x1830;
inline constexpr char16_t SHA = 0x1831;
inline constexpr char16_t TA = 0x1832;
inline constexpr char16_t DA = 0x1833;
inline constexpr char16_t CHA = 0x1834;
inline constexpr char16_t JA = 0x1835;
inline constexpr char16_t YA = 0x1836;
inline constexpr char16_t RA = 0x1837;
inline constexpr char16_t WA = 0x1838;
inline constexpr char16_t FA = 0x1839;
inline constexpr char16_t KA = 0x183A;
inline constexpr char16_t KHA = 0x183B;
inline constexpr char16_t TSA = 0x183C;
inline constexpr char16_t ZA = 0x183D;
inline constexpr char16_t HAA = 0x183E;
inline constexpr char16_t ZRA = 0x183F;
inline constexpr char16_t LHA = 0x1840;
inline constexpr char16_t ZHI = 0x1841;
inline constexpr char16_t CHI = 0x1842;

inline constexpr char16_t NNBSP = 0x202F;

// FVS1, FVS2, FVS3 or FVS4.
constexpr bool isFreeVariationSelector(char16_t c) {
    return (c >= FVS1 && c <= FVS3) || c == FVS4;
}

// U+180B to U+180F: the selectors and the vowel separator, which hold no letter.
constexpr bool isSelectorOrSeparator(char16_t c) { return c >= FVS1 && c <= FVS4; }

constexpr bool isVowel(char16_t c) { return c >= A && c <= EE; }

// O, U, OE, UE.
constexpr bool isRoundedVowel(char16_t c) { return c >= O && c <= UE; }

// NA through CHI.
constexpr bool isConsonant(char16_t c) { return c >= NA && c <= CHI; }

// BA, PA, FA, KA, KHA.
constexpr bool isBowConsonant(char16_t c) {
    return c == BA || c == PA || c == FA || c == KA || c == KHA;
}

// The bow consonants and QA, GA.
constexpr bool isBowOrVelarConsonant(char16_t c) { return isBowConsonant(c) || c == QA || c == GA; }

// ANG and the bow consonants.
constexpr bool isAngOrBowConsonant(char16_t c) { return c == ANG || isBowConsonant(c); }

}  // namespace letter
