#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <span>
#include <sys/stat.h>

#include "text_io/in_place_backup.h"

namespace sarnel {

// Writes a file completely or not at all, keeping what the file was: its
// owner, group and permissions, its other hard links, a symbolic link to it.
//
// The bytes normally go to a new hidden file in the target's folder
// (temporary_files.h), which takes the target's place only when commit()
// succeeds. Where that new file could not be what the target was (the target
// has other hard links, its owner or group cannot be given to a new file, or
// the folder takes no new file while the target is writable) the target is
// rewritten in place instead: its content is first copied to a backup
// (InPlaceBackup) and flushed to disk, and the backup is dropped only once the
// new content is on disk. Either way a failure at any step (a write, a full
// disk, the flush to disk, the rename) leaves the old content, removes what
// was made and says why in errorString() ("No space left on device") and
// error() (ENOSPC). A
// symbolic link stays a link, even one whose file does not exist yet: the
// file it names is written. A target that is not writable is refused. A
// target that exists and is not a regular file (a FIFO, a terminal,
// /dev/null) is never replaced: it is written to directly when `others` is
// writeThrough, as cp does, and refused ("Not a regular file") otherwise.
// Opening removes the temporaries that killed saves of the same target left.
// The path is kept as the system's bytes (file_names.h). All calls go through
// FileSystem::current().
class SafeFile : public QIODevice {
public:
    enum class OtherTargets { writeThrough, refuse };

    explicit SafeFile(const QString& path, OtherTargets others = OtherTargets::refuse);
    ~SafeFile() override;  // drops what was not committed

    // Only QIODevice::WriteOnly is allowed.
    bool open(OpenMode mode) override;
    // Same as cancel(): only commit() puts the file in place.
    void close() override;
    bool isSequential() const override { return true; }

    // Writes out what is buffered, makes it durable and closes the file, so
    // that many files can be finished before any is committed. A replaced
    // target is still untouched; one rewritten in place has its new content
    // and its backup until commit() or cancel(). False when something failed.
    bool finish();
    // finish(), then puts the new file in place of the target.
    bool commit();
    // Removes the new file, or puts the old content back into a target that
    // was rewritten in place.
    void cancel();

    // Commits `files` together: when one cannot take its place, those put in
    // place before it get their old content back (or go again, where there
    // was none), so that a set of files is replaced whole or not at all.
    // Returns the file that failed, which says why in its errorString(); none
    // when all are in place. An old file that cannot be kept aside (no hard
    // links on its file system) cannot be put back.
    static SafeFile* commitAll(std::span<SafeFile* const> files);

    const QString& fileName() const { return m_path; }
    // The system's error number of the failure; 0 when none, or when the
    // failure was not the system's (a target that is not a regular file).
    int error() const { return m_error; }
    // Where the old content of a target rewritten in place stays when it
    // could not be put back after a failure; empty otherwise.
    const QString& keptCopy() const { return m_keptCopy; }
    // True when the target is rewritten in place rather than replaced.
    bool writesInPlace() const { return m_inPlace; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool openTemporary(const QByteArray& target);
    // Gives the new file the target's owner, group and permissions; false
    // (errno set) when the owner or group cannot be given.
    bool takeAttributes(const struct stat& target);
    bool openInPlace();
    bool writeAll(const char* data, qint64 size);
    bool flushBuffer();
    bool fail(int code);
    bool fail(const QString& reason, int code = 0);
    void drop();
    void dropTemporary();

    QString m_path;
    OtherTargets m_others;
    QByteArray m_target;     // the file that is replaced or written through
    QByteArray m_temporary;  // the new file; empty when writing through or in place
    InPlaceBackup m_backup;  // the old content while the target is rewritten in place
    QByteArray m_buffer;
    qint64 m_written = 0;
    int m_fd = -1;
    int m_error = 0;
    QString m_keptCopy;
    bool m_inPlace = false;
    bool m_existed = false;  // the target was there when the file was opened
    bool m_failed = false;
    bool m_finished = false;
};

}  // namespace sarnel
