// A book of a million code units of generated Mongolian text written as pages
// of A4 paper, as File > "导出图片…" writes them: laying it out, cutting the
// pages and writing all of them as one PDF document, or as one SVG drawing
// (glyph outlines) per page, and the size of those drawings; and one page as
// a PNG image at 300 dpi.
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/core/app_theme.h"
#include "app/core/editor_text_style.h"
#include "app/services/page_export.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"

using namespace sarnel;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString book = QString::fromStdU16String(generateMongolianCorpus(1'000'000));
    const TextStyle style = editorTextStyle(QStringLiteral("OyunHaraTig"), 22, 1.5, Brightness::light);
    const QColor paper = AppTheme::editorBackground(Brightness::light);
    const PageSetup a4;

    bool ok = true;
    const auto write = [&](const QString& text, const QString& name) {
        ok = ok && PageExport::write(text, style, paper, dir.filePath(name), a4).ok;
    };
    const double pdf = bestOfMs(3, [&] { write(book, QStringLiteral("book.pdf")); });
    const double svg = bestOfMs(3, [&] { write(book, QStringLiteral("book.svg")); });
    const double png = bestOfMs(3, [&] { write(book.left(3000), QStringLiteral("page.png")); });
    if (!ok) return 1;
    qint64 svgBytes = 0;
    for (QDirIterator pages(dir.path(), {QStringLiteral("book-*.svg")}, QDir::Files); pages.hasNext();) {
        svgBytes += QFileInfo(pages.next()).size();
    }
    printFigure("page_export_pdf_1M", pdf, "ms");
    printFigure("page_export_svg_1M", svg, "ms");
    printFigure("page_export_svg_1M_size", double(svgBytes) / 1e6, "MB");
    printFigure("page_export_png_a4_300dpi", png, "ms");
    return 0;
}
