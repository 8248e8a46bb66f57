#include "app/services/search_service.h"

#include <QStringMatcher>
#include <algorithm>

namespace {

QString lowerPerCodeUnit(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    std::transform(text.cbegin(), text.cend(), out.begin(), [](QChar c) { return c.toLower(); });
    return out;
}

}  // namespace

namespace SearchService {

QList<SearchMatch> findAll(const QString& text, const QString& keyword, bool caseSensitive) {
    QList<SearchMatch> matches;
    if (keyword.isEmpty() || text.isEmpty()) return matches;
    const QString haystack = caseSensitive ? text : lowerPerCodeUnit(text);
    const QStringMatcher matcher(caseSensitive ? keyword : lowerPerCodeUnit(keyword), Qt::CaseSensitive);
    const int length = int(keyword.size());
    for (qsizetype i = matcher.indexIn(haystack, 0); i >= 0; i = matcher.indexIn(haystack, i + 1)) {
        matches.append({int(i), int(i) + length});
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
    // Build the result in one pass; a match overlapping the one replaced
    // before it is left as it is, so the result never depends on ranges that
    // an earlier replacement has already moved.
    QString result;
    result.reserve(text.size());
    int p = 0;
    for (const SearchMatch& m : matches) {
        if (m.start < p) continue;
        result.append(QStringView(text).mid(p, m.start - p));
        result.append(replacement);
        p = m.end;
    }
    result.append(QStringView(text).mid(p));
    return {result, int(matches.size())};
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

TextStats getTextStats(QStringView text) {
    TextStats stats;
    stats.totalLength = int(text.size());
    bool inWord = false;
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
    return stats;
}

}  // namespace SearchService
