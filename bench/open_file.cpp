// Opening a file of ten million code units of generated Mongolian text in the
// whole editor, as a person does from the File menu: how long until the first
// frame with text is painted, until the whole document is laid out, what one
// keystroke in the first screen costs meanwhile and once all is laid out
// (SARNEL_BENCH_KEYS sets how many keys that median is of, to profile typing),
// and the peak memory while opening. The opening runs in a child process of
// its own, so that the peak memory is the editor's and not the corpus generator's.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "app/core/font_setup.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/vertical_editor.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/editor_session.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

namespace {

constexpr std::size_t kCodeUnits = 10'000'000;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

int openInThisProcess(int argc, char** argv, const QString& path) {
    QApplication application(argc, argv);
    setUpFonts();
    QTemporaryDir settings;
    SarnelApp app(settings.filePath(QStringLiteral("settings.ini")), settings.filePath(QStringLiteral("recovery")));
    app.show();
    app.window()->resize(1200, 800);
    QApplication::processEvents();
    MongolEditableText& field = app.homeScreen()->editorView()->textField()->editableText();
    PaintCounter counter;
    field.installEventFilter(&counter);

    QElapsedTimer timer;
    timer.start();
    if (!app.openPath(path)) return 1;
    while (counter.paints == 0) QApplication::processEvents();
    const double firstPaint = double(timer.nsecsElapsed()) / 1e6;

    // The person clicks into the first screen before typing (focused, the
    // field puts its caret at the end of the text).
    const auto putCaretInFirstScreen = [&] {
        field.setFocus();
        QApplication::processEvents();
        app.editor().controller()->setSelection(TextSelection::collapsed(10));
        QApplication::processEvents();
    };
    // Milliseconds until a letter typed at the caret is handled and painted.
    const auto typeLetter = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
        return measureMs([&] {
            QApplication::sendEvent(&field, &press);
            QApplication::sendEvent(&field, &release);
            QApplication::processEvents();
        });
    };

    // A letter typed in the first screen while the rest is being laid out.
    double keystroke = -1;
    if (field.isLayingOut()) {
        putCaretInFirstScreen();
        keystroke = typeLetter();
    }
    while (field.isLayingOut()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double complete = double(timer.nsecsElapsed()) / 1e6;
    const double memory = peakResidentMegabytes();

    // Letters typed in the first screen once all is laid out: the median of a few.
    putCaretInFirstScreen();
    const int keys = std::max(qEnvironmentVariableIntValue("SARNEL_BENCH_KEYS"), 9);
    std::vector<double> typed;
    for (int key = 0; key < keys; ++key) typed.push_back(typeLetter());
    std::nth_element(typed.begin(), typed.begin() + keys / 2, typed.end());

    printFigure("open_first_paint_10M", firstPaint, "ms");
    printFigure("open_complete_10M", complete, "ms");
    printFigure("open_memory_10M", memory, "MB");
    if (keystroke >= 0) printFigure("edit_keystroke_during_layout_10M", keystroke, "ms");
    printFigure("edit_keystroke_10M", typed[std::size_t(keys / 2)], "ms");
    return 0;
}

bool writeCorpus(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QString::fromStdU16String(generateMongolianCorpus(kCodeUnits)).toUtf8());
    return file.flush();
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

// With "--open PATH" opens PATH and prints the figures; with "--corpus PATH"
// only writes the corpus there (to profile the opening by hand).
int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--open") return openInThisProcess(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--corpus") return writeCorpus(QString::fromLocal8Bit(argv[2])) ? 0 : 1;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.txt"));
    if (!dir.isValid() || !writeCorpus(path)) return 1;

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--open"), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) return 1;
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    return child.exitCode();
}
