#include "app/services/text_stats_counter.h"

#include "app/services/search_service.h"

namespace {

// 1 when a word ending `before` goes on at the start of `after`: both sides
// are not empty and meet without whitespace.
int joins(QStringView before, QStringView after) {
    return !before.isEmpty() && !after.isEmpty() && !SearchService::isStatsWhitespace(before.back()) &&
                   !SearchService::isStatsWhitespace(after.front())
               ? 1
               : 0;
}

// The words that run across the seams of head + middle + tail, where only
// the first unit of `tail` is looked at.
int seams(QStringView head, QStringView middle, QStringView tail) {
    return joins(head, middle.isEmpty() ? tail : middle) + joins(middle, tail);
}

}  // namespace

const TextStats& TextStatsCounter::reset(QStringView text) {
    m_stats = SearchService::getTextStats(text);
    return m_stats;
}

const TextStats& TextStatsCounter::apply(const TextEdit& edit, QStringView textAfter) {
    // A whole text replaced is counted on its own.
    const qsizetype lengthBefore = textAfter.size() - edit.lengthChange();
    if (edit.start == 0 && edit.removedLength() == lengthBefore) return reset(edit.inserted);
    // The text is head + removed + tail before and head + inserted + tail now.
    const QStringView head = textAfter.first(edit.start);
    const QStringView tail = textAfter.sliced(edit.insertedEnd());
    const TextStats removed = SearchService::getTextStats(edit.removed);
    const TextStats added = SearchService::getTextStats(edit.inserted);
    // Words of a joined text: the words of its parts less one for every word
    // that runs across a seam.
    m_stats.totalLength = int(textAfter.size());
    m_stats.characterCount += added.characterCount - removed.characterCount;
    m_stats.lineCount += added.lineCount - removed.lineCount;
    m_stats.wordCount += added.wordCount - removed.wordCount + seams(head, edit.removed, tail) -
                         seams(head, edit.inserted, tail);
    return m_stats;
}
