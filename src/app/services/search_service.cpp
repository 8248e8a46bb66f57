#include "app/services/search_service.h"

#include <QStringMatcher>
#include <algorithm>

#include "app/services/menksoft_keyword.h"
#include "app/services/menksoft_text_reading.h"
#include "text_io/menksoft_conversion.h"

namespace sarnel {

namespace {

// Whether a match starting or ending at `offset` would cut a character in two.
bool splitsSurrogatePair(QStringView text, qsizetype offset) {
    return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() && text[offset].isLowSurrogate();
}

// A keyword that starts or ends with half of a surrogate pair (pasted from a
// broken text) is never found inside a whole character: replacing it there
// would leave the other half alone.
void appendMatches(QList<SearchMatch>& matches, const QStringMatcher& matcher, QStringView text, qsizetype from,
                   qsizetype startBefore, int length) {
    for (qsizetype i = matcher.indexIn(text, from); i >= 0 && i < startBefore; i = matcher.indexIn(text, i + 1)) {
        if (splitsSurrogatePair(text, i) || splitsSurrogatePair(text, i + length)) continue;
        matches.append({int(i), int(i) + length});
    }
}

// The two lists of matches, each by increasing start, as one.
QList<SearchMatch> merged(const QList<SearchMatch>& a, const QList<SearchMatch>& b) {
    if (b.isEmpty()) return a;
    if (a.isEmpty()) return b;
    QList<SearchMatch> matches;
    matches.reserve(a.size() + b.size());
    std::merge(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(matches),
               [](const SearchMatch& x, const SearchMatch& y) {
                   return x.start != y.start ? x.start < y.start : x.end < y.end;
               });
    return matches;
}

}  // namespace

namespace SearchService {

QList<SearchMatch> findAll(const QString& text, const QString& keyword, bool caseSensitive) {
    QList<SearchMatch> matches;
    if (keyword.isEmpty() || text.isEmpty()) return matches;
    // Qt folds case code point by code point (simple case folding), which
    // never changes a length: a match is as long as the keyword, and its
    // offsets are those of the text itself, with no folded copy of the text.
    const QStringMatcher matcher(keyword, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    appendMatches(matches, matcher, text, 0, text.size(), int(keyword.size()));
    const MenksoftKeyword menksoft(keyword, caseSensitive);
    if (!menksoft.isSearched()) return matches;
    return merged(matches, menksoft.findAll(text));
}

QList<SearchMatch> findAllAfterEdit(const QList<SearchMatch>& oldMatches, const TextEdit& edit, const TextRope& text,
                                    const QString& keyword, bool caseSensitive) {
    if (keyword.isEmpty() || text.isEmpty()) return {};
    // Matches in Menksoft words are searched again around the words the edit
    // changed, the others around the changed units. A match outside the edit
    // holds the same units in both texts; one that touches it is found again.
    const MenksoftKeyword menksoft(keyword, caseSensitive);
    // The Menksoft words are read over the whole text.
    const QString* whole = menksoft.isSearched() ? &text.toString() : nullptr;
    QList<SearchMatch> oldPlain;
    QList<SearchMatch> oldMenksoft;
    if (menksoft.isSearched()) {
        for (const SearchMatch& match : oldMatches) {
            const bool afterEdit = match.start >= edit.removedEnd();
            if (!afterEdit && match.end > edit.start) continue;
            const int shift = afterEdit ? edit.lengthChange() : 0;
            const SearchMatch now{match.start + shift, match.end + shift};
            (MenksoftKeyword::isInMenksoftWords(*whole, now) ? oldMenksoft : oldPlain).append(match);
        }
    } else {
        oldPlain = oldMatches;
    }
    // The common head ends one unit early and the common tail starts one unit
    // late, so that the units on both sides of each kept match are unchanged
    // too (a low surrogate folds with the one before it, and a match never
    // cuts a surrogate pair).
    const qsizetype prefix = std::max<qsizetype>(0, edit.start - 1);
    const qsizetype suffix = std::max<qsizetype>(0, text.size() - edit.insertedEnd() - 1);
    const qsizetype oldTailStart = text.size() - edit.lengthChange() - suffix;
    const qsizetype tailStart = text.size() - suffix;
    const int shift = int(tailStart - oldTailStart);
    const int length = int(keyword.size());

    QList<SearchMatch> matches;
    matches.reserve(oldPlain.size() + 8);
    // Matches within the unchanged head stay.
    auto old = oldPlain.cbegin();
    for (; old != oldPlain.cend() && old->end <= prefix; ++old) matches.append(*old);
    // Matches that reach into the changed part are searched for again: they
    // start after the head and before the unchanged tail.
    const QStringMatcher matcher(keyword, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const qsizetype from = std::max<qsizetype>(0, prefix - length + 1);
    // The window starts one unit early and ends one unit late, for the same reason.
    const qsizetype windowEnd = std::min(text.size(), tailStart + length);
    const qsizetype windowStart = std::max<qsizetype>(0, from - 1);
    const QString window = text.mid(windowStart, windowEnd - windowStart);
    QList<SearchMatch> changed;
    appendMatches(changed, matcher, window, from - windowStart, tailStart - windowStart, length);
    for (const SearchMatch& m : changed) matches.append({m.start + int(windowStart), m.end + int(windowStart)});
    // Matches within the unchanged tail move with it.
    for (; old != oldPlain.cend(); ++old) {
        if (old->start >= oldTailStart) matches.append({old->start + shift, old->end + shift});
    }
    if (!menksoft.isSearched()) return matches;
    return merged(matches, menksoft.findAllAfterEdit(oldMenksoft, edit, *whole));
}

QString replaceSingle(const QString& text, const SearchMatch& match, const QString& replacement) {
    return replaceMatches(text, {match}, replacement).text;
}

ReplaceResult replaceAll(const QString& text, const QString& keyword, const QString& replacement,
                         bool caseSensitive) {
    if (keyword.isEmpty()) return {text, 0};
    return replaceMatches(text, findAll(text, keyword, caseSensitive), replacement);
}

ReplaceResult replaceMatches(const QString& text, const QList<SearchMatch>& matches, const QString& replacement) {
    if (matches.isEmpty()) return {text, 0};
    using Reading = MenksoftTextReading;
    // A replacement typed in Unicode goes into Menksoft words in the Menksoft code.
    const bool convertsReplacement = !MenksoftKeyword::holdsMenksoftCode(replacement);
    // Build the result in one pass from the left; a match overlapping the one
    // replaced before it is left as it is, so the result never depends on
    // ranges that an earlier replacement has already moved, and the count
    // says how many were really replaced.
    QString result;
    result.reserve(text.size());
    qsizetype p = 0;
    int count = 0;
    for (qsizetype i = 0; i < matches.size();) {
        const SearchMatch& m = matches[i];
        if (m.start < p) {
            ++i;
            continue;
        }
        if (!convertsReplacement || !MenksoftKeyword::isInMenksoftWords(text, m)) {
            result.append(QStringView(text).mid(p, m.start - p));
            result.append(replacement);
            p = m.end;
            ++count;
            ++i;
            continue;
        }
        // The words the match lies in are converted again with the
        // replacement in place of its letters, together with the other
        // matches in them.
        const qsizetype wordsStart = std::max(p, Reading::wordStartAt(text, m.start));
        qsizetype wordsEnd = Reading::wordEndAt(text, m.end);
        QList<SearchMatch> inWords{m};
        for (++i; i < matches.size() && matches[i].start < wordsEnd; ++i) {
            if (matches[i].start < inWords.back().end) continue;
            inWords.append(matches[i]);
            wordsEnd = std::max(wordsEnd, Reading::wordEndAt(text, matches[i].end));
        }
        result.append(QStringView(text).mid(p, wordsStart - p));
        result.append(toMenksoft(Reading(text, wordsStart, wordsEnd).replaced(inWords, replacement)));
        p = wordsEnd;
        count += int(inWords.size());
    }
    result.append(QStringView(text).mid(p));
    return {result, count};
}

bool isStatsWhitespace(QChar c) {
    switch (c.unicode()) {
        case u'\t':
        case u'\n':
        case u'\r':
        case u' ':
            return true;
        default:
            return false;
    }
}

namespace {

// Counts `text` into `stats`, a word already begun before it when `inWord`.
void countInto(QStringView text, TextStats& stats, bool& inWord) {
    for (QChar c : text) {
        if (isStatsWhitespace(c)) {
            if (c == u'\n') ++stats.lineCount;
            inWord = false;
        } else {
            ++stats.characterCount;
            if (!inWord) ++stats.wordCount;
            inWord = true;
        }
    }
}

}  // namespace

TextStats getTextStats(QStringView text) {
    TextStats stats;
    stats.totalLength = int(text.size());
    bool inWord = false;
    countInto(text, stats, inWord);
    return stats;
}

TextStats getTextStats(const TextRope& text) {
    TextStats stats;
    stats.totalLength = int(text.size());
    bool inWord = false;
    text.forEachChunk([&](QStringView chunk, qsizetype) { countInto(chunk, stats, inWord); });
    return stats;
}

}  // namespace SearchService

}  // namespace sarnel
