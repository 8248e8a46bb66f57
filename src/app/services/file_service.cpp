/*
 * Turns files into decoded text and text into files, reaching the dialogs through a
 * FileDialogService that the caller owns and must keep alive. Opening by dialog or by path ends in
 * openResult(), which decodes the bytes and pairs the text with a FileStamp. save() writes
 * straight to a path or hands over to saveAs(), where the dialog service does the writing.
 * Exceptions caught here are logged and become an empty optional or a failed SaveResult. The
 * methods change no member, so they can be called in any order.
 */
#include "app/services/file_service.h"

#include <QCoreApplication>

#include "app/models/document.h"
#include "app/services/file_dialog_service.h"
#include "app/services/files_logging.h"
#include "app/services/native_file_io.h"
#include "text_io/text_decoder.h"

namespace sarnel {

namespace {

// The log line carries `prefix`, while `failure` gets the bare reason.
void logFailure(const QString& prefix, const std::exception& error, QString* failure = nullptr) {
    const QString reason = QString::fromUtf8(error.what());
    qCWarning(lcFiles).noquote() << prefix + reason;
    if (failure) *failure = reason;
}

// `bytes` read from `path` when it was as `stamp` says, decoded as
// `encoding` (found from the bytes when empty).
FileOpenResult openResult(const QByteArray& bytes, const QString& path, const FileStamp& stamp,
                          const QString& encoding = {}) {
    // The label comes from the decoder, not from `encoding`, which may be empty.
    DecodedContent decoded = encoding.isEmpty() ? decodeBytes(bytes) : decodeBytesAs(bytes, encoding);
    return {std::move(decoded.content), path, decoded.encoding, decoded.hasReplacements, stamp};
}

}  // namespace

FileService::FileService(FileDialogService& dialogs, QString folder) : m_dialogs(dialogs), m_folder(std::move(folder)) {}

QString FileService::exportDialogTitle() { return QCoreApplication::translate("FileService", "导出图片"); }

QStringList FileService::openFilters() {
    return {QCoreApplication::translate("FileService", "文本文件 (*.txt)"),
            QCoreApplication::translate("FileService", "所有文件 (*)")};
}

std::optional<FileOpenResult> FileService::openFile(QString* failure) const {
    try {
        const std::optional<PickedFile> picked = m_dialogs.pickFile(m_folder, openFilters());
        // Cancelling leaves `failure` untouched, so a reason found in it means a real failure.
        if (!picked) return std::nullopt;
        // The dialog has just read the file: a change since is all but impossible.
        return openResult(picked->bytes, picked->path, FileStamp::of(picked->path));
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
        // Taken before the read: a change during it shows as a change later.
        const FileStamp stamp = FileStamp::of(path);
        const std::optional<QByteArray> bytes = NativeFileIO::readFileBytes(path, &reason);
        if (!bytes) {
            // Thrown to the catch below, so a failed read takes the same way out as any other
            // exception. Without a reason from the reader, the message names the path.
            throw FileError((reason.isEmpty() ? QStringLiteral("No such file: %1").arg(path) : reason).toStdString());
        }
        return openResult(*bytes, path, stamp, encoding);
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.readFile 错误: "), e, failure);
        return std::nullopt;
    }
}

// A case-sensitive search for the folder name between slashes, anywhere in the path: "/tmp/a.txt"
// matches, "/home/tmp.txt" does not.
bool FileService::isTemporaryPath(const QString& path) {
    return path.contains(QStringLiteral("/Inbox/")) || path.contains(QStringLiteral("/tmp/")) ||
           path.contains(QStringLiteral("/cache/"));
}

SaveResult FileService::save(const QString& content, const std::optional<QString>& path) const {
    const bool temporary = path && isTemporaryPath(*path);
    // An empty path counts as no path and goes to the dialog.
    if (path && !path->isEmpty() && !temporary) {
        std::optional<FileError> error;
        // writeFile() has to fill `error` whenever it returns false, because it is dereferenced
        // right below.
        if (NativeFileIO::writeFile(*path, content, &error)) return {true, *path, std::nullopt};
        qCWarning(lcFiles).noquote() << QStringLiteral("FileService.save 直接写入失败: ") + QString::fromUtf8(error->what());
        return {false, std::nullopt, SaveFailure::of(*path, *error)};
    }
    if (temporary) {
        qCInfo(lcFiles).noquote() << QStringLiteral("FileService.save: 临时路径 %1，转为另存为以确保持久化").arg(*path);
    }
    // The old path serves only as a name here: "/tmp/a.txt" proposes "a.txt".
    return saveAs(content, path);
}

SaveResult FileService::saveAs(const QString& content, const std::optional<QString>& suggestedName) const {
    try {
        QString fileName = suggestedName ? lastPathPiece(*suggestedName) : QString();
        if (fileName.isEmpty()) fileName = untitledFileName;
        const std::optional<QString> chosen = m_dialogs.saveFile(saveDialogTitle, m_folder, fileName, content.toUtf8());
        if (!chosen) {
            qCInfo(lcFiles).noquote() << QStringLiteral("FileService.saveAs: 用户取消了保存对话框");
            // Neither success nor a failure is set, which is how a caller recognises cancelling.
            return {};
        }
        qCInfo(lcFiles).noquote() << QStringLiteral("FileService.saveAs: Picker完成保存: ") + *chosen;
        return {true, *chosen, std::nullopt};
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.saveAs 错误: "), e);
        // A FileError is passed on whole; any other exception keeps only its message. No path is
        // given, since the dialog threw before returning one.
        const auto* fileError = dynamic_cast<const FileError*>(&e);
        return {false, std::nullopt, SaveFailure::of(std::nullopt, fileError ? *fileError : FileError(e.what()))};
    }
}

std::optional<QString> FileService::chooseExportPath(const std::optional<QString>& documentPath) const {
    try {
        QString stem = documentPath ? lastPathPiece(*documentPath) : untitledFileName;
        // Only the last extension goes, and a leading dot is kept: "a.b.txt" proposes "a.b.pdf",
        // ".notes" proposes ".notes.pdf".
        if (const qsizetype dot = stem.lastIndexOf(QLatin1Char('.')); dot > 0) stem.truncate(dot);
        return m_dialogs.choosePath(exportDialogTitle(), m_folder, stem + QStringLiteral(".pdf"), exportExtensions);
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("FileService.chooseExportPath 错误: "), e);
        return std::nullopt;
    }
}

}  // namespace sarnel
