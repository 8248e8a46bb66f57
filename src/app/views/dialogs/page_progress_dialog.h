#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace sarnel {

class PageProgress;

// Runs work that draws pages on a thread of its own and waits for it while
// the window keeps painting. When the work takes more than a moment, a dialog
// over the window headed by its title tells the page being drawn ("正在导出第
// 3 页，共 143 页") with a bar; "取消" (or Escape) asks the work to stop, and
// the dialog stays, saying "正在取消…", until it has stopped. Nothing behind
// the dialog takes input meanwhile.
class PageProgressDialog {
    Q_DECLARE_TR_FUNCTIONS(PageProgressDialog)

public:
    // How long the work may take before the dialog shows, and how often the
    // dialog shows the page the work has come to.
    static constexpr int kQuietMs = 400;
    static constexpr int kRefreshMs = 100;

    // Runs `work` over `window` and returns once it is done. `pageLabel`
    // tells the page: %1 the page (from 1), %2 the pages. What `work` throws
    // is thrown here.
    static void run(QWidget* window, const QString& title, const QString& pageLabel,
                    const std::function<void(PageProgress&)>& work);
};

}  // namespace sarnel
