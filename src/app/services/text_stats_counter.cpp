#include "app/services/text_stats_counter.h"

#include "app/services/search_service.h"

#include <optional>

namespace sarnel {

namespace {

// 1 when a word ending in `before` goes on at `after`: both are there and neither is whitespace.
int joins(std::optional<QChar> before, std::optional<QChar> after) {
    return before && after && !SearchService::isStatsWhitespace(*before) && !SearchService::isStatsWhitespace(*after)
               ? 1
               : 0;
}

std::optional<QChar> firstOf(const TextRope& text) { return text.isEmpty() ? std::nullopt : std::optional(text.front()); }
std::optional<QChar> lastOf(const TextRope& text) { return text.isEmpty() ? std::nullopt : std::optional(text.back()); }

}  // namespace

TextStatsCounter::TextStatsCounter(std::function<void()> counted) : m_tally(&tallyOf, std::move(counted)) {}

TextStatsCounter::Tally TextStatsCounter::tallyOf(const TextRope& text) {
    const TextStats stats = SearchService::getTextStats(text);
    return {stats.totalLength, stats.characterCount, stats.wordCount, stats.lineCount - 1};
}

TextStats TextStatsCounter::stats() const {
    const Tally& tally = m_tally.value();
    return {tally.length, tally.characters, tally.words, tally.lineFeeds + 1};
}

TextStats TextStatsCounter::reset(const TextRope& text) {
    m_tally.reset(text);
    return stats();
}

TextStats TextStatsCounter::apply(const TextEdit& edit, const TextRope& textAfter) {
    // A whole text replaced is counted on its own.
    if (edit.replacesAll(textAfter.size())) return reset(edit.inserted);
    // The text is head + removed + tail before and head + inserted + tail
    // now; of head and tail only the units next to the edit matter.
    const std::optional<QChar> head = edit.start > 0 ? std::optional(textAfter.at(edit.start - 1)) : std::nullopt;
    const std::optional<QChar> tail =
        edit.insertedEnd() < textAfter.size() ? std::optional(textAfter.at(edit.insertedEnd())) : std::nullopt;
    // The words that run across the seams of head + middle + tail.
    const auto seams = [&](const TextRope& middle) {
        return joins(head, middle.isEmpty() ? tail : firstOf(middle)) + joins(lastOf(middle), tail);
    };
    const Tally removed = tallyOf(edit.removed);
    const Tally added = tallyOf(edit.inserted);
    // Words of a joined text: the words of its parts less one for every word
    // that runs across a seam.
    m_tally.add({added.length - removed.length, added.characters - removed.characters,
                 added.words - removed.words + seams(edit.removed) - seams(edit.inserted),
                 added.lineFeeds - removed.lineFeeds});
    return stats();
}

}  // namespace sarnel
