// Switching a document of a million code units from edit mode to read mode,
// from the command to the first painted frame of the static text. Read mode
// lays the book out from the measurements the editor field already made.
// The first switch lays the whole book out; each later one follows an edit.
#include <QApplication>
#include <algorithm>
#include <vector>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/vertical_editor.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/editor_session.h"

using namespace sarnel;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The field lays the book out and paints it, the caret at the start.
    EditorSession session(QString::fromStdU16String(generateMongolianCorpus(1'000'000)), 0);
    SarnelApp& app = session.app();
    VerticalEditor& view = *app.homeScreen()->editorView();

    // The first switch, as after opening a book: read mode has laid out nothing yet.
    const double first = measureMs([&] {
        app.settings().toggleReadMode();
        QApplication::processEvents();
    });
    if (!view.showsReadMode()) return 1;
    app.settings().toggleReadMode();
    QApplication::processEvents();

    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        // A letter typed in the middle of the book first, so that read mode
        // has new text to lay out, not the layout it kept from the last time.
        QString text = app.editor().text().toString();
        app.editor().controller()->setText(text.insert(text.size() / 2, QChar(0x1820)));
        QApplication::processEvents();
        times.push_back(measureMs([&] {
            app.settings().toggleReadMode();
            QApplication::processEvents();
        }));
        if (!view.showsReadMode()) return 1;
        app.settings().toggleReadMode();
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    printFigure("toggle_read_first_1M", first, "ms");
    printFigure("toggle_read_1M", times[times.size() / 2], "ms");
    return 0;
}
