#pragma once

#include <QList>
#include <QString>

#include "app/models/search_match.h"
#include "app/models/text_stats.h"
#include "vertical_text/base/text_edit.h"

namespace sarnel {

// Stateless text operations of the search and the status bar.
namespace SearchService {

// Every occurrence of `keyword`, overlapping ones included, by increasing start.
// Without case sensitivity letters compare by their case-folded forms; the
// offsets are always those of `text` itself. A keyword typed in Unicode
// Mongolian is also found in the text's Menksoft-coded words, whatever forms
// its letters take there (MenksoftKeyword). A match never starts or ends
// inside a surrogate pair.
QList<SearchMatch> findAll(const QString& text, const QString& keyword, bool caseSensitive);
// The matches of `keyword` in `text`, given the matches `oldMatches` that
// findAll gave with the same keyword and case setting for the text that
// `edit` turned into `text`: only around the edit is searched again, and the
// matches before it are kept, those after it moved by the change of length.
// The result equals findAll(text, keyword, caseSensitive).
QList<SearchMatch> findAllAfterEdit(const QList<SearchMatch>& oldMatches, const TextEdit& edit, const TextRope& text,
                                    const QString& keyword, bool caseSensitive);
QString replaceSingle(const QString& text, const SearchMatch& match, const QString& replacement);
// Replaces the matches from the left, skipping any that overlap a replaced
// one; the count is the number of matches replaced.
ReplaceResult replaceAll(const QString& text, const QString& keyword, const QString& replacement,
                         bool caseSensitive);
// Replaces `matches` (by increasing start) as replaceAll does. A match in
// Menksoft-coded words takes a replacement not in the Menksoft code in its
// conversion there: the words around it are converted again with the
// replacement in place of its letters, so that all take the forms of their
// new places.
ReplaceResult replaceMatches(const QString& text, const QList<SearchMatch>& matches, const QString& replacement);
// Whether `c` separates words in the statistics: tab, line feed, carriage return, space.
bool isStatsWhitespace(QChar c);
TextStats getTextStats(QStringView text);
inline TextStats getTextStats(const QString& text) { return getTextStats(QStringView(text)); }
// The same for a text held in a rope, chunk by chunk.
TextStats getTextStats(const TextRope& text);

}  // namespace SearchService

}  // namespace sarnel
