#include <gtest/gtest.h>

#include <QStringEncoder>

#include "text_io/text_decoder.h"

namespace sarnel {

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
        // Without a byte-order mark, bytes that are not UTF-8 at all are read as Latin-1, which decodes every byte.
        {QByteArray("\x41\xC3\x28"), QString::fromLatin1("\x41\xC3\x28"), "Latin-1"},
    };
    for (const DecodeCase& c : cases) expectDecodes(c);
}

namespace {

const QString kMongolian = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \u182A\u1822\u1834\u1822\u182D");

QByteArray encoded(const char* encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    const QByteArray bytes = encoder.encode(text);
    EXPECT_FALSE(encoder.hasError()) << encoding << ' ' << text.toStdString();
    return bytes;
}

}  // namespace

// A UTF-8 file with a few bad bytes stays UTF-8, with U+FFFD for each bad
// sequence; a text that is not UTF-8 at all is not read as such.
TEST(DecodeBytes, UTF8WithAFewBadBytesStaysUTF8) {
    const QByteArray mongolian = kMongolian.toUtf8();
    const QString replaced = QString(kMongolian).insert(6, QChar(0xFFFD));
    const DecodeCase cases[] = {
        // A letter cut short (a U+FFFD for each byte left of it), a stray byte, a Latin-1 letter amid Mongolian.
        {QByteArray(mongolian).remove(17, 1), QString(kMongolian).replace(5, 1, QStringLiteral(u"\uFFFD\uFFFD")), "UTF-8", true},
        {QByteArray(mongolian).insert(18, '\xFF'), replaced, "UTF-8", true},
        {QByteArray(mongolian).insert(18, '\xE9'), replaced, "UTF-8", true},
        {QByteArray("na\xC3\xAFve caf\xE9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9""e"),
         QStringLiteral(u"naïve caf\uFFFD crème brûlée"), "UTF-8", true},
        // As many bad sequences as good ones: not UTF-8.
        {QByteArray("caf\xC3\xA9 cr\xE8me"), QString::fromLatin1("caf\xC3\xA9 cr\xE8me"), "Latin-1"},
    };
    for (const DecodeCase& c : cases) expectDecodes(c);
}

// Chinese and Menksoft text in GB 18030 or GBK is recognised; European text
// in Latin-1 is not taken for it, though many such texts are valid GB 18030.
TEST(DecodeBytes, TellsGB18030FromLatin1) {
    const QString chinese[] = {
        QStringLiteral(u"这是一份用中文写的文件，里面有标点符号。"),
        QStringLiteral(u"第1章 概述\n蒙古文是从上到下竖着写的。"),
        QStringLiteral(u"鄂尔多斯 2024 年档案"),
        // Menksoft glyphs (user-defined areas) with Chinese and ASCII around them.
        QStringLiteral(u"\uE2B1\uE27E\uE2E6 \uE2EC\uE264\uE30E\uE2A3 (蒙科立)\n\uE234\uE235\uE34F"),
    };
    for (const QString& text : chinese) {
        expectDecodes({encoded("GB18030", text), text, "GB 18030"});
        expectDecodes({encoded("GBK", text), text, "GB 18030"});
    }
    // Characters outside GBK take four bytes: standard Mongolian, for one.
    const QString fourBytes[] = {
        QStringLiteral(u"朱镕基的“镕”字在 GBK 里，€ 也在；𠀀 用四个字节。"),
        kMongolian + QStringLiteral(u"（蒙古文）"),
        kMongolian,
    };
    for (const QString& text : fourBytes) expectDecodes({encoded("GB18030", text), text, "GB 18030"});

    const char* european[] = {
        "Caf\xE9 au lait, cr\xE8me br\xFBl\xE9""e, d\xE9j\xE0-vu",
        "Gr\xFC\xDF""e aus M\xFCnchen, die Stra\xDF""e ist sch\xF6n.",
        "\xC7""a co\xFBte tr\xE8s cher \xE0 No\xEBl.",
        "Die Gr\xF6\xDF""e der T\xFCr",
        "Gr\xF6\xDF""e",
        "s\xFC\xDF",
        "\xC9t\xE9 \xE0 l'h\xF4tel, na\xEFve fa\xE7""ade.",
        "El ni\xF1o est\xE1 ma\xF1""ana en Espa\xF1""a.",
    };
    for (const char* text : european) expectDecodes({QByteArray(text), QString::fromLatin1(text), "Latin-1"});
}

// The Menksoft code points in GB 18030's user-defined areas decode to the
// Private Use Area where the Menksoft code lies.
TEST(DecodeBytes, GB18030UserDefinedAreasAreTheMenksoftCode) {
    const DecodeCase cases[] = {
        {QByteArray("\xF8\xA1\xF8\xA2 \xFB\xA2\xF8\xA1"), units({0xE234, 0xE235, ' ', 0xE34F, 0xE234}), "GB 18030"},
        {QByteArray("\xAA\xA1\xAF\xFE\xC4\xE3\xBA\xC3"), units({0xE000, 0xE233, 0x4F60, 0x597D}), "GB 18030"},
    };
    for (const DecodeCase& c : cases) expectDecodes(c);
}

// Reading again in a chosen encoding: every byte-order mark of that encoding
// goes, bad bytes become U+FFFD, the label is the choice.
TEST(DecodeBytesAs, DecodesInTheChosenEncoding) {
    const QString chinese = QStringLiteral(u"中文檔案，繁體字。");
    const std::pair<QString, DecodeCase> cases[] = {
        {"Big5", {encoded("Big5", chinese), chinese, "Big5"}},
        {"Big5", {QByteArray("\xA4\xA4\xA4\xE5"), QStringLiteral(u"中文"), "Big5"}},
        {"GB 18030", {QByteArray("\xC4\xE3\xBA\xC3"), QStringLiteral(u"你好"), "GB 18030"}},
        {"GB 18030", {QByteArray("\xC4\xE3\xFF"), units({0x4F60, 0xFFFD}), "GB 18030", true}},
        {"Latin-1", {QByteArray("\xC4\xE3\xBA\xC3"), QString::fromLatin1("\xC4\xE3\xBA\xC3"), "Latin-1"}},
        {"UTF-8", {QByteArray("caf\xE9"), units({'c', 'a', 'f', 0xFFFD}), "UTF-8", true}},
        {"UTF-8", {QByteArray("\xEF\xBB\xBF\x41"), "A", "UTF-8 (BOM)"}},
        {"UTF-16 LE", {QByteArray("\x41\x00\x42\x00", 4), "AB", "UTF-16 LE"}},
        {"UTF-16 LE", {QByteArray("\xFF\xFE\x41\x00", 4), "A", "UTF-16 LE"}},
        {"UTF-16 BE", {QByteArray("\x00\x41\x00\x42", 4), "AB", "UTF-16 BE"}},
        {"UTF-16 BE", {QByteArray("\x00\x41\x00", 3), units({'A', 0xFFFD}), "UTF-16 BE", true}},
    };
    for (const auto& [chosen, expected] : cases) {
        const DecodedContent decoded = decodeBytesAs(expected.bytes, chosen);
        EXPECT_EQ(decoded.content, expected.content) << chosen.toStdString();
        EXPECT_EQ(decoded.encoding, expected.encoding) << chosen.toStdString();
        EXPECT_EQ(decoded.hasReplacements, expected.hasReplacements) << chosen.toStdString();
    }
    EXPECT_EQ(chosenEncodings(), QStringList({"UTF-8", "UTF-16 LE", "UTF-16 BE", "GB 18030", "Big5", "Latin-1"}));
}

}  // namespace sarnel
