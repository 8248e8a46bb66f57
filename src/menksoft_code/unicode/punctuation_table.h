#pragma once

namespace sarnel {

namespace detail {

char16_t punctuationTableLookup(char16_t c);

}  // namespace detail

// Menksoft code of a punctuation mark or Mongolian digit of text outside the
// Mongolian words; every other code unit maps to itself. ASCII, the Mongolian
// letters and the CJK ideographs lie in gaps of the table and are answered
// inline.
inline char16_t punctuationToMenksoft(char16_t c) {
    if (c < 0x00B7 || (c > 0x1819 && c < 0x203B) || (c > 0x300B && c < 0xFE10)) return c;
    return detail::punctuationTableLookup(c);
}

}  // namespace sarnel
