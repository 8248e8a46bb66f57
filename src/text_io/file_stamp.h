#pragma once

#include <QString>
#include <QtGlobal>

namespace sarnel {

// What tells one state of a file on disk from another without reading it:
// the file's identity (device and inode), its size and its modification time
// in nanoseconds. A program that rewrites a file in place changes its size or
// time; one that writes a new file and renames it over the old one changes
// the inode as well.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // The file at `path` as it is now (following symbolic links); a stamp
    // that does not exist when no regular file is there (nothing, a folder, a
    // FIFO) or it cannot be looked at.
    static FileStamp of(const QString& path);

    bool operator==(const FileStamp&) const = default;
};

}  // namespace sarnel
