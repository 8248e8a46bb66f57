#pragma once

// Menksoft code of a punctuation mark or Mongolian digit of text outside the
// Mongolian words; every other code unit maps to itself.
char16_t punctuationToMenksoft(char16_t c);
