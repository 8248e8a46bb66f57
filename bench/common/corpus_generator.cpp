/*
 * Builds pseudo-random text by appending one item after another, each followed by a space or a
 * line feed, until the requested length is reached, and then cuts it to size. A single generator
 * seeded once supplies every choice, so the text depends on the order of the draws as well as on
 * the seed: adding, dropping or moving one draw changes what follows it. The writer's string is
 * the only other state, and it is moved out at the end, so a writer serves for one text.
 */
#include "corpus_generator.h"

#include <array>
#include <random>
#include <string_view>

namespace sarnel {

namespace {

constexpr char16_t kNnbsp = 0x202F;
constexpr char16_t kMvs = 0x180E;

// Vowels by harmony class: A O U masculine, E OE UE feminine; I fits both.
constexpr std::array<char16_t, 4> kMasculineVowels{0x1820, 0x1823, 0x1824, 0x1822};
constexpr std::array<char16_t, 4> kFeminineVowels{0x1821, 0x1825, 0x1826, 0x1822};

// Common native consonants, weighted by repetition.
constexpr std::u16string_view kConsonants =
    u"\u1828\u1828\u1828\u182A\u182C\u182D\u182D\u182E\u182E\u182F\u182F\u1830\u1831"
    u"\u1832\u1833\u1833\u1834\u1835\u1836\u1837\u1837\u1838";

// Consonants that may close a syllable.
constexpr std::u16string_view kCodas = u"\u1828\u1829\u182A\u182D\u182E\u182F\u1830\u1833\u1837";

// Suffixes written after a narrow no-break space, by harmony class.
constexpr std::array<std::u16string_view, 9> kMasculineSuffixes{
    u"\u1824", u"\u1824\u1828", u"\u1833\u1824", u"\u1820\u1834\u1820", u"\u1822",
    u"\u1836\u1822\u1828", u"\u1822\u1836\u1820\u1837", u"\u1833\u1820\u182D\u1820\u1828",
    u"\u1833\u1824\u1837"};
// Matches the masculine table entry by entry, with 0x1821 for 0x1820 and 0x1826 for 0x1824;
// entries that hold only the vowel 0x1822 are the same in both.
constexpr std::array<std::u16string_view, 9> kFeminineSuffixes{
    u"\u1826", u"\u1826\u1828", u"\u1833\u1826", u"\u1821\u1834\u1821", u"\u1822",
    u"\u1836\u1822\u1828", u"\u1822\u1836\u1821\u1837", u"\u1833\u1821\u182D\u1821\u1828",
    u"\u1833\u1826\u1837"};

// Mongolian and vertical punctuation that follows a word.
constexpr std::u16string_view kPunctuation = u"\u1802\u1802\u1802\u1803\u1803\u1804\uFF1F\uFF01\u1801";

constexpr std::array<std::u16string_view, 6> kLatinWords{u"Sarnel", u"Unicode", u"Qt",
                                                         u"Menksoft", u"text", u"OK"};

class CorpusWriter {
public:
    // The spare 64 units cover the overshoot of the last item. The longest word has 9 units of
    // syllables, 6 of suffix with its space and 1 of punctuation, 17 with the separator.
    CorpusWriter(std::size_t size, std::uint32_t seed) : m_size(size), m_random(seed) {
        m_text.reserve(size + 64);
    }

    std::u16string take() {
        std::size_t sinceBreak = 0;
        while (m_text.size() < m_size) {
            const std::size_t before = m_text.size();
            appendItem();
            sinceBreak += m_text.size() - before;
            // The limit is drawn again after each item, between 200 and 499. At 350 units the line
            // ends with a chance of one half, and from 500 on it certainly ends. Separators are
            // not counted.
            if (sinceBreak > 200 + pick(300)) {
                m_text.push_back(u'\n');
                sinceBreak = 0;
            } else {
                m_text.push_back(u' ');
            }
        }
        // May cut the last word short, since the length has to be exact.
        m_text.resize(m_size);
        // The move is needed because a member, unlike a local variable, would be copied on return.
        return std::move(m_text);
    }

private:
    // Gives 0 to n - 1, so n must not be zero. A plain remainder keeps the text the same across
    // standard libraries, whose distributions may differ.
    std::size_t pick(std::size_t n) { return m_random() % n; }
    bool chance(unsigned percent) { return pick(100) < percent; }

    void appendItem() {
        const std::size_t kind = pick(100);
        if (kind < 88) {
            appendMongolianWord();
        } else if (kind < 92) {
            appendDigits(0x1810);
        } else if (kind < 94) {
            appendDigits(u'0');
        } else if (kind < 98) {
            appendChinese();
        } else {
            m_text.append(kLatinWords[pick(kLatinWords.size())]);
        }
    }

    void appendMongolianWord() {
        // Drawn once for the whole word, so that syllables, suffix and separated vowel agree in
        // harmony.
        const bool masculine = chance(55);
        const auto& vowels = masculine ? kMasculineVowels : kFeminineVowels;
        const std::size_t syllables = 1 + pick(3);
        for (std::size_t s = 0; s < syllables; ++s) {
            // Only the first syllable may lack its consonant, so two vowels never meet inside the
            // stem.
            if (s > 0 || chance(80)) m_text.push_back(kConsonants[pick(kConsonants.size())]);
            m_text.push_back(vowels[pick(vowels.size())]);
            if (chance(35)) m_text.push_back(kCodas[pick(kCodas.size())]);
        }
        // One draw decides both endings, so a word gets a suffix (25 in 100), a separated vowel (7
        // in 100) or neither.
        const std::size_t ending = pick(100);
        if (ending < 25) {
            const auto& suffixes = masculine ? kMasculineSuffixes : kFeminineSuffixes;
            m_text.push_back(kNnbsp);
            m_text.append(suffixes[pick(suffixes.size())]);
        } else if (ending < 32) {
            m_text.push_back(kMvs);
            m_text.push_back(masculine ? 0x1820 : 0x1821);
        }
        if (chance(12)) m_text.push_back(kPunctuation[pick(kPunctuation.size())]);
    }

    void appendDigits(char16_t zero) {
        const std::size_t count = 1 + pick(4);
        for (std::size_t i = 0; i < count; ++i) m_text.push_back(char16_t(zero + pick(10)));
    }

    void appendChinese() {
        const std::size_t count = 2 + pick(5);
        // The range ends at 0x9DFF, below the surrogates, so each character is one unit and the
        // final cut cannot split a pair.
        for (std::size_t i = 0; i < count; ++i) m_text.push_back(char16_t(0x4E00 + pick(0x5000)));
        if (chance(30)) m_text.push_back(u'\uFF0C');
    }

    std::size_t m_size;
    std::mt19937 m_random;
    std::u16string m_text;
};

}  // namespace

std::u16string generateMongolianCorpus(std::size_t codeUnits, std::uint32_t seed) {
    return CorpusWriter(codeUnits, seed).take();
}

}  // namespace sarnel
