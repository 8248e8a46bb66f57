#include "app/services/search_service.h"

#include <QStringMatcher>
#include <algorithm>


namespace {

void appendMatches(QList<SearchMatch>& matches, const QStringMatcher& matcher, QStringView text, qsizetype from,
                   qsizetype startBefore, int length) {
    for (qsizetype i = matcher.indexIn(text, from); i >= 0 && i < startBefore; i = matcher.indexIn(text, i + 1)) {
        matches.append({int(i), int(i) + length});
    }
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
    return matches;
}

QList<SearchMatch> findAllAfterEdit(const QList<SearchMatch>& oldMatches, const TextEdit& edit, const TextRope& text,
                                    const QString& keyword, bool caseSensitive) {
    if (keyword.isEmpty() || text.isEmpty()) return {};
    const qsizetype prefix = edit.start;
    // The common tail starts one unit late, so that the unit before each kept
    // match is also unchanged (a low surrogate folds with the one before it).
    const qsizetype suffix = std::max<qsizetype>(0, text.size() - edit.insertedEnd() - 1);
    const qsizetype oldTailStart = text.size() - edit.lengthChange() - suffix;
    const qsizetype tailStart = text.size() - suffix;
    const int shift = int(tailStart - oldTailStart);
    const int length = int(keyword.size());

    QList<SearchMatch> matches;
    matches.reserve(oldMatches.size() + 8);
    // Matches within the unchanged head stay.
    auto old = oldMatches.cbegin();
    for (; old != oldMatches.cend() && old->end <= prefix; ++old) matches.append(*old);
    // Matches that reach into the changed part are searched for again: they
    // start after the head and before the unchanged tail.
    const QStringMatcher matcher(keyword, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const qsizetype from = std::max<qsizetype>(0, prefix - length + 1);
    const qsizetype windowEnd = std::min(text.size(), tailStart + length - 1);
    // The window starts one unit early, for the same reason as the tail.
    const qsizetype windowStart = std::max<qsizetype>(0, from - 1);
    const QString window = text.mid(windowStart, windowEnd - windowStart);
    QList<SearchMatch> changed;
    appendMatches(changed, matcher, window, from - windowStart, tailStart - windowStart, length);
    for (const SearchMatch& m : changed) matches.append({m.start + int(windowStart), m.end + int(windowStart)});
    // Matches within the unchanged tail move with it.
    for (; old != oldMatches.cend(); ++old) {
        if (old->start >= oldTailStart) matches.append({old->start + shift, old->end + shift});
    }
    return matches;
}

QString replaceSingle(const QString& text, const SearchMatch& match, const QString& replacement) {
    QString result = text;
    result.replace(match.start, match.end - match.start, replacement);
    return result;
}

ReplaceResult replaceAll(const QString& text, const QString& keyword, const QString& replacement,
                         bool caseSensitive) {
    if (keyword.isEmpty()) return {text, 0};
    const QList<SearchMatch> matches = findAll(text, keyword, caseSensitive);
    if (matches.isEmpty()) return {text, 0};
    // Build the result in one pass from the left; a match overlapping the one
    // replaced before it is left as it is, so the result never depends on
    // ranges that an earlier replacement has already moved, and the count
    // says how many were really replaced.
    QString result;
    result.reserve(text.size());
    int p = 0;
    int count = 0;
    for (const SearchMatch& m : matches) {
        if (m.start < p) continue;
        result.append(QStringView(text).mid(p, m.start - p));
        result.append(replacement);
        p = m.end;
        ++count;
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
