#include "app/services/search_service.h"

#include <QStringMatcher>

namespace SearchService {

QList<SearchMatch> findAll(const QString& text, const QString& keyword, bool caseSensitive) {
    QList<SearchMatch> matches;
    if (keyword.isEmpty() || text.isEmpty()) return matches;
    // Qt folds case code point by code point (simple case folding), which
    // never changes a length: a match is as long as the keyword, and its
    // offsets are those of the text itself, with no folded copy of the text.
    const QStringMatcher matcher(keyword, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const int length = int(keyword.size());
    for (qsizetype i = matcher.indexIn(text, 0); i >= 0; i = matcher.indexIn(text, i + 1)) {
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

TextStats getTextStats(const QString& text) {
    TextStats stats;
    stats.totalLength = int(text.size());
    bool inWord = false;
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'\n':
                ++stats.lineCount;
                [[fallthrough]];
            case u'\t':
            case u'\r':
            case u' ':
                inWord = false;
                break;
            default:
                ++stats.characterCount;
                if (!inWord) ++stats.wordCount;
                inWord = true;
        }
    }
    return stats;
}

}  // namespace SearchService
