#pragma once

#include <cstdio>
#include <string>
#include <string_view>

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
