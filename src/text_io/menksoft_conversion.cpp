#include "text_io/menksoft_conversion.h"

#include "menksoft/convert_menksoft_to_unicode.h"
#include "unicode/convert_unicode_to_menksoft.h"

QString convertWith(Utf16Converter convert, const QString& text) {
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    const std::u16string converted = convert(units);
    // Taken unit for unit: QString::fromUtf16 would read a leading U+FEFF or
    // U+FFFE of the text as a byte-order mark.
    return QString(reinterpret_cast<const QChar*>(converted.data()), qsizetype(converted.size()));
}

bool convertInPieces(Utf16Converter convert, QStringView text, qsizetype pieceUnits,
                     const std::function<bool(QStringView converted)>& sink) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start + pieceUnits < text.size() ? text.indexOf(u'\n', start + pieceUnits) : -1;
        end = end < 0 ? text.size() : end + 1;
        const std::u16string converted =
            convert(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()) + start, std::size_t(end - start)));
        if (!sink(QStringView(converted.data(), qsizetype(converted.size())))) return false;
        start = end;
    }
    return true;
}

QString toMenksoft(const QString& text) { return convertWith(convertUnicodeToMenksoft, text); }

QString toUnicode(const QString& text) { return convertWith(convertMenksoftToUnicode, text); }
