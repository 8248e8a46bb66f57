#pragma once

#include <QString>
#include <memory>

#include "vertical_text/base/text_style.h"

class PrintService;
class QPrinter;

// Prints the document as the pages of the export, on the paper and within
// the margins of the printer the person chose. The printer is kept from one
// print to the next, so the printer, paper and margins chosen stay chosen;
// the first time it proposes margins of 20 mm.
class DocumentPrinter {
public:
    enum class Outcome { printed, cancelled, failed };

    explicit DocumentPrinter(std::unique_ptr<PrintService> service);
    ~DocumentPrinter();

    void setPrintService(std::unique_ptr<PrintService> service);

    // Asks through the print dialog, then prints `text` in `style`.
    // `documentName` names the print job and the proposed PDF file.
    Outcome print(const QString& text, const TextStyle& style, const QString& documentName);
    // Shows `text` in `style` in the print preview, from which it can be printed.
    void preview(const QString& text, const TextStyle& style, const QString& documentName);
    // Where the last print went: the PDF file or the printer's name.
    QString destination() const;
    // Why the last print failed.
    const QString& failure() const { return m_failure; }

private:
    QPrinter& printer(const QString& documentName);

    std::unique_ptr<PrintService> m_service;
    std::unique_ptr<QPrinter> m_printer;
    QString m_failure;
};
