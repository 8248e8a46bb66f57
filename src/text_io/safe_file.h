#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <span>

// Writes a file completely or not at all. The bytes go to a new hidden file in
// the target's folder, which takes the target's place only when commit()
// succeeds: a failure at any step (creating it, a write, a full disk, the
// flush to disk, the rename) leaves the target as it was, removes the new file
// and says why in errorString() ("No space left on device"). A symbolic link
// stays a link (the file it names is replaced), and a replaced file keeps its
// permissions; a target that is not writable is refused. A target that exists
// and is not a regular file (a FIFO, a terminal, /dev/null) is never replaced:
// it is written to directly when `others` is writeThrough, as cp does, and
// refused ("Not a regular file") otherwise. The path is kept as the system's
// bytes (file_names.h). All calls go through FileSystem::current().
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

    // Writes out what is buffered, makes it durable and closes the new file,
    // so that many files can be finished before any is committed. The target
    // is still untouched. False when something failed.
    bool finish();
    // finish(), then puts the new file in place of the target.
    bool commit();
    // Removes the new file; the target stays as it was.
    void cancel();

    // Commits `files` together: when one cannot take its place, those put in
    // place before it get their old files back (or go again, where there was
    // none), so that a set of files is replaced whole or not at all. Returns
    // the file that failed, which says why in its errorString(); none when
    // all are in place. An old file that cannot be kept aside (no hard links
    // on its file system) cannot be put back.
    static SafeFile* commitAll(std::span<SafeFile* const> files);

    const QString& fileName() const { return m_path; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool openTemporary(const QByteArray& target);
    bool writeAll(const char* data, qint64 size);
    bool flushBuffer();
    bool fail(int code);
    bool fail(const QString& reason);
    void drop();

    QString m_path;
    OtherTargets m_others;
    QByteArray m_target;     // the file that is replaced or written through
    QByteArray m_temporary;  // the new file; empty when writing through
    QByteArray m_buffer;
    int m_fd = -1;
    bool m_existed = false;  // the target was there when the new file was opened
    bool m_failed = false;
    bool m_finished = false;
};
