// The hand-written word list converted to Menksoft and back: stems, suffixes
// after a narrow no-break space, words with a separated final vowel,
// loanwords and words with variation selectors.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "menksoft/convert_menksoft_to_unicode.h"
#include "menksoft_words.h"
#include "shared/mongolian_letters.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unit_text.h"

namespace sarnel {

namespace {

std::u16string roundTrip(const std::u16string& word) { return convertMenksoftToUnicode(convertUnicodeToMenksoft(word)); }

// The letters of a word, without the marks that only choose a form.
std::u16string lettersOf(std::u16string_view word) {
    std::u16string letters;
    for (char16_t c : word) {
        if (!letter::isFreeVariationSelector(c) && c != letter::kNirugu) letters.push_back(c);
    }
    return letters;
}

}  // namespace

TEST(ListedWordsRoundTrip, EveryWordComesBackAsItWas) {
    // Variation sequences that the Menksoft code draws like another sequence
    // of the same letter, so they come back as that one.
    const std::map<std::u16string, std::u16string> drawnAsAnother = {
        // No Menksoft glyph has the final SA with FVS2, the medial JA with
        // FVS1 or the medial NA with FVS3 (drawn as the dotted NA).
        {u"ᠪᠥᠰ᠌", u"ᠪᠥᠰ"},
        {u"ᠬᠠᠷᠢᠰ᠌", u"ᠬᠠᠷᠢᠰ"},
        {u"ᠠᠵ᠋ᠠ", u"ᠠᠵᠠ"},
        {u"ᠠᠨ᠍ᠠ", u"ᠠᠨᠠ"},
        // The medial OE of the first syllable has its long tooth anyway.
        {u"ᠪᠥ᠋ᠬᠡ", u"ᠪᠥᠬᠡ"},
        {u"ᠭᠥ᠋ᠭᠡ", u"ᠭᠥᠭᠡ"},
        {u"ᠬᠥ᠋ᠨᠳᠡᠭᠡᠨ", u"ᠬᠥᠨᠳᠡᠭᠡᠨ"},
        {u"ᠲᠥ᠋ᠷᠢ", u"ᠲᠥᠷᠢ"},
        // The dotted NA before a vowel and the final GA
        // with FVS1 in a masculine word: the forms they have without it.
        {u"ᠰᠢᠨ᠋ᠡ", u"ᠰᠢᠨᠡ"},
        {u"ᠠᠭ᠋", u"ᠠᠭ"},
        // The medial GA with FVS3 is the undotted GA, which FVS1 selects.
        {u"ᠠᠭ᠍ᠠ", u"ᠠᠭ᠋ᠠ"},
    };
    const std::vector<std::u16string> words = listedWords();
    ASSERT_GE(words.size(), 300u);
    for (const std::u16string& word : words) {
        const std::u16string back = roundTrip(word);
        const auto exception = drawnAsAnother.find(word);
        EXPECT_EQ(utf8Units(back), utf8Units(exception == drawnAsAnother.end() ? word : exception->second))
            << hexUnits(word) << " came back as " << hexUnits(back);
        EXPECT_EQ(lettersOf(back), lettersOf(word)) << hexUnits(word);
    }
}

}  // namespace sarnel
