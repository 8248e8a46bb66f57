// Unicode to Menksoft: never fails, bounded output, text outside the
// Mongolian letters and the punctuation it maps comes through unchanged.
#include <cstdint>

#include "conversion_properties.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unicode/punctuation_table.h"

namespace sarnel {

namespace {

bool isPlain(char16_t unit) {
    const bool mongolian = (unit >= 0x1800 && unit <= 0x18AF) || unit == 0x202F;
    return !mongolian && punctuationToMenksoft(unit) == unit;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string input = utf16Units(data, size);
    const std::u16string output = convertUnicodeToMenksoft(input);
    requireConversionProperties(input, output, 4, isPlain);
    return 0;
}
