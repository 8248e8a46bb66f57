#pragma once

namespace sarnel {

// Code units of the Unicode Mongolian block that the converters name, and the
// letter groups their rules test.
namespace letter {

inline constexpr char16_t kBirga = 0x1800;
inline constexpr char16_t kNirugu = 0x180A;
inline constexpr char16_t kFvs1 = 0x180B;
inline constexpr char16_t kFvs2 = 0x180C;
inline constexpr char16_t kFvs3 = 0x180D;
inline constexpr char16_t kMvs = 0x180E;
inline constexpr char16_t kFvs4 = 0x180F;

inline constexpr char16_t kA = 0x1820;
inline constexpr char16_t kE = 0x1821;
inline constexpr char16_t kI = 0x1822;
inline constexpr char16_t kO = 0x1823;
inline constexpr char16_t kU = 0x1824;
inline constexpr char16_t kOe = 0x1825;
inline constexpr char16_t kUe = 0x1826;
inline constexpr char16_t kEe = 0x1827;
inline constexpr char16_t kNa = 0x1828;
inline constexpr char16_t kAng = 0x1829;
inline constexpr char16_t kBa = 0x182A;
inline constexpr char16_t kPa = 0x182B;
inline constexpr char16_t kQa = 0x182C;
inline constexpr char16_t kGa = 0x182D;
inline constexpr char16_t kMa = 0x182E;
inline constexpr char16_t kLa = 0x182F;
inline constexpr char16_t kSa = 0x1830;
inline constexpr char16_t kSha = 0x1831;
inline constexpr char16_t kTa = 0x1832;
inline constexpr char16_t kDa = 0x1833;
inline constexpr char16_t kCha = 0x1834;
inline constexpr char16_t kJa = 0x1835;
inline constexpr char16_t kYa = 0x1836;
inline constexpr char16_t kRa = 0x1837;
inline constexpr char16_t kWa = 0x1838;
inline constexpr char16_t kFa = 0x1839;
inline constexpr char16_t kKa = 0x183A;
inline constexpr char16_t kKha = 0x183B;
inline constexpr char16_t kTsa = 0x183C;
inline constexpr char16_t kZa = 0x183D;
inline constexpr char16_t kHaa = 0x183E;
inline constexpr char16_t kZra = 0x183F;
inline constexpr char16_t kLha = 0x1840;
inline constexpr char16_t kZhi = 0x1841;
inline constexpr char16_t kChi = 0x1842;

inline constexpr char16_t kNnbsp = 0x202F;

// FVS1, FVS2, FVS3 or FVS4.
constexpr bool isFreeVariationSelector(char16_t c) {
    return (c >= kFvs1 && c <= kFvs3) || c == kFvs4;
}

// U+180B to U+180F: the selectors and the vowel separator, which hold no letter.
constexpr bool isSelectorOrSeparator(char16_t c) { return c >= kFvs1 && c <= kFvs4; }

constexpr bool isVowel(char16_t c) { return c >= kA && c <= kEe; }

// O, U, OE, UE.
constexpr bool isRoundedVowel(char16_t c) { return c >= kO && c <= kUe; }

// NA through CHI.
constexpr bool isConsonant(char16_t c) { return c >= kNa && c <= kChi; }

// BA, PA, FA, KA, KHA.
constexpr bool isBowConsonant(char16_t c) {
    return c == kBa || c == kPa || c == kFa || c == kKa || c == kKha;
}

// The bow consonants and QA, GA.
constexpr bool isBowOrVelarConsonant(char16_t c) { return isBowConsonant(c) || c == kQa || c == kGa; }

// ANG and the bow consonants.
constexpr bool isAngOrBowConsonant(char16_t c) { return c == kAng || isBowConsonant(c); }

}  // namespace letter

}  // namespace sarnel
