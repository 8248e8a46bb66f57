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

TextStatsCounter::TextStatsCounter(std::function<void()> counted) : m_tally(&tallyOf, std::move(counted)) {}

TextStatsCounter::Tally TextStatsCounter::tallyOf(QStringView text) {
    const TextStats stats = SearchService::getTextStats(text);
    return {stats.totalLength, stats.characterCount, stats.wordCount, stats.lineCount - 1};
}

TextStats TextStatsCounter::stats() const {
    const Tally& tally = m_tally.value();
    return {tally.length, tally.characters, tally.words, tally.lineFeeds + 1};
}

TextStats TextStatsCounter::reset(const QString& text) {
    m_tally.reset(text);
    return stats();
}

TextStats TextStatsCounter::apply(const TextEdit& edit, QStringView textAfter) {
    // A whole text replaced is counted on its own.
    const qsizetype lengthBefore = textAfter.size() - edit.lengthChange();
    if (edit.start == 0 && edit.removedLength() == lengthBefore) return reset(edit.inserted);
    // The text is head + removed + tail before and head + inserted + tail now.
    const QStringView head = textAfter.first(edit.start);
    const QStringView tail = textAfter.sliced(edit.insertedEnd());
    const Tally removed = tallyOf(edit.removed);
    const Tally added = tallyOf(edit.inserted);
    // Words of a joined text: the words of its parts less one for every word
    // that runs across a seam.
    m_tally.add({added.length - removed.length, added.characters - removed.characters,
                 added.words - removed.words + seams(head, edit.removed, tail) - seams(head, edit.inserted, tail),
                 added.lineFeeds - removed.lineFeeds});
    return stats();
}
