// Memory held by the editor's undo history: 100 typed characters in the
// middle of a document of a million code units.
#include <QGuiApplication>

#include "app/providers/editor_provider.h"
#include "app/views/highlight_text_editing_controller.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    constexpr qsizetype kSize = 1'000'000;
    QString text = QString::fromStdU16String(generateMongolianCorpus(kSize));

    EditorProvider editor;
    editor.setText(text);
    const double before = heapMegabytes();
    for (int i = 0; i < 100; ++i) {
        text.insert(kSize / 2 + i, QChar(0x1820));
        editor.controller()->setValue(TextEditingValue(text, TextSelection::collapsed(int(kSize / 2 + i + 1))));
    }
    // The live text is counted by the document, not by the history.
    const double documentMegabytes = double(text.size() * sizeof(QChar)) / (1024.0 * 1024.0);
    printFigure("history_memory_100_edits_1M", heapMegabytes() - before - documentMegabytes, "MB");
    return 0;
}
