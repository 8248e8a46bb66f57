#include "unicode/fixed_words.h"

#include <algorithm>
#include <unordered_map>

namespace sarnel {

namespace {

// A consonant followed by one vowel.
constexpr FixedWord kTwoLetterWords[] = {
    {u"\u1828\u1820", u"\uE2B3\uE268"},  // NA A
    {u"\u1828\u1821", u"\uE2B3\uE273"},  // NA E
    {u"\u1828\u1823", u"\uE2B3\uE286"},  // NA O
    {u"\u1828\u1824", u"\uE2B3\uE28E"},  // NA U
    {u"\u1828\u1825", u"\uE2B3\uE297"},  // NA OE
    {u"\u1828\u1826", u"\uE2B3\uE2A4"},  // NA UE
    {u"\u182A\u1820", u"\uE2C1\uE26B"},  // BA A
    {u"\u182A\u1821", u"\uE2C1\uE275"},  // BA E
    {u"\u182A\u1823", u"\uE2C2\uE287"},  // BA O
    {u"\u182A\u1824", u"\uE2C2\uE28F"},  // BA U
    {u"\u182A\u1825", u"\uE2C2\uE298"},  // BA OE
    {u"\u182A\u1826", u"\uE2C2\uE2A5"},  // BA UE
    {u"\u182B\u1820", u"\uE2C8\uE26B"},  // PA A
    {u"\u182B\u1821", u"\uE2C8\uE275"},  // PA E
    {u"\u182B\u1823", u"\uE2C9\uE287"},  // PA O
    {u"\u182B\u1824", u"\uE2C9\uE28F"},  // PA U
    {u"\u182B\u1825", u"\uE2C9\uE298"},  // PA OE
    {u"\u182B\u1826", u"\uE2C9\uE2A5"},  // PA UE
    {u"\u182C\u1820", u"\uE2D2\uE268"},  // QA A
    {u"\u182C\u1821", u"\uE2D0\uE275"},  // QA E
    {u"\u182C\u1823", u"\uE2CE\uE286"},  // QA O
    {u"\u182C\u1824", u"\uE2CE\uE28E"},  // QA U
    {u"\u182C\u1825", u"\uE2D4\uE298"},  // QA OE
    {u"\u182C\u1826", u"\uE2D4\uE2A5"},  // QA UE
    {u"\u182D\u1820", u"\uE2E4\uE268"},  // GA A
    {u"\u182D\u1821", u"\uE2E3\uE275"},  // GA E
    {u"\u182D\u1823", u"\uE2E1\uE286"},  // GA O
    {u"\u182D\u1824", u"\uE2E1\uE28E"},  // GA U
    {u"\u182D\u1825", u"\uE2E6\uE298"},  // GA OE
    {u"\u182D\u1826", u"\uE2E6\uE2A5"},  // GA UE
    {u"\u182E\u1820", u"\uE2F2\uE268"},  // MA A
    {u"\u182E\u1821", u"\uE2F2\uE273"},  // MA E
    {u"\u182E\u1823", u"\uE2F1\uE286"},  // MA O
    {u"\u182E\u1824", u"\uE2F1\uE28E"},  // MA U
    {u"\u182E\u1825", u"\uE2F1\uE297"},  // MA OE
    {u"\u182E\u1826", u"\uE2F1\uE2A4"},  // MA UE
    {u"\u182F\u1820", u"\uE2F8\uE268"},  // LA A
    {u"\u182F\u1821", u"\uE2F8\uE273"},  // LA E
    {u"\u182F\u1823", u"\uE2F7\uE286"},  // LA O
    {u"\u182F\u1824", u"\uE2F7\uE28E"},  // LA U
    {u"\u182F\u1825", u"\uE2F7\uE297"},  // LA OE
    {u"\u182F\u1826", u"\uE2F7\uE2A4"},  // LA UE
    {u"\u1830\u1820", u"\uE2FE\uE268"},  // SA A
    {u"\u1830\u1821", u"\uE2FE\uE273"},  // SA E
    {u"\u1830\u1823", u"\uE2FD\uE286"},  // SA O
    {u"\u1830\u1824", u"\uE2FD\uE28E"},  // SA U
    {u"\u1830\u1825", u"\uE2FD\uE297"},  // SA OE
    {u"\u1830\u1826", u"\uE2FD\uE2A4"},  // SA UE
    {u"\u1831\u1820", u"\uE304\uE268"},  // SHA A
    {u"\u1831\u1821", u"\uE304\uE273"},  // SHA E
    {u"\u1831\u1822", u"\uE303\uE27B"},  // SHA I
    {u"\u1831\u1823", u"\uE303\uE286"},  // SHA O
    {u"\u1831\u1824", u"\uE303\uE28E"},  // SHA U
    {u"\u1831\u1825", u"\uE303\uE297"},  // SHA OE
    {u"\u1831\u1826", u"\uE303\uE2A4"},  // SHA UE
    {u"\u1832\u1820", u"\uE309\uE268"},  // TA A
    {u"\u1832\u1821", u"\uE309\uE273"},  // TA E
    {u"\u1832\u1823", u"\uE308\uE286"},  // TA O
    {u"\u1832\u1824", u"\uE308\uE28E"},  // TA U
    {u"\u1832\u1825", u"\uE308\uE297"},  // TA OE
    {u"\u1832\u1826", u"\uE308\uE2A4"},  // TA UE
    {u"\u1833\u1820", u"\uE310\uE268"},  // DA A
    {u"\u1833\u1821", u"\uE310\uE273"},  // DA E
    {u"\u1833\u1822", u"\uE310\uE27B"},  // DA I
    {u"\u1833\u1823", u"\uE310\uE286"},  // DA O
    {u"\u1833\u1824", u"\uE310\uE28E"},  // DA U
    {u"\u1833\u1825", u"\uE310\uE297"},  // DA OE
    {u"\u1833\u1826", u"\uE310\uE2A4"},  // DA UE
    {u"\u1833\u1827", u"\uE310\uE2AF"},  // DA EE
    {u"\u1834\u1820", u"\uE315\uE268"},  // CHA A
    {u"\u1834\u1821", u"\uE315\uE273"},  // CHA E
    {u"\u1834\u1823", u"\uE315\uE286"},  // CHA O
    {u"\u1834\u1824", u"\uE315\uE28E"},  // CHA U
    {u"\u1834\u1825", u"\uE315\uE297"},  // CHA OE
    {u"\u1834\u1826", u"\uE315\uE2A4"},  // CHA UE
    {u"\u1835\u1820", u"\uE31A\uE268"},  // JA A
    {u"\u1835\u1821", u"\uE31A\uE273"},  // JA E
    {u"\u1835\u1823", u"\uE319\uE286"},  // JA O
    {u"\u1835\u1824", u"\uE319\uE28E"},  // JA U
    {u"\u1835\u1825", u"\uE319\uE297"},  // JA OE
    {u"\u1835\u1826", u"\uE319\uE2A4"},  // JA UE
    {u"\u1836\u1820", u"\uE31E\uE268"},  // YA A
    {u"\u1836\u1821", u"\uE31E\uE273"},  // YA E
    {u"\u1836\u1823", u"\uE31E\uE286"},  // YA O
    {u"\u1836\u1824", u"\uE31E\uE28E"},  // YA U
    {u"\u1836\u1825", u"\uE31E\uE297"},  // YA OE
    {u"\u1836\u1826", u"\uE31E\uE2A4"},  // YA UE
    {u"\u1837\u1820", u"\uE322\uE268"},  // RA A
    {u"\u1837\u1821", u"\uE322\uE273"},  // RA E
    {u"\u1837\u1823", u"\uE323\uE286"},  // RA O
    {u"\u1837\u1824", u"\uE323\uE28E"},  // RA U
    {u"\u1837\u1825", u"\uE323\uE297"},  // RA OE
    {u"\u1837\u1826", u"\uE323\uE2A4"},  // RA UE
    {u"\u1838\u1820", u"\uE329\uE268"},  // WA A
    {u"\u1838\u1821", u"\uE329\uE273"},  // WA E
    {u"\u1838\u1823", u"\uE329\uE286"},  // WA O
    {u"\u1838\u1824", u"\uE329\uE28E"},  // WA U
    {u"\u1838\u1825", u"\uE329\uE297"},  // WA OE
    {u"\u1838\u1826", u"\uE329\uE2A4"},  // WA UE
    {u"\u1839\u1820", u"\uE32D\uE26B"},  // FA A
    {u"\u1839\u1821", u"\uE32D\uE275"},  // FA E
    {u"\u1839\u1823", u"\uE32E\uE287"},  // FA O
    {u"\u1839\u1824", u"\uE32E\uE28F"},  // FA U
    {u"\u1839\u1825", u"\uE32E\uE298"},  // FA OE
    {u"\u1839\u1826", u"\uE32E\uE2A5"},  // FA UE
    {u"\u183A\u1820", u"\uE333\uE26B"},  // KA A
    {u"\u183A\u1821", u"\uE333\uE275"},  // KA E
    {u"\u183A\u1823", u"\uE334\uE287"},  // KA O
    {u"\u183A\u1824", u"\uE334\uE28F"},  // KA U
    {u"\u183A\u1825", u"\uE334\uE298"},  // KA OE
    {u"\u183A\u1826", u"\uE334\uE2A5"},  // KA UE
    {u"\u183B\u1820", u"\uE339\uE26B"},  // KHA A
    {u"\u183B\u1821", u"\uE339\uE275"},  // KHA E
    {u"\u183B\u1823", u"\uE33A\uE287"},  // KHA O
    {u"\u183B\u1824", u"\uE33A\uE28F"},  // KHA U
    {u"\u183B\u1825", u"\uE33A\uE298"},  // KHA OE
    {u"\u183B\u1826", u"\uE33A\uE2A5"},  // KHA UE
    {u"\u183C\u1820", u"\uE33F\uE268"},  // TSA A
    {u"\u183C\u1821", u"\uE33F\uE273"},  // TSA E
    {u"\u183C\u1823", u"\uE33F\uE286"},  // TSA O
    {u"\u183C\u1824", u"\uE33F\uE28E"},  // TSA U
    {u"\u183C\u1825", u"\uE33F\uE297"},  // TSA OE
    {u"\u183C\u1826", u"\uE33F\uE2A4"},  // TSA UE
    {u"\u183D\u1820", u"\uE342\uE268"},  // ZA A
    {u"\u183D\u1821", u"\uE342\uE273"},  // ZA E
    {u"\u183D\u1823", u"\uE342\uE286"},  // ZA O
    {u"\u183D\u1824", u"\uE342\uE28E"},  // ZA U
    {u"\u183D\u1825", u"\uE342\uE297"},  // ZA OE
    {u"\u183D\u1826", u"\uE342\uE2A4"},  // ZA UE
    {u"\u183E\u1820", u"\uE345\uE268"},  // HAA A
    {u"\u183E\u1821", u"\uE345\uE273"},  // HAA E
    {u"\u183E\u1823", u"\uE345\uE286"},  // HAA O
    {u"\u183E\u1824", u"\uE345\uE28E"},  // HAA U
    {u"\u183E\u1825", u"\uE345\uE297"},  // HAA OE
    {u"\u183E\u1826", u"\uE345\uE2A4"},  // HAA UE
    {u"\u183F\u1820", u"\uE348\uE268"},  // ZRA A
    {u"\u183F\u1821", u"\uE348\uE273"},  // ZRA E
    {u"\u183F\u1823", u"\uE348\uE286"},  // ZRA O
    {u"\u183F\u1824", u"\uE348\uE28E"},  // ZRA U
    {u"\u183F\u1825", u"\uE348\uE297"},  // ZRA OE
    {u"\u183F\u1826", u"\uE348\uE2A4"},  // ZRA UE
    {u"\u1840\u1820", u"\uE34B\uE268"},  // LHA A
    {u"\u1840\u1821", u"\uE34B\uE273"},  // LHA E
    {u"\u1840\u1823", u"\uE34B\uE286"},  // LHA O
    {u"\u1840\u1824", u"\uE34B\uE28E"},  // LHA U
    {u"\u1840\u1825", u"\uE34B\uE297"},  // LHA OE
    {u"\u1840\u1826", u"\uE34B\uE2A4"},  // LHA UE
    {u"\u1841\u1820", u"\uE34E\uE268"},  // ZHI A
    {u"\u1841\u1821", u"\uE34E\uE273"},  // ZHI E
    {u"\u1841\u1823", u"\uE34E\uE286"},  // ZHI O
    {u"\u1841\u1824", u"\uE34E\uE28E"},  // ZHI U
    {u"\u1841\u1825", u"\uE34E\uE297"},  // ZHI OE
    {u"\u1841\u1826", u"\uE34E\uE2A4"},  // ZHI UE
    {u"\u1842\u1820", u"\uE34F\uE268"},  // CHI A
    {u"\u1842\u1821", u"\uE34F\uE273"},  // CHI E
    {u"\u1842\u1823", u"\uE34F\uE286"},  // CHI O
    {u"\u1842\u1824", u"\uE34F\uE28E"},  // CHI U
    {u"\u1842\u1825", u"\uE34F\uE297"},  // CHI OE
    {u"\u1842\u1826", u"\uE34F\uE2A4"},  // CHI UE
};

// Suffixes: a vowel separator (standing in for a narrow no-break space) and the suffix letters.
constexpr FixedWord kSuffixWords[] = {
    {u"\u180E\u1820", u"\uE263\uE26A"},  // MVS A
    {u"\u180E\u1821", u"\uE263\uE274"},  // MVS E
    {u"\u180E\u1820\u1834\u1820", u"\uE263\uE267\uE317\uE268"},  // MVS A CHA A
    {u"\u180E\u1820\u1834\u1820\u182D\u1820\u1828", u"\uE263\uE267\uE317\uE26C\uE2EA\uE26C\uE2B5"},  // MVS A CHA A GA A NA
    {u"\u180E\u1822", u"\uE263\uE282"},  // MVS I
    {u"\u180E\u1822\u1836\u1820\u1837", u"\uE263\uE280\uE321\uE26C\uE325"},  // MVS I YA A RA
    {u"\u180E\u1822\u1836\u1821\u1837", u"\uE263\uE280\uE321\uE276\uE325"},  // MVS I YA E RA
    {u"\u180E\u1822\u1836\u1820\u1828", u"\uE263\uE280\uE321\uE26C\uE2B5"},  // MVS I YA A NA
    {u"\u180E\u1822\u1836\u1821\u1828", u"\uE263\uE280\uE321\uE276\uE2B5"},  // MVS I YA E NA
    {u"\u180E\u1824", u"\uE263\uE28D"},  // MVS U
    {u"\u180E\u1826", u"\uE263\uE2A3"},  // MVS UE
    {u"\u180E\u1824\u1828", u"\uE263\uE292\uE2B5"},  // MVS U NA
    {u"\u180E\u1826\u1828", u"\uE263\uE2AC\uE2B5"},  // MVS UE NA
    {u"\u180E\u1824\u1833", u"\uE263\uE292\uE311"},  // MVS U DA
    {u"\u180E\u1826\u1833", u"\uE263\uE2AC\uE311"},  // MVS UE DA
    {u"\u180E\u1834\u1824", u"\uE263\uE315\uE28D"},  // MVS CHA U
    {u"\u180E\u1834\u1826", u"\uE263\uE315\uE2A3"},  // MVS CHA UE
    {u"\u180E\u1832\u1824", u"\uE263\uE309\uE28D"},  // MVS TA U
    {u"\u180E\u1832\u1826", u"\uE263\uE309\uE2A3"},  // MVS TA UE
    {u"\u180E\u1832\u1826\u1837", u"\uE263\uE309\uE2AB\uE325"},  // MVS TA UE RA
    {u"\u180E\u1832\u1826\u1828\u1822", u"\uE263\uE309\uE2AB\uE2B7\uE27B"},  // MVS TA UE NA I
    {u"\u180E\u1836\u1826\u182D\u1821\u1828", u"\uE263\uE31E\uE2AB\uE2EB\uE277\uE2B5"},  // MVS YA UE GA E NA
    {u"\u180E\u182F\u1826\u182D\u1821", u"\uE263\uE2F8\uE2AB\uE2EB\uE275"},  // MVS LA UE GA E
    {u"\u180E\u1828\u1826\u182D\u1826\u1833", u"\uE263\uE2B3\uE2AB\uE2ED\uE2AC\uE311"},  // MVS NA UE GA UE DA
    {u"\u180E\u1828\u1826\u182D\u1821\u1828", u"\uE263\uE2B3\uE2AB\uE2EB\uE276\uE2B5"},  // MVS NA UE GA E NA
    {u"\u180E\u1836\u1826\u182E", u"\uE263\uE31E\uE2AB\uE2F3"},  // MVS YA UE MA
    {u"\u180E\u1836\u1826\u182E\u1830\u1821\u1828", u"\uE263\uE31E\uE2AB\uE2F5\uE301\uE276\uE2B5"},  // MVS YA UE MA SA E NA
    {u"\u180E\u182C\u1826", u"\uE263\uE2D4\uE2A7"},  // MVS QA UE
    {u"\u180E\u1836\u1822", u"\uE263\uE321\uE27B"},  // MVS YA I
    {u"\u180E\u1836\u1822\u1828", u"\uE263\uE321\uE27E\uE2B5"},  // MVS YA I NA
    {u"\u180E\u1833\u1820\u182D\u1820\u1828", u"\uE263\uE310\uE26C\uE2EA\uE26C\uE2B5"},  // MVS DA A GA A NA
    {u"\u180E\u1833\u1821\u182D\u1821\u1828", u"\uE263\uE310\uE276\uE2EB\uE277\uE2B5"},  // MVS DA E GA E NA
    {u"\u180E\u1833\u1824", u"\uE263\uE310\uE28D"},  // MVS DA U
    {u"\u180E\u1833\u1826", u"\uE263\uE310\uE2A3"},  // MVS DA UE
    {u"\u180E\u1833\u1820\u182D", u"\uE263\uE310\uE26C\uE2E7"},  // MVS DA A GA
    {u"\u180E\u1833\u1821\u182D", u"\uE263\uE310\uE276\uE2E8"},  // MVS DA E GA
    {u"\u180E\u1833\u1820\u182C\u1822", u"\uE263\uE310\uE26C\uE2DA\uE27C"},  // MVS DA A QA I
    {u"\u180E\u1833\u1821\u182C\u1822", u"\uE263\uE310\uE276\uE2DA\uE27C"},  // MVS DA E QA I
    {u"\u180E\u1833\u1824\u1837", u"\uE263\uE310\uE291\uE325"},  // MVS DA U RA
    {u"\u180E\u1833\u1826\u1837", u"\uE263\uE310\uE2AB\uE325"},  // MVS DA UE RA
    {u"\u180E\u1833\u1824\u1828\u1822", u"\uE263\uE310\uE291\uE2B7\uE27B"},  // MVS DA U NA I
    {u"\u180E\u1833\u1826\u1828\u1822", u"\uE263\uE310\uE2AB\uE2B7\uE27B"},  // MVS DA UE NA I
    {u"\u180E\u1833\u1824\u182D\u1820\u1837", u"\uE263\uE310\uE291\uE2EC\uE26C\uE325"},  // MVS DA U GA A RA
    {u"\u180E\u1833\u1826\u182D\u1821\u1837", u"\uE263\uE310\uE2AB\uE2EB\uE276\uE325"},  // MVS DA UE GA E RA
    {u"\u180E\u1833\u1820", u"\uE263\uE310\uE268"},  // MVS DA A
    {u"\u180E\u1833\u1821", u"\uE263\uE310\uE273"},  // MVS DA E
    {u"\u180E\u1824\u1824", u"\uE263\uE292\uE28D"},  // MVS U U
    {u"\u180E\u1826\u1826", u"\uE263\uE2AC\uE2A3"},  // MVS UE UE
};

// Words of a doubled long vowel.
constexpr FixedWord kDoubleVowelWords[] = {
    {u"\u1824\u1824", u"\uE292\uE28D"},  // U U
    {u"\u1826\u1826", u"\uE2AC\uE2A3"},  // UE UE
    {u"\u182A\u1826\u1826", u"\uE2C2\uE2AC\uE2A3"},  // BA UE UE
};

// Length of the longest key, of all keys or only of those that do not start
// with a vowel separator.
constexpr std::size_t longestKey(bool withSeparator) {
    std::size_t longest = 0;
    for (std::span<const FixedWord> table : {std::span<const FixedWord>(kTwoLetterWords),
                                             std::span<const FixedWord>(kSuffixWords),
                                             std::span<const FixedWord>(kDoubleVowelWords)}) {
        for (const FixedWord& entry : table) {
            if (withSeparator || entry.unicode.front() != u'\u180E') {
                longest = std::max(longest, entry.unicode.size());
            }
        }
    }
    return longest;
}

// Longer words cannot be in any table, so they skip the hashing.
constexpr std::size_t kLongestKey = longestKey(true);
constexpr std::size_t kLongestKeyWithoutSeparator = longestKey(false);

// Keys are a few code units long: a multiplicative hash over them is enough
// and cheaper than hashing their bytes.
struct WordHash {
    std::size_t operator()(std::u16string_view word) const noexcept {
        std::size_t hash = word.size();
        for (char16_t unit : word) hash = hash * 0x100000001B3ull + unit;
        return hash ^ (hash >> 29);
    }
};

using FixedWordMap = std::unordered_map<std::u16string_view, std::u16string_view, WordHash>;

const FixedWordMap& fixedWordMap() {
    static const FixedWordMap map = [] {
        FixedWordMap built;
        for (auto table : {twoLetterFixedWords(), suffixFixedWords(), doubleVowelFixedWords()}) {
            for (const FixedWord& entry : table) built.emplace(entry.unicode, entry.menksoft);
        }
        return built;
    }();
    return map;
}

}  // namespace

std::span<const FixedWord> twoLetterFixedWords() { return kTwoLetterWords; }

std::span<const FixedWord> suffixFixedWords() { return kSuffixWords; }

std::span<const FixedWord> doubleVowelFixedWords() { return kDoubleVowelWords; }

std::optional<std::u16string_view> checkFixedSequenceUniToMenk(std::u16string_view word) {
    if (word.size() < 2 || word.size() > kLongestKey) return std::nullopt;
    if (word.size() > kLongestKeyWithoutSeparator && word.front() != u'\u180E') return std::nullopt;
    const FixedWordMap& map = fixedWordMap();
    const auto found = map.find(word);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace sarnel
