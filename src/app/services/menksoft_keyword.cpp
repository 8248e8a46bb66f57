#include "app/services/menksoft_keyword.h"

#include <algorithm>
#include <vector>

#include "app/services/menksoft_text_reading.h"
#include "vertical_text/base/text_edit.h"

namespace sarnel {

namespace {

constexpr char16_t kNarrowSpaceGlyph = 0xE263;
// Starts to search that lie close together are read in one stretch, of at
// most about this many units.
constexpr qsizetype kMaxStretch = 1 << 16;

// The Menksoft code writes the vowel separator and the narrow no-break space
// alike; both compare as the narrow no-break space.
constexpr char16_t compared(char16_t c) { return c == 0x180E ? 0x202F : c; }

bool isMenksoftCodeUnit(QChar c) { return c.unicode() >= 0xE234 && c.unicode() <= 0xE34F; }

}  // namespace

MenksoftKeyword::MenksoftKeyword(const QString& keyword, bool caseSensitive) {
    if (holdsMenksoftCode(keyword)) return;
    m_compared.reserve(keyword.size());
    int runs = 0;
    bool inRun = false;
    for (QChar c : keyword) {
        if (MenksoftTextReading::isFormControl(c)) continue;
        m_compared.append(QChar(compared(c.unicode())));
        const LetterSet letter = letterSetOf(c.unicode());
        if (letter == 0) {
            inRun = false;
            continue;
        }
        if (!inRun) ++runs;
        inRun = true;
        if (runs == 1) m_firstLetters |= letter;
    }
    m_laterRuns = std::max(0, runs - 1);
    if (!isSearched()) return;
    // Mongolian has no case: a keyword without a letter of a cased script
    // is compared unit for unit, which is faster.
    const bool caseless = std::all_of(m_compared.cbegin(), m_compared.cend(), [](QChar c) {
        return (c.unicode() >= 0x1800 && c.unicode() <= 0x18AF) || c.unicode() == 0x202F ||
               (c.unicode() < 0x80 && !c.isLetter());
    });
    m_matcher = QStringMatcher(m_compared, caseSensitive || caseless ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool MenksoftKeyword::isInMenksoftWords(QStringView text, const SearchMatch& match) {
    return MenksoftTextReading::holdsLetterGlyph(text, match.start, match.end);
}

bool MenksoftKeyword::holdsMenksoftCode(QStringView text) {
    return std::any_of(text.begin(), text.end(), isMenksoftCodeUnit);
}

QList<SearchMatch> MenksoftKeyword::findAll(QStringView text) const {
    QList<SearchMatch> matches;
    if (isSearched()) appendFound(text, 0, text.size(), matches);
    return matches;
}

QList<SearchMatch> MenksoftKeyword::findAllAfterEdit(const QList<SearchMatch>& oldMatches, const TextEdit& edit,
                                                     QStringView text) const {
    if (!isSearched()) return {};
    using Reading = MenksoftTextReading;
    // The words an edit can change are those it touches or ends next to. An
    // occurrence reaching into them starts at most as many words before them
    // as the keyword has runs of letters after its first, and as many units
    // before that as the keyword is long.
    const qsizetype before = Reading::wordsBack(text, edit.start, m_laterRuns) - m_compared.size();
    const qsizetype from = Reading::wordStartAt(text, std::max<qsizetype>(0, before));
    const qsizetype to = Reading::wordEndAt(text, std::min<qsizetype>(text.size(), edit.insertedEnd() + 1));
    const int shift = edit.lengthChange();

    QList<SearchMatch> matches;
    matches.reserve(oldMatches.size() + 8);
    auto old = oldMatches.cbegin();
    for (; old != oldMatches.cend() && old->start < from; ++old) matches.append(*old);
    appendFound(text, from, to, matches);
    for (; old != oldMatches.cend(); ++old) {
        if (old->start + shift >= to) matches.append({old->start + shift, old->end + shift});
    }
    return matches;
}

void MenksoftKeyword::appendFound(QStringView text, qsizetype from, qsizetype to, QList<SearchMatch>& matches) const {
    const qsizetype keywordLength = m_compared.size();
    // The starts still to search, [first, last); none while first is negative.
    qsizetype first = -1;
    qsizetype last = -1;
    const auto searchStarts = [&] {
        if (first >= 0) appendStartingIn(text, first, last, matches);
        first = -1;
    };
    qsizetype previousWordEnd = from;
    qsizetype i = from;
    const qsizetype n = text.size();
    while (true) {
        while (i < n && !MenksoftTextReading::isLetterGlyph(text[i])) ++i;
        if (i == n) break;
        const qsizetype wordStart = i > from && text[i - 1] == kNarrowSpaceGlyph ? i - 1 : i;
        // An occurrence starts in this word or in the few units before it
        // that the keyword can begin with.
        const qsizetype start = std::max(previousWordEnd, wordStart - keywordLength);
        if (start >= to) break;
        LetterSet letters = 0;
        for (; i < n && MenksoftTextReading::isLetterGlyph(text[i]); ++i) letters |= possibleLetters(text[i].unicode());
        if ((letters & m_firstLetters) == m_firstLetters) {
            if (first < 0 || start > last || last - first > kMaxStretch) {
                searchStarts();
                first = start;
            }
            last = std::min(i, to);
        }
        previousWordEnd = i;
    }
    searchStarts();
}

void MenksoftKeyword::appendStartingIn(QStringView text, qsizetype from, qsizetype to,
                                       QList<SearchMatch>& matches) const {
    if (from >= to) return;
    using Reading = MenksoftTextReading;
    const qsizetype keywordLength = m_compared.size();
    // Read far enough for an occurrence that starts just before `to` to end.
    const qsizetype readEnd = std::min(text.size(), Reading::wordsForward(text, to, m_laterRuns + 1) + keywordLength);
    const Reading reading(text, Reading::wordStartAt(text, from), Reading::wordEndAt(text, readEnd));

    // The reading as compared, and where each of its units came from.
    const std::size_t n = reading.units().size();
    QString units(qsizetype(n), Qt::Uninitialized);
    std::vector<MenksoftSource> sources(n);
    QChar* out = units.data();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t unit = reading.units()[i];
        const MenksoftSource& source = reading.sources()[i];
        if (Reading::isFormControl(unit)) {
            const QChar first = source.end > source.start ? text[source.start] : QChar();
            if (Reading::isLetterGlyph(first) || first == kNarrowSpaceGlyph) continue;
        }
        out[kept] = QChar(compared(unit));
        sources[kept] = source;
        ++kept;
    }
    units.truncate(qsizetype(kept));

    for (qsizetype a = m_matcher.indexIn(units, 0); a >= 0; a = m_matcher.indexIn(units, a + 1)) {
        const SearchMatch match{int(sources[a].start), int(sources[a + keywordLength - 1].end)};
        if (match.start < from) continue;
        if (match.start >= to) break;
        // Text outside the Menksoft code is left to the search as it is written.
        if (!isInMenksoftWords(text, match)) continue;
        // Letters read from one fixed word all come from the whole word.
        if (!matches.isEmpty() && matches.back() == match) continue;
        matches.append(match);
    }
}

}  // namespace sarnel
