// One typed character in the middle of a document of a million code units,
// from the key reaching the editor to the repainted frame: the field's edit
// and history, EditorProvider's change handling (undo step, Menksoft scan),
// the status bar's statistics, the new layout and the paint. Once in a text
// of many short lines, once in a single line of that length.
#include <QApplication>

#include "app/providers/editor_provider.h"
#include "app/sarnel_app.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/editor_session.h"

namespace sarnel {

namespace {

constexpr int kKeys = 40;

// The median time of typing a letter in the middle of `text`; negative when
// the letters did not all arrive.
double medianKeystrokeMs(const QString& text) {
    EditorSession session(text, int(text.size() / 2));
    const double median = session.medianTypingMs(kKeys);
    return session.app().editor().text().size() == text.size() + kKeys ? median : -1;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QString text = QString::fromStdU16String(generateMongolianCorpus(1'000'000));
    const double lines = medianKeystrokeMs(text);
    const double longLine = medianKeystrokeMs(text.replace(u'\n', u' '));
    if (lines < 0 || longLine < 0) return 1;
    printFigure("edit_keystroke_1M", lines, "ms");
    printFigure("edit_keystroke_long_line", longLine, "ms");
    return 0;
}
