/*
 * Lays text out as vertical lines on pages and sends them to a file, a printer or a preview
 * device. The three entry points take the same path: the paper gives a frame, a frame without room
 * ends the call, the frame's line length drives the layout, and the laid-out painter and frame
 * make the pages. They differ in where the pages go and how the outcome is reported.
 */
#include "app/services/page_export.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <optional>

#include "page_export/page_progress.h"
#include "page_export/vertical_pages.h"
#include "vertical_text/base/mongol_text_painter.h"

namespace sarnel {

namespace {

// Passes `progress` on and, when it stops the printing, asks the printer to
// drop the job while it is still being drawn. Not every printer can (Qt's
// CUPS printers send what was drawn once the painting ends).
class AbortingProgress : public PageProgress {
public:
    // Both objects are held by reference and must outlive the painting.
    AbortingProgress(PageProgress& progress, QPrinter& printer) : m_progress(progress), m_printer(printer) {}

    // False does two things: the abort drops the job where the printer can, and the return value
    // stops the drawing of further pages.
    bool goOn(int page, int count) override {
        if (m_progress.goOn(page, count)) return true;
        m_printer.abort();
        return false;
    }

private:
    PageProgress& m_progress;
    QPrinter& m_printer;
};

}  // namespace

QString PageExport::noRoomReason() {
    return QCoreApplication::translate("PageExport", "页边距太宽，纸上没有写字的地方");
}

QString PageExport::printerFailedReason() {
    return QCoreApplication::translate("PageExport", "无法在所选的打印机上绘制页面");
}

PageWriteResult PageExport::write(const QString& text, const TextStyle& style, QColor background,
                                  const QString& path, const PageSetup& setup, PageProgress* progress) {
    const PageFrame frame = PageFrame::onPaper(setup.layout());
    if (!frame.hasRoomForText()) return {false, path, noRoomReason()};
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, frame.lineLength());
    const VerticalPages pages(painter, frame, background);
    // Only PNG needs a pixel image of the whole page, whose size grows with the dpi. The check
    // comes before the writer is called, so a refusal touches no file.
    if (pageFormatOf(path) == PageFormat::png &&
        !VerticalPages::fitsInImage(pageImageSize(pages.pageSize(), setup.dpi))) {
        return {false, path, QCoreApplication::translate("PageExport", "页面过大，无法生成 PNG 图片")};
    }
    return writeVerticalPages(pages, path, setup.dpi, SafeFile::OtherTargets::refuse, progress);
}

PageWriteResult PageExport::print(const QString& text, const TextStyle& style, QPrinter& printer,
                                  PageProgress* progress) {
    // A PDF printer without a file name is painted on like any other printer.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString target = toFile ? printer.outputFileName() : printer.printerName();
    const PageFrame frame = PageFrame::onPaper(printer.pageLayout());
    if (!frame.hasRoomForText()) return {false, target, noRoomReason()};
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, frame.lineLength());
    // An invalid colour stands for no background, so the paper's own colour shows.
    const VerticalPages pages(painter, frame, QColor());
    // The PDF is written to its path directly rather than painted through `printer`, whose layout,
    // resolution and document name are passed along.
    if (toFile) {
        return writeVerticalPdf(pages, target, printer.pageLayout(), printer.resolution(), printer.docName(),
                                progress);
    }
    // Declared outside the call because the painting uses it through a pointer; it stays empty,
    // and the pointer null, when the caller gave no `progress`.
    std::optional<AbortingProgress> aborting;
    if (progress) aborting.emplace(*progress, printer);
    switch (paintVerticalPages(pages, printer, aborting ? &*aborting : nullptr)) {
    case PaintOutcome::painted:
        return {true, target};
    case PaintOutcome::cancelled:
        // A stop asked for by the caller is no error: the reason stays empty and the last field
        // marks it.
        return {false, target, QString(), true};
    case PaintOutcome::failed:
        break;
    }
    return {false, target, printerFailedReason()};
}

bool PageExport::paint(const QString& text, const TextStyle& style, QPagedPaintDevice& device) {
    const PageFrame frame = PageFrame::onPaper(device.pageLayout());
    if (!frame.hasRoomForText()) return false;
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, frame.lineLength());
    // No progress is passed, so nothing here can ask for a stop.
    return paintVerticalPages(VerticalPages(painter, frame, QColor()), device) == PaintOutcome::painted;
}

}  // namespace sarnel
