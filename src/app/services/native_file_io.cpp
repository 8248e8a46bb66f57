#include "app/services/native_file_io.h"

#include <QFile>
#include <QSaveFile>

#include "app/services/files_logging.h"

namespace {

FileError fileError(const QFileDevice& file) { return FileError(file.errorString().toStdString()); }

}  // namespace

std::optional<QByteArray> NativeFileIO::readFileBytes(const QString& path) {
    try {
        if (!QFile::exists(path)) return std::nullopt;
        return readBytes(path);
    } catch (const std::exception& e) {
        qCWarning(lcFiles).noquote() << QStringLiteral("NativeFileIO.readFileBytes 错误: ") + QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

bool NativeFileIO::writeFile(const QString& path, const QString& content) {
    qCInfo(lcFiles).noquote() << QStringLiteral("NativeFileIO: 正在写入文件 ") + path;
    try {
        writeBytes(path, content.toUtf8());
        qCInfo(lcFiles).noquote() << QStringLiteral("NativeFileIO: 写入完成 ") + path;
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcFiles).noquote() << QStringLiteral("NativeFileIO.writeFile 错误 (Path: %1): %2")
                                            .arg(path, QString::fromUtf8(e.what()));
        return false;
    }
}

QByteArray NativeFileIO::readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw fileError(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw fileError(file);
    return bytes;
}

void NativeFileIO::writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw fileError(file);
    if (file.write(bytes) != bytes.size()) {
        const FileError error = fileError(file);
        file.cancelWriting();
        throw error;
    }
    if (!file.commit()) throw fileError(file);
}
