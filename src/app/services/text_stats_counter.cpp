#include "app/services/text_stats_counter.h"

#include <algorithm>

#include "app/services/search_service.h"
#include "vertical_text/base/text_affixes.h"

namespace {

// 1 when a word ending `before` goes on at the start of `after`: both sides
// are not empty and meet without whitespace.
int joins(QStringView before, QStringView after) {
    return !before.isEmpty() && !after.isEmpty() && !SearchService::isStatsWhitespace(before.back()) &&
                   !SearchService::isStatsWhitespace(after.front())
               ? 1
               : 0;
}

}  // namespace

const TextStats& TextStatsCounter::update(const QString& text) {
    if (text.constData() == m_text.constData() && text.size() == m_text.size()) return m_stats;  // the same data
    // The text is start + oldMiddle + end before and start + newMiddle + end now.
    const auto [start, end] = commonAffixes(text, m_text);
    const QStringView before(m_text);
    const QStringView now(text);
    const QStringView head = now.first(start);
    const QStringView tail = now.last(end);
    const QStringView oldMiddle = before.sliced(start, before.size() - start - end);
    const QStringView newMiddle = now.sliced(start, now.size() - start - end);
    const TextStats removed = SearchService::getTextStats(oldMiddle);
    const TextStats added = SearchService::getTextStats(newMiddle);

    // Words of a joined text: the words of its parts less one for every word
    // that runs across a seam.
    const auto seams = [&](QStringView middle, QStringView middleAndTail) {
        return joins(head, middleAndTail) + joins(middle, tail);
    };
    m_stats.totalLength = int(text.size());
    m_stats.characterCount += added.characterCount - removed.characterCount;
    m_stats.lineCount += added.lineCount - removed.lineCount;
    m_stats.wordCount += added.wordCount - removed.wordCount + seams(oldMiddle, before.sliced(start)) -
                         seams(newMiddle, now.sliced(start));
    m_text = text;
    return m_stats;
}
