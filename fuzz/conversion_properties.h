#pragma once

#include <string_view>

#include "fuzz_input.h"

namespace sarnel {

// Properties both conversions keep: the output is at most `maxRatio` times
// as long as the input (plus a little), and every maximal run of code units
// that `isPlain` says the conversion does not touch comes through unchanged
// and in order.
template <typename IsPlain>
void requireConversionProperties(std::u16string_view input, std::u16string_view output, size_t maxRatio,
                                 IsPlain isPlain) {
    require(output.size() <= maxRatio * input.size() + 8, "the output is at most a small multiple of the input");
    size_t searchFrom = 0;
    for (size_t i = 0; i < input.size();) {
        if (!isPlain(input[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < input.size() && isPlain(input[end])) ++end;
        const size_t found = output.find(input.substr(i, end - i), searchFrom);
        require(found != std::u16string_view::npos, "text outside the converted ranges comes through unchanged");
        searchFrom = found + (end - i);
        i = end;
    }
}

}  // namespace sarnel
