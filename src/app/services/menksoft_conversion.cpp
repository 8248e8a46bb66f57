/*
 * Converts text between Unicode and Menksoft; both directions share convertWith and differ only in
 * the converter passed.
 */
#include "app/services/menksoft_conversion.h"

#include "menksoft/convert_menksoft_to_unicode.h"
#include "unicode/convert_unicode_to_menksoft.h"

QString convertWith(Utf16Converter convert, const QString& text) {
    // The view borrows the string's buffer, so it is valid only while `text` lives.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    const std::u16string converted = convert(units);
    return QString::fromUtf16(converted.data(), qsizetype(converted.size()));
}

QString toMenksoft(const QString& text) { return convertWith(convertUnicodeToMenksoft, text); }

QString toUnicode(const QString& text) { return convertWith(convertMenksoftToUnicode, text); }
