#pragma once

#include <QString>

#include "app/models/text_stats.h"

// Keeps the statistics of a changing text up to date: each new text is
// compared with the last one, and only the stretch between their common start
// and common end is counted again, so a keystroke in a book costs the edit,
// not a pass over the book.
class TextStatsCounter {
public:
    // The statistics of `text`.
    const TextStats& update(const QString& text);
    const TextStats& stats() const { return m_stats; }

private:
    QString m_text;  // the last text counted, sharing its data with the caller's
    TextStats m_stats;
};
