#pragma once

#include <QByteArray>
#include <QString>

namespace sarnel {

// Which files a read accepts.
enum class FileKinds {
    // Only regular files: a FIFO, a device or a folder is refused at once
    // ("Not a regular file") instead of being waited on.
    regularOnly,
    // Whatever the path names can be read from (a FIFO from a shell's
    // process substitution, a device).
    any,
};

// All bytes of the file at `path`, a name kept as the system's bytes (see
// file_names.h). Throws FileError with the system's reason.
QByteArray readWholeFile(const QString& path, FileKinds kinds);

// All bytes that can be read from the open file `fd` until its end.
QByteArray readToEnd(int fd);

// True when `path` names a regular file or nothing at all.
bool isRegularFileOrAbsent(const QString& path);

}  // namespace sarnel
