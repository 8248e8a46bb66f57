#include "app/services/file_service.h"

#include "app/models/document.h"
#include "app/services/file_dialog_service.h"
#include "app/services/files_logging.h"
#include "app/services/native_file_io.h"
#include "app/services/text_decoder.h"

namespace {

void logFailure(const QString& prefix, const std::exception& error) {
    qCWarning(lcFiles).noquote() << prefix + QString::fromUtf8(error.what());
}

}  // namespace

FileService::FileService(FileDialogService& dialogs) : m_dialogs(dialogs) {}

std::optional<FileOpenResult> FileService::openFile() const {
    try {
        const std::optional<PickedFile> picked = m_dialogs.pickFile({QStringLiteral("txt")});
        if (!picked) return std::nullopt;
        DecodedContent decoded = decodeBytes(picked->bytes);
        return FileOpenResult{std::move(decoded.content), picked->path, decoded.encoding};
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.openFile 错误: "), e);
        return std::nullopt;
    }
}

std::optional<FileOpenResult> FileService::readFile(const QString& path) {
    try {
        const std::optional<QByteArray> bytes = NativeFileIO::readFileBytes(path);
        if (!bytes) throw FileError(QStringLiteral("No such file: %1").arg(path).toStdString());
        DecodedContent decoded = decodeBytes(*bytes);
        return FileOpenResult{std::move(decoded.content), path, decoded.encoding};
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.readFile 错误: "), e);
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
