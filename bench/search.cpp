// Searching a book: finding a four-letter keyword without case sensitivity in
// a document of a million code units, and one keystroke in that document
// while the search panel shows the keyword with its 1 000 matches, from the
// key reaching the editor to the repainted frame (the new search included).
// Then a Mongolian keyword typed in Unicode: in the Unicode document, and in
// the same document in the Menksoft code, where it is looked for by its
// letters, a stem and a single letter (every word is read then).
#include <QApplication>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/sarnel_app.h"
#include "app/services/search_service.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "common/editor_session.h"
#include "text_io/menksoft_conversion.h"
#include "vertical_text/editing/mongol_editable_text.h"

namespace sarnel {

namespace {

constexpr int kMatches = 1000;
const QString kKeyword = QStringLiteral("find");
// A stem the corpus never holds: BA I CHI I GA.
const QString kMongolianKeyword = QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D");
const QString kOneLetter = QStringLiteral(u"\u182D");

// The corpus with the keyword, in mixed case, planted at 1 000 evenly spaced
// places (the corpus itself never contains it).
QString documentWithMatches(const QString& keyword) {
    QString text = QString::fromStdU16String(generateMongolianCorpus(1'000'000));
    const qsizetype step = text.size() / kMatches;
    for (int i = 0; i < kMatches; ++i) text.replace(i * step + step / 2, keyword.size(), keyword);
    return text;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString text = documentWithMatches(QStringLiteral("Find"));

    qsizetype found = 0;
    const double findMs = bestOfMs(20, [&] { found = SearchService::findAll(text, kKeyword, false).size(); });
    if (found != kMatches) return 1;
    printFigure("search_findall_1M", findMs, "ms");

    const QString mongolian = documentWithMatches(kMongolianKeyword);
    const QString menksoft = toMenksoft(mongolian);
    const qsizetype expected = SearchService::findAll(mongolian, kMongolianKeyword, false).size();
    if (expected < kMatches) return 1;
    printFigure("search_findall_mongolian_1M",
                bestOfMs(20, [&] { found = SearchService::findAll(mongolian, kMongolianKeyword, false).size(); }),
                "ms");
    printFigure("search_findall_menksoft_1M",
                bestOfMs(20, [&] { found = SearchService::findAll(menksoft, kMongolianKeyword, false).size(); }),
                "ms");
    if (found != expected) return 1;
    printFigure("search_findall_menksoft_letter_1M",
                bestOfMs(5, [&] { found = SearchService::findAll(menksoft, kOneLetter, false).size(); }), "ms");
    if (found < kMatches) return 1;

    EditorSession session(text, int(text.size() / 2));
    SarnelApp& app = session.app();
    app.search().show();
    app.search().updateKeyword(kKeyword, app.editor().text().toString());
    session.field().setFocus();
    QApplication::processEvents();
    if (app.editor().controller()->matches().size() != kMatches) return 1;

    const double median = session.medianTypingMs(40);
    // Every keystroke reached the document and the highlights follow it.
    if (app.editor().text().size() != text.size() + 40) return 1;
    if (app.editor().controller()->matches() != SearchService::findAll(app.editor().text().toString(), kKeyword, false)) return 1;
    printFigure("edit_keystroke_search_1M", median, "ms");
    return 0;
}
