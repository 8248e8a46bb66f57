/*
 * Moves offsets to the edges of Menksoft words, reads a stretch of such words into Unicode and
 * rebuilds that reading with matches replaced. The position functions give the start and end that
 * a reading needs, outside words. The constructor converts the stretch and keeps, beside each
 * unit, the range it came from; replaced() walks units and ranges with one index to find what each
 * match covers. Ranges and matches both count in the whole text.
 */
#include "app/services/menksoft_text_reading.h"

#include <algorithm>

namespace sarnel {

namespace {

constexpr char16_t kNarrowSpaceGlyph = 0xE263;

// Whether a word runs across `position`: it has a word unit on either side.
bool isInsideWord(QStringView text, qsizetype position) {
    if (position <= 0 || position >= text.size()) return false;
    const QChar before = text[position - 1];
    return MenksoftTextReading::isLetterGlyph(text[position]) &&
           (MenksoftTextReading::isLetterGlyph(before) || before == kNarrowSpaceGlyph);
}

// The start of the word whose last letter glyph is text[end - 1].
qsizetype startOfWordEndingAt(QStringView text, qsizetype end) {
    qsizetype i = end;
    while (i > 0 && MenksoftTextReading::isLetterGlyph(text[i - 1])) --i;
    // Also reached when `end` comes right after the narrow space and the loop did not move: with
    // that glyph at 4 and letters at 5 and 6, an `end` of 5 or 7 gives 4.
    if (i > 0 && text[i - 1] == kNarrowSpaceGlyph) --i;
    return i;
}

}  // namespace

MenksoftTextReading::MenksoftTextReading(QStringView text, qsizetype start, qsizetype end) {
    const QStringView stretch = text.sliced(start, end - start);
    m_units = convertMenksoftToUnicodeWithSources(
        std::u16string_view(reinterpret_cast<const char16_t*>(stretch.utf16()), std::size_t(stretch.size())),
        m_sources);
    // The conversion saw only the stretch and counts from its start, while matches count in the
    // whole text.
    for (MenksoftSource& source : m_sources) {
        source.start += std::uint32_t(start);
        source.end += std::uint32_t(start);
    }
}

bool MenksoftTextReading::holdsLetterGlyph(QStringView text, qsizetype start, qsizetype end) {
    const QStringView range = text.sliced(start, end - start);
    return std::any_of(range.begin(), range.end(), isLetterGlyph);
}

qsizetype MenksoftTextReading::wordStartAt(QStringView text, qsizetype position) {
    return isInsideWord(text, position) ? startOfWordEndingAt(text, position) : position;
}

qsizetype MenksoftTextReading::wordEndAt(QStringView text, qsizetype position) {
    if (!isInsideWord(text, position)) return position;
    while (position < text.size() && isLetterGlyph(text[position])) ++position;
    return position;
}

qsizetype MenksoftTextReading::wordsBack(QStringView text, qsizetype position, int count) {
    // A word running across `position` is not counted: the walk begins at its start.
    qsizetype i = wordStartAt(text, position);
    for (int k = 0; k < count; ++k) {
        while (i > 0 && !isLetterGlyph(text[i - 1])) --i;
        if (i == 0) return 0;
        i = startOfWordEndingAt(text, i);
    }
    return i;
}

qsizetype MenksoftTextReading::wordsForward(QStringView text, qsizetype position, int count) {
    qsizetype i = wordEndAt(text, position);
    for (int k = 0; k < count; ++k) {
        while (i < text.size() && !isLetterGlyph(text[i])) ++i;
        while (i < text.size() && isLetterGlyph(text[i])) ++i;
    }
    return i;
}

QString MenksoftTextReading::replaced(const QList<SearchMatch>& matches, QStringView replacement) const {
    // Whether a unit read from `source` belongs to `match`; a space put
    // between two words belongs to a match that starts at it.
    const auto isIn = [](const MenksoftSource& source, const SearchMatch& match) {
        const qsizetype start = source.start;
        const qsizetype end = source.end;
        // The overlap test below would miss an empty source at the match's own start. With a match
        // [5, 8), the source [5, 5) belongs to it and [8, 8) does not.
        if (start == end) return match.start <= start && start < match.end;
        return start < match.end && end > match.start;
    };
    const std::size_t n = m_units.size();
    QString result;
    result.reserve(qsizetype(n) + replacement.size() * matches.size());
    std::size_t i = 0;
    // Appends the units before `end`; the first letter after a replacement
    // without its controls.
    const auto appendKept = [&](std::size_t end, bool afterReplacement) {
        // Controls go from both sides of the first kept letter, since they chose its form beside
        // the old neighbour.
        if (afterReplacement) {
            while (i < end && isFormControl(m_units[i])) ++i;
            if (i < end) result.append(QChar(m_units[i++]));
            while (i < end && isFormControl(m_units[i])) ++i;
        }
        for (; i < end; ++i) result.append(QChar(m_units[i]));
    };
    bool afterReplacement = false;
    for (const SearchMatch& match : matches) {
        // Stops at the match's end even when no unit was read from it, so the replacement still
        // goes in at its place.
        std::size_t first = i;
        while (first < n && qsizetype(m_sources[first].start) < match.end && !isIn(m_sources[first], match)) ++first;
        // Limits the trimming below to the units kept in this round, so that an earlier
        // replacement keeps its own last units.
        const qsizetype keptFrom = result.size();
        appendKept(first, afterReplacement);
        // The controls of the letter before the replacement.
        while (result.size() > keptFrom && isFormControl(result.back())) result.chop(1);
        while (i < n && isIn(m_sources[i], match)) ++i;
        result.append(replacement);
        afterReplacement = true;
    }
    appendKept(n, afterReplacement);
    return result;
}

}  // namespace sarnel
