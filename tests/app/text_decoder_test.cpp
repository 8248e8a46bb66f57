/*
 * Runs a table of byte strings through decodeBytes and checks the text and the encoding name it
 * reports: a byte order mark decides first, and bytes without one are UTF-8 when valid and Latin-1
 * otherwise.
 */
#include <gtest/gtest.h>

#include "app/services/text_decoder.h"

namespace {

struct DecodeCase {
    QByteArray bytes;
    QString content;
    QString encoding;
};

}  // namespace

TEST(DecodeBytes, RecognisesEncodingsInOrder) {
    // Literals with zero bytes need an explicit length, or they would end early. A single byte
    // left over at the end of UTF-16 input is dropped.
    const DecodeCase cases[] = {
        {QByteArray("\xEF\xBB\xBF\x41"), "A", "UTF-8 (BOM)"},
        {QByteArray("\xFF\xFE\x41\x00\x42\x00", 6), "AB", "UTF-16 LE"},
        {QByteArray("\xFF\xFE\x41\x00\x42", 5), "A", "UTF-16 LE"},
        {QByteArray("\xFE\xFF\x00\x41", 4), "A", "UTF-16 BE"},
        {QByteArray("\xFE\xFF", 2), "", "UTF-16 BE"},
        {QByteArray("\xFE\xFF\x00\x41\x00", 5), "A", "UTF-16 BE"},
        {QByteArray("\xC3\xA9"), QString(QChar(0xE9)), "UTF-8"},
        {QByteArray("\xE9"), QString(QChar(0xE9)), "Latin-1"},
        {QByteArray(), "", "UTF-8"},
        {QByteArray("plain ascii"), "plain ascii", "UTF-8"},
        {QByteArray("\xEF\xBB"), QString::fromLatin1("\xEF\xBB"), "Latin-1"},
        // An unpaired surrogate stays as it is in UTF-16.
        {QByteArray("\xFF\xFE\x00\xD8", 4), QString(QChar(0xD800)), "UTF-16 LE"},
    };
    for (const DecodeCase& c : cases) {
        const DecodedContent decoded = decodeBytes(c.bytes);
        EXPECT_EQ(decoded.content, c.content) << c.bytes.toHex().constData();
        EXPECT_EQ(decoded.encoding, c.encoding) << c.bytes.toHex().constData();
    }
}

TEST(DecodeBytes, MalformedUtf8AfterBomIsAnError) {
    // C3 opens a two-byte sequence that 28 cannot continue; after the mark there is no falling
    // back to Latin-1.
    EXPECT_THROW(decodeBytes(QByteArray("\xEF\xBB\xBF\xC3\x28")), DecodingError);
}
