/*
 * Offers a file to the desktop in steps, each started from the callback of the one before: a mail
 * program first, then the file's folder. The caller's callback travels along the chain and hears
 * one outcome at its end.
 */
#include "app/services/desktop_share_service.h"

#include <QFileInfo>
#include <QUrl>

#include "app/services/desktop_launcher.h"
#include "app/services/files_logging.h"

namespace sarnel {

DesktopShareService::DesktopShareService(std::shared_ptr<DesktopLauncher> launcher)
    : m_launcher(launcher ? std::move(launcher) : std::make_shared<ProcessLauncher>()) {}

void DesktopShareService::shareFile(const QString& path, const QString& subject,
                                    std::function<void(ShareOutcome)> done) {
    using Result = DesktopLauncher::Result;
    // The launcher is held by the steps that come later: the service may be
    // gone by the time the mail program has answered.
    const std::shared_ptr<DesktopLauncher> launcher = m_launcher;
    const QString folder = QFileInfo(path).absolutePath();
    const auto showFolder = [launcher, folder, done](Result opened) {
        // Only a missing xdg-open falls back to openUrl(); one that was found but failed ends as
        // nothingTookIt.
        const bool shown = opened == Result::taken ||
                           (opened == Result::missing && launcher->openUrl(QUrl::fromLocalFile(folder)));
        done(shown ? ShareOutcome::folderShown : ShareOutcome::nothingTookIt);
    };
    // ProcessLauncher reports a missing program from inside launch(), so with neither program
    // installed `done` runs before shareFile() returns. Otherwise it runs later, from the event
    // loop.
    launcher->launch(QStringLiteral("xdg-email"), {QStringLiteral("--subject"), subject, QStringLiteral("--attach"), path},
                     [launcher, path, folder, done, showFolder](Result mailed) {
                         if (mailed == Result::taken) {
                             done(ShareOutcome::mailed);
                             return;
                         }
                         qCInfo(lcFiles).noquote()
                             << QStringLiteral("DesktopShareService.shareFile: 邮件程序未能接收，改为在文件管理器中显示 ") + path;
                         launcher->launch(QStringLiteral("xdg-open"), {folder}, showFolder);
                     });
}

}  // namespace sarnel
