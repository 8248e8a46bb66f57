#pragma once

#include <QList>
#include <QString>

#include "app/models/search_match.h"
#include "app/models/text_stats.h"

// Stateless text operations of the search and the status bar.
namespace SearchService {

// Every occurrence of `keyword`, overlapping ones included, by increasing start.
// Without case sensitivity both sides are lower-cased code unit by code unit,
// so offsets found stay valid in the original text.
QList<SearchMatch> findAll(const QString& text, const QString& keyword, bool caseSensitive);
QString replaceSingle(const QString& text, const SearchMatch& match, const QString& replacement);
ReplaceResult replaceAll(const QString& text, const QString& keyword, const QString& replacement,
                         bool caseSensitive);
// Whether `c` separates words in the statistics: tab, line feed, carriage return, space.
bool isStatsWhitespace(QChar c);
TextStats getTextStats(QStringView text);

}  // namespace SearchService
