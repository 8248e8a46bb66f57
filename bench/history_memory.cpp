// Memory held by the editor's undo history: 100 typed characters in the
// middle of a document of a million code units.
#include <QGuiApplication>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"

using namespace sarnel;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    constexpr qsizetype kSize = 1'000'000;
    const QString text = QString::fromStdU16String(generateMongolianCorpus(kSize));

    EditorProvider editor;
    editor.setText(text);
    const double before = heapMegabytes();
    // Typed as the field types: each key an edit of the value before.
    for (int i = 0; i < 100; ++i) {
        const TextRange caret = TextRange::collapsed(int(kSize / 2 + i));
        editor.controller()->setValue(editor.controller()->value().replaced(caret, QString(QChar(0x1820))));
    }
    // The live text is counted by the document, not by the history.
    const double documentMegabytes = double(editor.text().size() * sizeof(QChar)) / (1024.0 * 1024.0);
    printFigure("history_memory_100_edits_1M", heapMegabytes() - before - documentMegabytes, "MB");
    return 0;
}
