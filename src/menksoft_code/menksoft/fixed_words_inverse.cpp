#include "menksoft/fixed_words_inverse.h"

#include <bitset>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "unicode/fixed_words.h"

namespace sarnel {

namespace {

// The Menksoft values are distinct across the three tables, so one map keyed
// by them answers for all three. Most words cannot be a key: the map is probed
// only for a word whose length and first code unit some key has.
class InverseTable {
public:
    InverseTable() {
        for (std::span<const FixedWord> table : {twoLetterFixedWords(), suffixFixedWords(), doubleVowelFixedWords()}) {
            for (const FixedWord& entry : table) {
                m_unicodeByMenksoft.emplace(entry.menksoft, entry.unicode);
                if (entry.menksoft.size() >= m_firstUnitsByLength.size()) {
                    m_firstUnitsByLength.resize(entry.menksoft.size() + 1);
                }
                m_firstUnitsByLength[entry.menksoft.size()].set(entry.menksoft.front());
            }
        }
    }

    std::optional<std::u16string_view> find(std::u16string_view word) const {
        if (!mayBeKey(word)) return std::nullopt;
        const auto found = m_unicodeByMenksoft.find(word);
        if (found == m_unicodeByMenksoft.end()) return std::nullopt;
        return found->second;
    }

private:
    bool mayBeKey(std::u16string_view word) const {
        if (word.empty() || word.size() >= m_firstUnitsByLength.size()) return false;
        return m_firstUnitsByLength[word.size()].test(word.front());
    }

    std::unordered_map<std::u16string_view, std::u16string_view> m_unicodeByMenksoft;
    // The first code units of the keys, by key length.
    std::vector<std::bitset<0x10000>> m_firstUnitsByLength;
};

}  // namespace

std::optional<std::u16string_view> checkFixedSequenceMenkToUni(std::u16string_view word) {
    static const InverseTable table;
    return table.find(word);
}

}  // namespace sarnel
