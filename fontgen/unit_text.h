#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace sarnel {

// UTF-16 code units written for people: as hexadecimal numbers ("1828 1820")
// and as UTF-8 text. The units are taken one by one (no surrogate pairs).
inline std::string hexUnits(std::u16string_view units) {
    std::string text;
    char buffer[8];
    for (char16_t unit : units) {
        std::snprintf(buffer, sizeof buffer, "%s%04X", text.empty() ? "" : " ", unsigned(unit));
        text += buffer;
    }
    return text;
}

inline std::string utf8Units(std::u16string_view units) {
    std::string out;
    for (char16_t c : units) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// UTF-8 text as UTF-16 code units; the text is taken to be valid UTF-8.
inline std::u16string utf16Units(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += length;
        if (c >= 0x10000) {
            out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
    return out;
}

}  // namespace sarnel
