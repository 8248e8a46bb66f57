#include <gtest/gtest.h>

#include <QStringList>

#include "text_io/menksoft_conversion.h"

#include "menksoft/convert_menksoft_to_unicode.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

QString units(std::initializer_list<char16_t> list) {
    return QString(reinterpret_cast<const QChar*>(list.begin()), qsizetype(list.size()));
}

}  // namespace

// A converted text that starts with U+FEFF or U+FFFE is not read as a
// byte-order mark again: nothing is dropped and nothing is byte-swapped.
TEST(MenksoftConversion, LeadingMarksStayText) {
    // NA A after each mark.
    for (char16_t mark : {char16_t(0xFEFF), char16_t(0xFFFE)}) {
        const QString unicode = units({mark, 0x1828, 0x1820});
        const QString menksoft = toMenksoft(unicode);
        EXPECT_EQ(menksoft, units({mark, 0xE2B3, 0xE268})) << int(mark);
        EXPECT_EQ(toUnicode(menksoft), unicode) << int(mark);
    }
}

// Converting piece by piece, split after line feeds, gives the whole text's
// conversion in both directions, whatever the piece size; the pieces end only
// after a line feed or at the end.
TEST(MenksoftConversion, PiecesJoinIntoTheWholeConversion) {
    // Words with a suffix after U+202F, a separated final vowel, punctuation and
    // Latin, over lines of different lengths, with and without a final line feed.
    const QString line1 = QString::fromUtf8("ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ\u202Fᠦᠨ ᠡᠮ᠎ᠡ᠂ abc\n");
    const QString line2 = QString::fromUtf8("ᠬᠦᠮᠦᠨ ᠤᠨᠳᠤᠰᠤᠲᠠᠨ᠃\n\n");
    const QString text = (line1 + line2).repeated(5) + QString::fromUtf8("ᠭᠡᠷ");
    for (const Utf16Converter convert : {Utf16Converter(convertUnicodeToMenksoft), Utf16Converter(convertMenksoftToUnicode)}) {
        const QString source = convert == convertUnicodeToMenksoft ? text : toMenksoft(text);
        for (const qsizetype pieceUnits : {1, 7, 30, 1000}) {
            QString joined;
            QStringList pieces;
            ASSERT_TRUE(convertInPieces(convert, source, pieceUnits, [&](QStringView piece) {
                joined += piece;
                pieces << piece.toString();
                return true;
            }));
            EXPECT_EQ(joined, convertWith(convert, source)) << pieceUnits;
            for (qsizetype i = 0; i + 1 < pieces.size(); ++i) EXPECT_TRUE(pieces[i].endsWith(QLatin1Char('\n')));
        }
    }
}

// A sink that fails stops the conversion at once.
TEST(MenksoftConversion, FailingSinkStopsThePieces) {
    int calls = 0;
    const QString text = QStringLiteral("a\nb\nc\n");
    EXPECT_FALSE(convertInPieces(convertUnicodeToMenksoft, text, 1, [&](QStringView) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

}  // namespace sarnel
