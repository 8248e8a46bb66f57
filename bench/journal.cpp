// The recovery journal of a document of a million code units: what
// journalling adds to a keystroke on the editor's thread (the edit record
// and handing it to the writer), how long after a keystroke its record is in
// the journal on disk, and for a book of ten million code units what the
// first keystroke, which begins the journal, costs and how long the writer
// takes to put the whole book on disk, off the editor's thread.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/providers/document_journal.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"

namespace sarnel {

namespace {

constexpr int kKeys = 2000;

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Types a letter in the middle of the editor's text, as the field does.
void typeLetter(EditorProvider& editor) {
    const TextEditingValue& value = editor.controller()->value();
    const int at = int(value.text.size() / 2);
    editor.controller()->setValue(
        TextEditingValue(value.text, TextSelection::collapsed(at)).replaced({at, at}, QStringLiteral(u"\u1820")));
}

// Microseconds of the editor's handling of a keystroke, the median of many.
double keystrokeMicroseconds(EditorProvider& editor) {
    std::vector<double> times;
    for (int i = 0; i < kKeys; ++i) times.push_back(measureMs([&] { typeLetter(editor); }) * 1000);
    return median(times);
}

// Milliseconds until `condition` holds, looking every millisecond.
template <typename Condition>
double msUntil(Condition condition) {
    return measureMs([&] {
        while (!condition()) QThread::msleep(1);
    });
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QString book = QString::fromStdU16String(generateMongolianCorpus(1'000'000));
    QTemporaryDir folder;

    // The same keystrokes without and with a journal, alternating.
    std::vector<double> without;
    std::vector<double> with;
    for (int round = 0; round < 3; ++round) {
        for (const bool journalled : {false, true}) {
            EditorProvider editor;
            editor.setText(book);
            std::unique_ptr<DocumentJournal> journal;
            if (journalled) journal = std::make_unique<DocumentJournal>(editor, folder.path());
            typeLetter(editor);  // the journal begins
            (journalled ? with : without).push_back(keystrokeMicroseconds(editor));
        }
    }
    printFigure("journal_cost_per_keystroke_1M", median(with) - median(without), "us");

    // How long a keystroke waits to be on disk: the writer's delay, the write
    // and the flush to disk.
    {
        EditorProvider editor;
        editor.setText(book);
        DocumentJournal journal(editor, folder.path());
        typeLetter(editor);
        journal.flush();
        std::vector<double> delays;
        for (int i = 0; i < 5; ++i) {
            const qint64 size = QFileInfo(journal.path()).size();
            typeLetter(editor);
            delays.push_back(msUntil([&] { return QFileInfo(journal.path()).size() > size; }));
            journal.flush();
        }
        printFigure("journal_keystroke_on_disk_after", median(delays), "ms");
    }

    // A book's first journal: the first keystroke, with and without a
    // journal, and how long the writer takes to have the whole book on disk
    // while the editor goes on.
    {
        const QString bigBook = QString::fromStdU16String(generateMongolianCorpus(10'000'000));
        std::vector<double> without10M;
        std::vector<double> with10M;
        double onDisk = 0;
        for (int round = 0; round < 3; ++round) {
            for (const bool journalled : {false, true}) {
                EditorProvider editor;
                editor.setText(bigBook);
                std::unique_ptr<DocumentJournal> journal;
                if (journalled) journal = std::make_unique<DocumentJournal>(editor, folder.path());
                (journalled ? with10M : without10M).push_back(measureMs([&] { typeLetter(editor); }));
                if (journalled) {
                    onDisk = std::max(onDisk, msUntil([&] { return QFileInfo(journal->path()).size() > 20'000'000; }));
                }
            }
        }
        printFigure("journal_cost_first_keystroke_10M", median(with10M) - median(without10M), "ms");
        printFigure("journal_start_on_disk_10M", onDisk, "ms");
    }
    return 0;
}
