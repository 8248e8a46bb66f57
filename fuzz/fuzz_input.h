#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace sarnel {

// Helpers shared by the fuzz targets.

// The input read as UTF-16 code units, little-endian; an odd last byte is left out.
inline std::u16string utf16Units(const uint8_t* data, size_t size) {
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    return units;
}

// The input read as text, one byte for one unit of a small alphabet: letters
// whose cases fold in interesting ways (Kelvin sign, sharp s, final sigma,
// Deseret letters outside the basic plane), Mongolian letters and their
// controls, whitespace, and halves of surrogate pairs, alone or paired.
inline QString paletteText(const uint8_t* data, size_t size) {
    static constexpr char16_t kPalette[] = {
        u'a', u'A', u'b', u'B', u'k', u'K', u'\u212A', u'\u00DF', u'\u1E9E', u'\u03C3', u'\u03C2', u'\u03A3',
        u'\u0130', u'\u0131', u'\u1820', u'\u1821', u'\u1822', u'\u202F', u'\u180B', u'\u180E', u'\u200D', u' ',
        u'\n', u'\r', u'\t', u'\xD801', u'\xDC00', u'\xDC28', u'\xD83D', u'\xDE00', u'\uFFFD', u'0'};
    QString text(qsizetype(size), QChar(u' '));
    for (size_t i = 0; i < size; ++i) text[qsizetype(i)] = QChar(kPalette[data[i] % std::size(kPalette)]);
    return text;
}

inline QString qstringOf(std::u16string_view units) {
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

// Stops the run with `what` when a property does not hold; libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace sarnel
