#pragma once

#include <QString>
#include <QStringView>
#include <functional>

#include "app/models/text_stats.h"
#include "app/services/background_tally.h"
#include "vertical_text/base/text_edit.h"

namespace sarnel {

// Keeps the statistics of a changing text up to date edit by edit: only what
// an edit removed and inserted is counted, with the words it joins or splits
// at its two ends, so a keystroke in a book costs the keystroke, not a pass
// over the book. A long new text is counted in the background.
class TextStatsCounter {
public:
    // `counted` is told when a count made in the background came in.
    explicit TextStatsCounter(std::function<void()> counted = {});

    // Counts `text` afresh.
    TextStats reset(const TextRope& text);
    // Follows `edit`, which made `textAfter` out of the text counted so far.
    TextStats apply(const TextEdit& edit, const TextRope& textAfter);
    // The statistics; while isCounting(), only partly known.
    TextStats stats() const;
    bool isCounting() const { return m_tally.isCounting(); }

private:
    // What statistics add up to: the line count less the first line.
    struct Tally {
        int length = 0;
        int characters = 0;
        int words = 0;
        int lineFeeds = 0;
        Tally operator+(const Tally& other) const {
            return {length + other.length, characters + other.characters, words + other.words,
                    lineFeeds + other.lineFeeds};
        }
    };
    static Tally tallyOf(const TextRope& text);

    BackgroundTally<Tally> m_tally;
};

}  // namespace sarnel
