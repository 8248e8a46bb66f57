/*
 * Decides by index from the word's start, so a word passed with text before it would be misjudged.
 */
#include "shared/mongol.h"

#include "shared/mongolian_letters.h"

namespace sarnel {

namespace Mongol {

bool needsLongToothU(std::u16string_view word, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ptrdiff_t(word.size())) return false;
    if (word[index] != letter::kOe && word[index] != letter::kUe) return false;
    switch (index) {
    case 0:
        return true;
    case 1:
        return letter::isConsonant(word[0]);
    case 2:
        // NA, FVS1, UE passes; NA, A, UE fails, as A already fills the first syllable.
        return letter::isConsonant(word[0]) && letter::isFreeVariationSelector(word[1]);
    default:
        return false;
    }
}

}  // namespace Mongol

}  // namespace sarnel
