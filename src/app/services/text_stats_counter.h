#pragma once

#include <QStringView>

#include "app/models/text_stats.h"
#include "vertical_text/base/text_edit.h"

// Keeps the statistics of a changing text up to date edit by edit: only what
// an edit removed and inserted is counted, with the words it joins or splits
// at its two ends, so a keystroke in a book costs the keystroke, not a pass
// over the book.
class TextStatsCounter {
public:
    // Counts `text` afresh.
    const TextStats& reset(QStringView text);
    // Follows `edit`, which made `textAfter` out of the text counted so far.
    const TextStats& apply(const TextEdit& edit, QStringView textAfter);
    const TextStats& stats() const { return m_stats; }

private:
    TextStats m_stats;
};
