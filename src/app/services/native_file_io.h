#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

// A file could not be read or written; the message is the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and writes files at known paths. Writes are atomic: the bytes go to a
// temporary file in the same folder, which replaces the target only once it
// is complete, so a failed write leaves the old file as it was.
class NativeFileIO {
public:
    // All bytes of the file at `path`; nothing when no file is there or it
    // cannot be read (logged).
    static std::optional<QByteArray> readFileBytes(const QString& path);
    // Writes `content` as UTF-8 without a byte-order mark, creating the file
    // or replacing it. False (logged) when the write failed.
    static bool writeFile(const QString& path, const QString& content);

    // All bytes of the file at `path`; throws FileError.
    static QByteArray readBytes(const QString& path);
    // Replaces the file at `path` by `bytes` atomically; throws FileError.
    static void writeBytes(const QString& path, const QByteArray& bytes);
};
