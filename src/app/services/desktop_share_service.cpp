/*
 * Hands a file to the mail helper if one is found and starts, otherwise opens the folder that
 * holds it, and throws only when that fails too.
 */
#include "app/services/desktop_share_service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

#include "app/services/files_logging.h"

void DesktopShareService::shareFile(const QString& path, const QString& subject) {
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    // True here means just that the process started; its later outcome is not waited for.
    if (!mailer.isEmpty() &&
        QProcess::startDetached(mailer, {QStringLiteral("--subject"), subject, QStringLiteral("--attach"), path})) {
        return;
    }
    qCInfo(lcFiles).noquote() << QStringLiteral("DesktopShareService.shareFile: 无法启动 xdg-email，改为在文件管理器中显示 ") + path;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    if (!QDesktopServices::openUrl(folder)) {
        throw std::runtime_error(QStringLiteral("no mail program or file manager to hand %1 to").arg(path).toStdString());
    }
}
