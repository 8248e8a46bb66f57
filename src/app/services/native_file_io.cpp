/*
 * Reads and writes whole files in two layers. readBytes and writeBytes throw on failure;
 * readFileBytes and writeFile call them, catch what they throw and turn it into a return value, a
 * log line and an optional error for the caller.
 */
#include "app/services/native_file_io.h"

#include <cerrno>

#include "app/services/files_logging.h"
#include "text_io/file_reading.h"
#include "text_io/safe_file.h"

namespace sarnel {

std::optional<QByteArray> NativeFileIO::readFileBytes(const QString& path, QString* failure) {
    try {
        return readBytes(path);
    } catch (const std::exception& e) {
        const auto* fileError = dynamic_cast<const FileError*>(&e);
        // A missing file is an ordinary answer: nothing is logged and `failure` stays untouched,
        // which lets a caller tell it from a file that could not be read.
        if (fileError && fileError->code() == ENOENT) return std::nullopt;
        const QString reason = QString::fromUtf8(e.what());
        qCWarning(lcFiles).noquote() << QStringLiteral("NativeFileIO.readFileBytes 错误: ") + reason;
        if (failure) *failure = reason;
        return std::nullopt;
    }
}

bool NativeFileIO::writeFile(const QString& path, const QString& content, std::optional<FileError>* error) {
    qCInfo(lcFiles).noquote() << QStringLiteral("NativeFileIO: 正在写入文件 ") + path;
    try {
        writeBytes(path, content.toUtf8());
        qCInfo(lcFiles).noquote() << QStringLiteral("NativeFileIO: 写入完成 ") + path;
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcFiles).noquote() << QStringLiteral("NativeFileIO.writeFile 错误 (Path: %1): %2")
                                            .arg(path, QString::fromUtf8(e.what()));
        if (error) {
            // Another kind of exception carries no error number, so only its words go into the
            // FileError.
            const auto* fileError = dynamic_cast<const FileError*>(&e);
            *error = fileError ? *fileError : FileError(e.what());
        }
        return false;
    }
}

QByteArray NativeFileIO::readBytes(const QString& path) { return readWholeFile(path, FileKinds::regularOnly); }

void NativeFileIO::writeBytes(const QString& path, const QByteArray& bytes) {
    SafeFile file(path);
    // The order matters: a short write counts as a failure and ends the chain before commit(),
    // which would otherwise put cut-off content in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        FileError error(file.errorString().toStdString(), file.error());
        error.setPath(path);
        error.setKeptCopy(file.keptCopy());
        throw error;
    }
}

}  // namespace sarnel
