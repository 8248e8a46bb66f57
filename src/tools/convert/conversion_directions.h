#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace sarnel {

// A direction of conversion the command offers: its flag, a line of help, and
// the converter over UTF-16 code units.
struct ConversionDirection {
    const char* flag;
    const char* description;
    std::u16string (*convert)(std::u16string_view text);
};

std::span<const ConversionDirection> conversionDirections();

// The direction whose flag is `flag`, or nullptr.
const ConversionDirection* findConversionDirection(const QString& flag);

}  // namespace sarnel
