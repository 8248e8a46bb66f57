#include "app/services/file_service.h"

#include <QCoreApplication>

#include "app/models/document.h"
#include "app/services/file_dialog_service.h"
#include "app/services/files_logging.h"
#include "app/services/native_file_io.h"
#include "text_io/text_decoder.h"

namespace {

void logFailure(const QString& prefix, const std::exception& error, QString* failure = nullptr) {
    const QString reason = QString::fromUtf8(error.what());
    qCWarning(lcFiles).noquote() << prefix + reason;
    if (failure) *failure = reason;
}

FileOpenResult openResult(const QByteArray& bytes, const QString& path, const QString& encoding = {}) {
    DecodedContent decoded = encoding.isEmpty() ? decodeBytes(bytes) : decodeBytesAs(bytes, encoding);
    return {std::move(decoded.content), path, decoded.encoding, decoded.hasReplacements};
}

}  // namespace

FileService::FileService(FileDialogService& dialogs) : m_dialogs(dialogs) {}

QString FileService::exportDialogTitle() { return QCoreApplication::translate("FileService", "导出图片"); }

std::optional<FileOpenResult> FileService::openFile(QString* failure) const {
    try {
        const std::optional<PickedFile> picked = m_dialogs.pickFile({QStringLiteral("txt")});
        if (!picked) return std::nullopt;
        return openResult(picked->bytes, picked->path);
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.openFile 错误: "), e, failure);
        return std::nullopt;
    }
}

std::optional<FileOpenResult> FileService::readFile(const QString& path, QString* failure) {
    return readFileAs(path, QString(), failure);
}

std::optional<FileOpenResult> FileService::readFileAs(const QString& path, const QString& encoding, QString* failure) {
    try {
        QString reason;
        const std::optional<QByteArray> bytes = NativeFileIO::readFileBytes(path, &reason);
        if (!bytes) {
            throw FileError((reason.isEmpty() ? QStringLiteral("No such file: %1").arg(path) : reason).toStdString());
        }
        return openResult(*bytes, path, encoding);
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.readFile 错误: "), e, failure);
        return std::nullopt;
    }
}

bool FileService::isTemporaryPath(const QString& path) {
    return path.contains(QStringLiteral("/Inbox/")) || path.contains(QStringLiteral("/tmp/")) ||
           path.contains(QStringLiteral("/cache/"));
}

SaveResult FileService::save(const QString& content, const std::optional<QString>& path) const {
    const bool temporary = path && isTemporaryPath(*path);
    if (path && !path->isEmpty() && !temporary) {
        try {
            if (NativeFileIO::writeFile(*path, content)) return {true, *path};
        } catch (const std::exception& e) {
            logFailure(QStringLiteral("FileService.save 直接写入失败: "), e);
        }
    }
    if (temporary) {
        qCInfo(lcFiles).noquote() << QStringLiteral("FileService.save: 临时路径 %1，转为另存为以确保持久化").arg(*path);
    }
    return saveAs(content, path);
}

SaveResult FileService::saveAs(const QString& content, const std::optional<QString>& suggestedName) const {
    try {
        QString fileName = suggestedName ? lastPathPiece(*suggestedName) : QString();
        if (fileName.isEmpty()) fileName = untitledFileName;
        const std::optional<QString> chosen = m_dialogs.saveFile(saveDialogTitle, fileName, content.toUtf8());
        if (!chosen) {
            qCInfo(lcFiles).noquote() << QStringLiteral("FileService.saveAs: 用户取消了保存对话框");
            return {};
        }
        qCInfo(lcFiles).noquote() << QStringLiteral("FileService.saveAs: Picker完成保存: ") + *chosen;
        return {true, *chosen};
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.saveAs 错误: "), e);
        return {};
    }
}

std::optional<QString> FileService::chooseExportPath(const std::optional<QString>& documentPath) const {
    try {
        QString stem = documentPath ? lastPathPiece(*documentPath) : untitledFileName;
        if (const qsizetype dot = stem.lastIndexOf(QLatin1Char('.')); dot > 0) stem.truncate(dot);
        return m_dialogs.choosePath(exportDialogTitle(), stem + QStringLiteral(".pdf"), exportExtensions);
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.chooseExportPath 错误: "), e);
        return std::nullopt;
    }
}
