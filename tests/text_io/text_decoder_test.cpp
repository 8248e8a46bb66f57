#include <gtest/gtest.h>

#include "text_io/text_decoder.h"

namespace {

struct DecodeCase {
    QByteArray bytes;
    QString content;
    QString encoding;
    bool hasReplacements = false;
};

QString units(std::initializer_list<char16_t> list) {
    return QString(reinterpret_cast<const QChar*>(list.begin()), qsizetype(list.size()));
}

void expectDecodes(const DecodeCase& c) {
    const DecodedContent decoded = decodeBytes(c.bytes);
    EXPECT_EQ(decoded.content, c.content) << c.bytes.toHex(' ').constData();
    EXPECT_EQ(decoded.encoding, c.encoding) << c.bytes.toHex(' ').constData();
    EXPECT_EQ(decoded.hasReplacements, c.hasReplacements) << c.bytes.toHex(' ').constData();
}

}  // namespace

TEST(DecodeBytes, RecognisesEncodingsInOrder) {
    const DecodeCase cases[] = {
        {QByteArray("\xEF\xBB\xBF\x41"), "A", "UTF-8 (BOM)"},
        {QByteArray("\xFF\xFE\x41\x00\x42\x00", 6), "AB", "UTF-16 LE"},
        {QByteArray("\xFE\xFF\x00\x41", 4), "A", "UTF-16 BE"},
        {QByteArray("\xFE\xFF", 2), "", "UTF-16 BE"},
        {QByteArray("\xC3\xA9"), QString(QChar(0xE9)), "UTF-8"},
        {QByteArray("\xE9"), QString(QChar(0xE9)), "Latin-1"},
        {QByteArray(), "", "UTF-8"},
        {QByteArray("plain ascii"), "plain ascii", "UTF-8"},
        {QByteArray("\xEF\xBB"), QString::fromLatin1("\xEF\xBB"), "Latin-1"},
        // A surrogate pair is one character.
        {QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6), units({0xD83D, 0xDE00}), "UTF-16 LE"},
    };
    for (const DecodeCase& c : cases) expectDecodes(c);
}

// Only the first byte-order mark is taken away: a U+FEFF or U+FFFE after it,
// or at the start of a text without a mark, is text.
TEST(DecodeBytes, KeepsMarksAfterTheByteOrderMark) {
    const DecodeCase cases[] = {
        {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\x41"), units({0xFEFF, 'A'}), "UTF-8 (BOM)"},
        {QByteArray("\xEF\xBB\xBF\xEF\xBF\xBE\x41"), units({0xFFFE, 'A'}), "UTF-8 (BOM)"},
        {QByteArray("\xEF\xBF\xBE\x41"), units({0xFFFE, 'A'}), "UTF-8"},
        {QByteArray("\xFF\xFE\xFF\xFE\x41\x00", 6), units({0xFEFF, 'A'}), "UTF-16 LE"},
        {QByteArray("\xFF\xFE\xFE\xFF\x41\x00", 6), units({0xFFFE, 'A'}), "UTF-16 LE"},
        {QByteArray("\xFE\xFF\xFE\xFF\x00\x41", 6), units({0xFEFF, 'A'}), "UTF-16 BE"},
    };
    for (const DecodeCase& c : cases) expectDecodes(c);
}

// One rule for every encoding: what cannot be decoded in the recognised
// encoding becomes U+FFFD and is flagged; nothing is dropped or turned into "?".
TEST(DecodeBytes, UndecodableBytesBecomeReplacementCharacters) {
    const DecodeCase cases[] = {
        // Malformed UTF-8 after a UTF-8 byte-order mark.
        {QByteArray("\xEF\xBB\xBF\x41\xC3\x28"), units({'A', 0xFFFD, '('}), "UTF-8 (BOM)", true},
        {QByteArray("\xEF\xBB\xBF\xFF"), units({0xFFFD}), "UTF-8 (BOM)", true},
        {QByteArray("\xEF\xBB\xBF\xE1\xA0"), units({0xFFFD, 0xFFFD}), "UTF-8 (BOM)", true},
        // Unpaired surrogates, a reversed pair and an odd last byte in UTF-16.
        {QByteArray("\xFF\xFE\x00\xD8\x41\x00", 6), units({0xFFFD, 'A'}), "UTF-16 LE", true},
        {QByteArray("\xFF\xFE\x41\x00\x00\xDC", 6), units({'A', 0xFFFD}), "UTF-16 LE", true},
        {QByteArray("\xFF\xFE\x00\xDC\x00\xD8", 6), units({0xFFFD, 0xFFFD}), "UTF-16 LE", true},
        {QByteArray("\xFF\xFE\x41\x00\x42", 5), units({'A', 0xFFFD}), "UTF-16 LE", true},
        {QByteArray("\xFE\xFF\xD8\x00\x00\x41", 6), units({0xFFFD, 'A'}), "UTF-16 BE", true},
        {QByteArray("\xFE\xFF\x00\x41\x00", 5), units({'A', 0xFFFD}), "UTF-16 BE", true},
        {QByteArray("\xFE\xFF\x00", 3), units({0xFFFD}), "UTF-16 BE", true},
        // Without a byte-order mark, malformed UTF-8 is read as Latin-1, which decodes every byte.
        {QByteArray("\x41\xC3\x28"), QString::fromLatin1("\x41\xC3\x28"), "Latin-1"},
    };
    for (const DecodeCase& c : cases) expectDecodes(c);
}
