#pragma once

#include <cstddef>
#include <string_view>

namespace sarnel {

namespace Mongol {

// True when the code unit at `index` is OE or UE standing in the first
// syllable: at index 0, at index 1 after a consonant, or at index 2 after a
// consonant and one free variation selector. These take the long-tooth form.
bool needsLongToothU(std::u16string_view word, std::ptrdiff_t index);

}  // namespace Mongol

}  // namespace sarnel
