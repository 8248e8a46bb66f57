#include <gtest/gtest.h>

#include <QFile>

#include "text_io/file_names.h"

namespace sarnel {

TEST(FileNames, EveryByteSurvivesTheRoundTrip) {
    const QByteArray names[] = {
        "plain.txt",
        "\xE1\xA0\xAE\xE1\xA0\xA3.txt",   // Mongolian letters in UTF-8
        "\xEF\xBB\xBF" "bom.txt",          // a byte-order mark is a name's character
        "latin-\xE9.txt",                  // Latin-1, not UTF-8
        "\xFF\xFE\x80",                    // bytes never valid in UTF-8
        "\xED\xA0\x80",                    // an encoded surrogate
        "\xF4\x90\x80\x80",                // beyond U+10FFFF
        "\xE1\xA0",                        // a cut sequence
        "\xC0\xAF",                        // an overlong encoding
        "\xF0\x9F\x98\x80.txt",            // an emoji
        "\xF0\x9F\x82\x80\xFF",            // U+1F080, whose low surrogate looks like a kept byte
    };
    for (const QByteArray& name : names) {
        EXPECT_EQ(encodeFileName(decodeFileName(name)), name) << name.toHex(' ').constData();
    }
}

TEST(FileNames, ValidUtf8DecodesAsQtDoes) {
    for (const QByteArray& name : {QByteArray("a/b c.txt"), QByteArray("\xE1\xA0\xAE/\xE4\xB8\xAD.txt")}) {
        EXPECT_EQ(decodeFileName(name), QFile::decodeName(name));
        EXPECT_EQ(encodeFileName(QFile::decodeName(name)), name);
    }
}

TEST(FileNames, BytesThatAreNotUtf8StayDistinct) {
    // Two names that Qt's own decoding would both turn into "a\uFFFD".
    EXPECT_NE(decodeFileName("a\xFF"), decodeFileName("a\xFE"));
    EXPECT_EQ(decodeFileName("a\xFF").size(), 2);
}

}  // namespace sarnel
