// The statistics kept up to date edit by edit equal a naive count of the
// whole text after every edit: units, non-whitespace units, words between
// whitespace, lines.
#include <QStringList>

#include "app/services/text_stats_counter.h"
#include "fuzz_input.h"
#include "vertical_text/base/text_edit.h"

namespace sarnel {

namespace {

TextStats naiveStats(QString text) {
    const qsizetype units = text.size();
    const qsizetype lineFeeds = text.count(u'\n');
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    }
    TextStats stats;
    stats.totalLength = int(units);
    stats.characterCount = int(units - text.count(u' '));
    stats.wordCount = int(text.split(u' ', Qt::SkipEmptyParts).size());
    stats.lineCount = int(lineFeeds) + 1;
    return stats;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Edits of four bytes each: how it is followed, where it starts, how much
    // it removes and how many units it inserts, which follow it.
    TextStatsCounter counter;
    QString text;
    counter.reset(text);
    size_t at = 0;
    while (at + 4 <= size) {
        const uint8_t how = data[at];
        const int start = int(data[at + 1] * text.size() / 255);
        const int end = std::min(int(text.size()), start + data[at + 2] % 16);
        const size_t insertedLength = std::min<size_t>(data[at + 3] % 16, size - at - 4);
        const TextEdit edit{start, text.mid(start, end - start), paletteText(data + at + 4, insertedLength)};
        at += 4 + insertedLength;
        text = edit.applied(text).toString();
        // Edit by edit, or now and then a text counted afresh.
        const TextStats& stats = how % 8 == 0 ? counter.reset(text) : counter.apply(edit, text);
        require(stats == naiveStats(text), "the statistics after an edit are those of the whole text");
    }
    return 0;
}
