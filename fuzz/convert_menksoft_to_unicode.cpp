// Menksoft to Unicode: never fails, bounded output, text outside the Menksoft
// code points comes through unchanged.
#include <cstdint>

#include "conversion_properties.h"
#include "menksoft/convert_menksoft_to_unicode.h"

using namespace sarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string input = utf16Units(data, size);
    const std::u16string output = convertMenksoftToUnicode(input);
    requireConversionProperties(input, output, 8, [](char16_t unit) { return unit < 0xE000 || unit > 0xE7FF; });
    return 0;
}
