#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menksoft/convert_menksoft_to_unicode.h"

#include "menksoft/glyph_table.h"
#include "shared/location.h"

namespace sarnel {

// Converts one Menksoft word to Unicode Mongolian. A word whole in a fixed-word
// table takes the table's Unicode form; otherwise every glyph gives its letter
// with the variation selectors and NIRUGU marks that make a Unicode renderer
// draw the glyph's form where it stands. The word may begin with the narrow
// space glyph U+E263 (a suffix). It holds no space of its own: splitting words
// written without a space between them is the text converter's work.
class MenksoftWord {
public:
    // `inputWord` must outlive the conversion.
    explicit MenksoftWord(std::u16string_view inputWord);

    std::u16string convertToUnicode();

    // Appends the Unicode form of the word to `output`. With `sources` (as
    // long as `output`), also appends where each new unit came from, the
    // word starting at `wordOffset` (see convertMenksoftToUnicodeWithSources).
    void appendUnicodeTo(std::u16string& output, std::vector<MenksoftSource>* sources = nullptr,
                         std::size_t wordOffset = 0);

private:
    // Sets the location of the glyph between `previous` and `next` (0 for none)
    // from which of them are letter glyphs.
    void updateLocation(char16_t previous, char16_t next);
    void convertGlyph(char16_t glyph, char16_t previous, char16_t next);
    void handleLetter(char16_t glyph, char16_t previous, char16_t next);
    void applyContextRule(ContextRule rule, char16_t glyph, char16_t letter, char16_t previous, char16_t next);
    bool inputWordContainsMasculineVowel();
    bool isSeparatedFinalVowel() const;

    void append(char16_t unit) { m_output->push_back(unit); }
    // The Unicode output of this word so far.
    std::u16string_view outputSoFar() const;

    std::u16string_view m_inputWord;
    Location m_location = Location::isol;
    std::u16string* m_output = nullptr;
    std::size_t m_outputStart = 0;
    std::optional<bool> m_containsMasculineVowel;
};

}  // namespace sarnel
