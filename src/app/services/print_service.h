#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace sarnel {

// The platform's print dialog and print preview, behind an interface so that
// tests can answer them.
class PrintService {
public:
    virtual ~PrintService() = default;

    // Shows the print dialog for `printer`, where the person picks a printer
    // or a PDF file, the paper and its margins; true when they chose to print.
    virtual bool askToPrint(QPrinter& printer) = 0;
    // Shows what `paint` draws on `printer` in a print preview, from which
    // the person may print; `paint` runs again for every change of paper and
    // for the printing.
    virtual void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// QPrintDialog and QPrintPreviewDialog over `window`.
class QtPrintService : public PrintService {
public:
    explicit QtPrintService(QWidget* window) : m_window(window) {}

    bool askToPrint(QPrinter& printer) override;
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    QWidget* m_window;
};

}  // namespace sarnel
