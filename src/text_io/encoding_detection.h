#pragma once

#include <QByteArrayView>

namespace sarnel {

// The evidence by which file decoding tells the codes of bytes that are not
// strict UTF-8 apart. Both look at the structure of the bytes above 0x7F,
// which is where the codes differ; ASCII says nothing.

// UTF-8 but for a few bad sequences: at least four in five of the non-ASCII
// sequences are valid UTF-8. Valid multi-byte UTF-8 (a lead byte followed by
// exactly the right number of 0x80..0xBF bytes) hardly ever arises by chance:
// in Latin-1 an accented letter is followed by ASCII, and in GB 18030 the
// second byte of a character is 0xA1..0xFE more often than not, so in either
// almost every non-ASCII sequence is invalid UTF-8.
bool isMostlyUtf8(QByteArrayView bytes);

// Plausibly GB 18030 (or its subsets GBK and GB 2312), given that the bytes
// decode as GB 18030 without error. Almost any pair of high bytes is a valid
// GB 18030 character, so strictness alone would take many Latin-1 texts
// ("Größe" is two Chinese characters). Chinese text and Menksoft archives,
// though, run in characters of telling forms, one after the other: two bytes
// both 0xA1..0xFE (the Chinese characters of GB 2312 and the user-defined
// areas that hold the Menksoft code points), or four bytes with an ASCII digit
// second and fourth (the rest of Unicode, standard Mongolian among it). Latin-1
// text has single accented letters between ASCII letters: it gives two high
// bytes in a row only where two accented letters meet, and four in a row, or
// a letter, a digit, a letter and a digit, almost never. So at least half of
// the multi-byte characters must be of a telling form and have a neighbour of
// a telling form.
bool looksLikeGb18030(QByteArrayView bytes);

}  // namespace sarnel
