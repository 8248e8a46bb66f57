#pragma once

#include <QCoreApplication>
#include <optional>

#include "page_export/page_setup.h"

class QWidget;

namespace sarnel {

class ModalOverlay;

// The dialog that asks how to lay the document out before it is exported as
// pages: the paper ("纸张"), the margin ("页边距") and the resolution of PNG
// images ("PNG 分辨率"). "导出…" (or Enter in a field) goes on to the file
// dialog; Escape or "取消" exports nothing.
class ExportPagesDialog {
    Q_DECLARE_TR_FUNCTIONS(ExportPagesDialog)

public:
    static constexpr int kMaxMarginMm = 50;
    // The PNG resolutions offered.
    static inline const int dpiChoices[] = {96, 150, 300, 600, 1200};
    enum Answer { exportPages = 1 };

    // Builds the dialog over `window` showing `proposed`, not yet open.
    static ModalOverlay* create(QWidget* window, const PageSetup& proposed);
    // The choice shown in an overlay made by create().
    static PageSetup choiceOf(const ModalOverlay* overlay);
    // Asks and waits: the setup to export with, nothing when cancelled.
    static std::optional<PageSetup> show(QWidget* window, const PageSetup& proposed);
};

}  // namespace sarnel
