// One typed character in the middle of a document of a million code units,
// from the key reaching the editor to the repainted frame: the field's edit
// and history, EditorProvider's change handling (undo step, Menksoft scan),
// the status bar's statistics, the new layout and the paint.
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/highlight_text_editing_controller.h"
#include "app/views/vertical_editor.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/shown_editor.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ShownEditor shown;
    SarnelApp& app = shown.app;

    const QString text = QString::fromStdU16String(generateMongolianCorpus(1'000'000));
    app.editor().setText(text);
    MongolEditableText* field = &app.homeScreen()->editorView()->textField()->editableText();
    field->setFocus();
    QApplication::processEvents();
    const int middle = int(text.size() / 2);
    app.editor().controller()->setSelection(TextSelection::collapsed(middle));
    QApplication::processEvents();

    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
        times.push_back(measureMs([&] {
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
            // Posted layout requests and the repaint of the dirty region.
            QApplication::processEvents();
        }));
    }
    if (app.editor().text().size() != text.size() + 40) return 1;
    std::sort(times.begin(), times.end());
    printFigure("edit_keystroke_1M", times[times.size() / 2], "ms");
    return 0;
}
