#pragma once

#include <QString>
#include <memory>

#include "vertical_text/base/text_style.h"

class QPrinter;

namespace sarnel {

class PrintService;

// The printer the document is printed on, chosen in the print dialog, and the
// print preview of the pages of the export, on the paper and within the
// margins of the printer the person chose. The printer is kept from one print
// to the next, so the printer, paper and margins chosen stay chosen; the first
// time it proposes margins of 20 mm.
class DocumentPrinter {
public:
    explicit DocumentPrinter(std::unique_ptr<PrintService> service);
    ~DocumentPrinter();

    void setPrintService(std::unique_ptr<PrintService> service);

    // Asks through the print dialog where and how to print; the printer to
    // print on (PageExport::print()), or null when the person did not print.
    // `documentName` names the print job and the proposed PDF file.
    QPrinter* choosePrinter(const QString& documentName);
    // Shows `text` in `style` in the print preview, from which it can be printed.
    void preview(const QString& text, const TextStyle& style, const QString& documentName);
    // Where the printer prints: the PDF file or the printer's name.
    QString destination() const;

private:
    QPrinter& printer(const QString& documentName);

    std::unique_ptr<PrintService> m_service;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace sarnel
