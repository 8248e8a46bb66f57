#pragma once

#include <cstddef>
#include <string_view>

#include "shared/mongolian_letters.h"

namespace sarnel {

namespace detail {

// True when the code unit after `index` is A or E that ends `units` or is
// followed by a vowel separator: a separated final vowel.
constexpr bool isMvsAeWord(std::size_t index, std::u16string_view units) {
    const std::size_t next = index + 1;
    if (next >= units.size()) return false;
    if (units[next] != letter::kA && units[next] != letter::kE) return false;
    return next + 1 == units.size() || units[next + 1] == letter::kMvs;
}

// Cuts a Mongolian segment into MVS words and hands each to `onWord` in order.
// A vowel separator begins a new word, except before a separated final A or E,
// which stays with the word before it together with its separator. The words
// are consecutive slices of `segment`; none is empty.
template <typename OnWord>
void splitByMvsWords(std::u16string_view segment, OnWord&& onWord) {
    std::size_t begin = 0;
    std::size_t index = 0;
    while (index < segment.size()) {
        if (segment[index] != letter::kMvs) {
            ++index;
        } else if (isMvsAeWord(index, segment)) {
            index += 2;
            onWord(segment.substr(begin, index - begin));
            begin = index;
        } else {
            if (index > begin) onWord(segment.substr(begin, index - begin));
            begin = index;
            ++index;
        }
    }
    if (begin < segment.size()) onWord(segment.substr(begin));
}

}  // namespace detail

}  // namespace sarnel
