#include "menksoft/fixed_words_inverse.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "unicode/fixed_words.h"

namespace {

// The Menksoft values are distinct across the three tables, so one map keyed
// by them answers for all three.
struct InverseTable {
    std::unordered_map<std::u16string_view, std::u16string_view> unicodeByMenksoft;
    std::size_t longestKey = 0;  // longer words skip the hashing

    InverseTable() {
        for (std::span<const FixedWord> table : {twoLetterFixedWords(), suffixFixedWords(), doubleVowelFixedWords()}) {
            for (const FixedWord& entry : table) {
                unicodeByMenksoft.emplace(entry.menksoft, entry.unicode);
                longestKey = std::max(longestKey, entry.menksoft.size());
            }
        }
    }
};

const InverseTable& inverseTable() {
    static const InverseTable table;
    return table;
}

}  // namespace

std::optional<std::u16string_view> checkFixedSequenceMenkToUni(std::u16string_view word) {
    const InverseTable& table = inverseTable();
    if (word.size() > table.longestKey) return std::nullopt;
    const auto found = table.unicodeByMenksoft.find(word);
    if (found == table.unicodeByMenksoft.end()) return std::nullopt;
    return found->second;
}
