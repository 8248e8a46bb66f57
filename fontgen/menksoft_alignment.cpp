/*
 * Walks the Unicode text once, with `next` marking the first Menksoft unit not yet assigned, and
 * records an owner index for each unit consumed.
 */
#include "menksoft_alignment.h"

#include "shared/mongolian_letters.h"

namespace sarnel {

namespace {

constexpr char16_t kNarrowSpaceGlyph = 0xE263;
constexpr char16_t kNiruguGlyph = 0xE23E;

}  // namespace

std::optional<std::vector<std::size_t>> alignMenksoftToUnicode(std::u16string_view unicode,
                                                               std::u16string_view menksoft) {
    std::vector<std::size_t> owners;
    owners.reserve(menksoft.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < unicode.size(); ++i) {
        const char16_t c = unicode[i];
        if (letter::isFreeVariationSelector(c)) continue;
        const bool optional = c == letter::kMvs || c == letter::kNnbsp || c == letter::kNirugu;
        const char16_t optionalGlyph = c == letter::kNirugu ? kNiruguGlyph : kNarrowSpaceGlyph;
        if (optional) {
            // An optional character takes a unit only if its own glyph stands next. For letter,
            // MVS, letter the owners are {0, 1, 2} when U+E263 is present and {0, 2} when it is
            // not.
            if (next < menksoft.size() && menksoft[next] == optionalGlyph) {
                owners.push_back(i);
                ++next;
            }
            continue;
        }
        // A letter must take a unit, and never one of the two optional glyphs.
        if (next >= menksoft.size() || menksoft[next] == kNarrowSpaceGlyph || menksoft[next] == kNiruguGlyph) {
            return std::nullopt;
        }
        owners.push_back(i);
        ++next;
    }
    if (next != menksoft.size()) return std::nullopt;
    return owners;
}

}  // namespace sarnel
