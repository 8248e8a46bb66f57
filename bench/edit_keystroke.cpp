// One typed character in the middle of a document of a million code units,
// from the key reaching the editor to the repainted frame: the field's edit
// and history, EditorProvider's change handling (undo step, Menksoft scan),
// the status bar's statistics, the new layout and the paint.
#include <QApplication>
#include <QTemporaryDir>

#include "app/providers/editor_provider.h"
#include "app/sarnel_app.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/keystroke_timer.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    SarnelApp app(dir.filePath(QStringLiteral("settings.ini")));
    const QString text = QString::fromStdU16String(generateMongolianCorpus(1'000'000));
    QWidget* field = showEditorWithText(app, text);

    const double median = medianKeystrokeMs(field, 40);
    if (app.editor().text().size() != text.size() + 40) return 1;
    printFigure("edit_keystroke_1M", median, "ms");
    return 0;
}
