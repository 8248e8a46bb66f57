// The statistics kept up to date edit by edit equal a naive count of the
// whole text after every edit: units, non-whitespace units, words between
// whitespace, lines.
#include <QStringList>

#include "app/services/text_stats_counter.h"
#include "fuzz_input.h"
#include "vertical_text/editing/text_editing_value.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Edits of four bytes each: how it is made, where it starts, how much it
    // removes and how many units it inserts, which follow it.
    TextStatsCounter counter;
    QString text;
    size_t at = 0;
    while (at + 4 <= size) {
        const uint8_t how = data[at];
        const int start = int(data[at + 1] * text.size() / 255);
        const int end = std::min(int(text.size()), start + data[at + 2] % 16);
        const size_t insertedLength = std::min<size_t>(data[at + 3] % 16, size - at - 4);
        const QString inserted = paletteText(data + at + 4, insertedLength);
        at += 4 + insertedLength;
        switch (how % 3) {
            case 0:  // an edit of the field, which tells what it changed
                text = TextEditingValue(text).replaced({start, end}, inserted).text;
                break;
            case 1:  // another text, compared whole
                text = text.left(start) + inserted + text.mid(end);
                break;
            case 2:  // the same text again, in new memory
                text = QString(text.constData(), text.size());
                break;
        }
        require(counter.update(text) == naiveStats(text), "the statistics after an edit are those of the whole text");
    }
    return 0;
}
