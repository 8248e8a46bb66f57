// Memory kept while a person types in one long paragraph: the growth of the
// editor's resident memory over 1000 letters typed in the middle of a
// paragraph of 50 000 code units.
#include <QApplication>

#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/editor_session.h"

using namespace sarnel;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString paragraph = QString::fromStdU16String(generateMongolianCorpus(50'000)).replace(u'\n', u' ');
    EditorSession session(paragraph, int(paragraph.size() / 2));
    // A few letters first, so that what every edit needs once is in place.
    for (int i = 0; i < 10; ++i) session.typeLetter();
    const double start = residentMegabytes();
    for (int i = 0; i < 1000; ++i) session.typeLetter();
    printFigure("memory_after_1000_keys_long_paragraph", residentMegabytes() - start, "MB");
    return 0;
}
