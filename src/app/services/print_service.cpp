/*
 * Runs Qt's print and preview dialogs modally over the window, handing the preview's drawing to
 * the caller's function.
 */
#include "app/services/print_service.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace sarnel {

bool QtPrintService::askToPrint(QPrinter& printer) {
    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(QCoreApplication::translate("QtPrintService", "打印"));
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintService::preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, m_window);
    dialog.setWindowTitle(QCoreApplication::translate("QtPrintService", "打印预览"));
    // `paint` is captured by reference, which holds because exec() returns only after the dialog
    // has closed and no further request can come.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

}  // namespace sarnel
