#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "text_io/file_error.h"

namespace sarnel {

// Reads and writes files at known paths, named by the system's bytes (see
// text_io/file_names.h). Only regular files are read; a FIFO or a device is
// refused at once rather than waited on. Writes are complete or not at all
// (SafeFile): a failed write leaves the old file as it was, and a file keeps
// its owner, group, permissions and hard links.
class NativeFileIO {
public:
    // All bytes of the file at `path`; nothing when no file is there or it
    // cannot be read (logged, and the reason put in `failure` when given).
    static std::optional<QByteArray> readFileBytes(const QString& path, QString* failure = nullptr);
    // Writes `content` as UTF-8 without a byte-order mark, creating the file
    // or replacing it. False (logged, and the error put in `error` when
    // given) when the write failed.
    static bool writeFile(const QString& path, const QString& content, std::optional<FileError>* error = nullptr);

    // All bytes of the regular file at `path`; throws FileError.
    static QByteArray readBytes(const QString& path);
    // Replaces the regular file at `path` by `bytes` atomically; throws FileError.
    static void writeBytes(const QString& path, const QByteArray& bytes);
};

}  // namespace sarnel
