#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <string>
#include <vector>

#include "app/models/search_match.h"
#include "menksoft_code/menksoft/convert_menksoft_to_unicode.h"

namespace sarnel {

// Menksoft-coded words in a text and their reading in Unicode, as the search
// finds and replaces in them. A word is a run of letter glyphs (U+E264 to
// U+E34F), led by the narrow space glyph U+E263 when it is a suffix: the unit
// the Menksoft to Unicode conversion reads one at a time, so that a stretch
// of text starting and ending outside words reads as it does in the whole text.
class MenksoftTextReading {
public:
    // Reads text[start, end); both should lie outside words (see wordStartAt
    // and wordEndAt).
    MenksoftTextReading(QStringView text, qsizetype start, qsizetype end);

    // The Unicode reading and, for each of its units, the units of the whole
    // text it was read from.
    const std::u16string& units() const { return m_units; }
    const std::vector<MenksoftSource>& sources() const { return m_sources; }
    // The reading with the units read from each of `matches` (ranges of the
    // whole text, in order, not overlapping) replaced by `replacement`. The
    // letters beside a replacement lose their selectors and NIRUGU, so that
    // converting the result gives them the forms of their new places.
    QString replaced(const QList<SearchMatch>& matches, QStringView replacement) const;

    // Whether the unit `c` chooses a letter's form: NIRUGU, a free variation
    // selector or a zero-width joiner.
    static bool isFormControl(QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x180A && u <= 0x180D) || u == 0x180F || u == 0x200C || u == 0x200D;
    }
    static bool isLetterGlyph(QChar c) { return c.unicode() >= 0xE264 && c.unicode() <= 0xE34F; }
    // Whether text[start, end) holds a letter glyph.
    static bool holdsLetterGlyph(QStringView text, qsizetype start, qsizetype end);
    // `position` when no word runs across it, otherwise the start of that word.
    static qsizetype wordStartAt(QStringView text, qsizetype position);
    // `position` when no word runs across it, otherwise the end of that word.
    static qsizetype wordEndAt(QStringView text, qsizetype position);
    // The start of the word `count` words before `position` (0 when there are fewer).
    static qsizetype wordsBack(QStringView text, qsizetype position, int count);
    // The end of the word `count` words after `position` (the text's end when there are fewer).
    static qsizetype wordsForward(QStringView text, qsizetype position, int count);

private:
    std::u16string m_units;
    std::vector<MenksoftSource> m_sources;
};

}  // namespace sarnel
