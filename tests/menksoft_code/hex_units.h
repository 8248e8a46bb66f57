#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

namespace sarnel {

// UTF-16 code units written as space-separated hexadecimal numbers
// ("1828 1820"), so that test tables read like code charts.
inline std::u16string fromHex(std::string_view hex) {
    std::u16string units;
    std::istringstream in{std::string(hex)};
    unsigned value = 0;
    while (in >> std::hex >> value) units.push_back(char16_t(value));
    return units;
}

inline std::string toHex(std::u16string_view units) {
    std::string hex;
    char buffer[8];
    for (char16_t unit : units) {
        std::snprintf(buffer, sizeof buffer, "%04X", unsigned(unit));
        if (!hex.empty()) hex += ' ';
        hex += buffer;
    }
    return hex;
}

}  // namespace sarnel
