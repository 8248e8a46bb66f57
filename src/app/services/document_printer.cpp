/*
 * Keeps one QPrinter, created on first use, and lends it to the print service for both the dialog
 * and the preview, so what is set on it in one is still there in the next.
 */
#include "app/services/document_printer.h"

#include <QFileInfo>
#include <QPrinter>

#include "app/services/page_export.h"
#include "app/services/print_service.h"
#include "page_export/page_setup.h"

namespace sarnel {

DocumentPrinter::DocumentPrinter(std::unique_ptr<PrintService> service) : m_service(std::move(service)) {}

DocumentPrinter::~DocumentPrinter() = default;

void DocumentPrinter::setPrintService(std::unique_ptr<PrintService> service) { m_service = std::move(service); }

QPrinter& DocumentPrinter::printer(const QString& documentName) {
    // Margins are set only at creation, so a later call keeps a changed page layout.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const double margin = PageSetup::kDefaultMarginMm;
        m_printer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    }
    m_printer->setDocName(documentName);
    return *m_printer;
}

QPrinter* DocumentPrinter::choosePrinter(const QString& documentName) {
    QPrinter& target = printer(documentName);
    // The printer stays owned here; null means askToPrint() returned false.
    return m_service->askToPrint(target) ? &target : nullptr;
}

void DocumentPrinter::preview(const QString& text, const TextStyle& style, const QString& documentName) {
    // The lambda holds `text` and `style` by reference, so it may run only until preview()
    // returns.
    m_service->preview(printer(documentName), [&](QPrinter& target) { PageExport::paint(text, style, target); });
}

QString DocumentPrinter::destination() const {
    if (!m_printer) return {};
    if (m_printer->outputFormat() == QPrinter::PdfFormat) return QFileInfo(m_printer->outputFileName()).fileName();
    return m_printer->printerName();
}

}  // namespace sarnel
