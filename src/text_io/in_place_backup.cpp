/*
 * Copies a file into the backup folder before it is rewritten, and can write that copy back.
 * make() comes first and sets m_path, which restore(), drop() and keep() then work on; an empty
 * m_path means there is no copy. No destructor removes the copy, so it stays on disk until drop()
 * runs. Failures are told by false and errno, which is why errno is saved around cleanup calls.
 */
#include "text_io/in_place_backup.h"

#include <QDir>
#include <QRandomGenerator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "text_io/file_names.h"
#include "text_io/file_system.h"
#include "text_io/recovery_folder.h"

namespace sarnel {

namespace {

constexpr qsizetype kChunk = 1 << 16;
constexpr int kNameAttempts = 100;
constexpr qsizetype kLongestNamePiece = 160;

// Runs `use` on `fd` and closes it; false with the first errno when either failed.
template <typename F>
bool usingDescriptor(int fd, F&& use) {
    // A failed open can be passed straight in: its errno is still set for the caller.
    if (fd < 0) return false;
    const bool used = use(fd);
    const int error = errno;
    const bool closed = FileSystem::current().close(fd) == 0;
    // The error of `use` came first and outranks what close left; if only close failed, its own
    // errno stands.
    if (!used) errno = error;
    return used && closed;
}

// Flushes the folder's entry of a new file to disk.
bool syncFolder(const QByteArray& folder) {
    FileSystem& files = FileSystem::current();
    return usingDescriptor(files.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0),
                           [&](int fd) { return files.fsync(fd) == 0; });
}

}  // namespace

// Starts at the current offsets of both descriptors and sets `copied` only on success.
bool copyContent(int from, int to, qint64* copied) {
    FileSystem& files = FileSystem::current();
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = files.read(from, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        // A write may take less than it was given: of 65536 bytes read, 40000 may go first and the
        // other 25536 on the next turn.
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = files.write(to, buffer.constData() + done, size_t(got - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A write that returns 0 sets no errno, so the caller would see a stale one.
                if (written == 0) errno = ENOSPC;
                return false;
            }
            done += written;
        }
        total += got;
    }
    if (copied) *copied = total;
    return true;
}

bool InPlaceBackup::make(const QByteArray& target) {
    const QString folderName = recoveryFolder() + QStringLiteral("/backups");
    if (!QDir().mkpath(folderName)) {
        // mkpath tells only success or failure, so an errno is chosen here.
        errno = EACCES;
        return false;
    }
    const QByteArray folder = encodeFileName(folderName);
    ::chmod(folder.constData(), 0700);  // the copies are the person's text
    // "/a/b.txt" gives "b.txt". The cut, in bytes, leaves room for the process id, random part and
    // ending in a file name.
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1).left(kLongestNamePiece);
    FileSystem& files = FileSystem::current();
    const int source = files.open(target.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (source < 0) return false;
    int copy = -1;
    // O_EXCL refuses a name already taken, and only then is another random one tried; other errors
    // end the loop.
    for (int attempt = 0; copy < 0 && attempt < kNameAttempts; ++attempt) {
        m_path = folder + '/' + name + '.' + QByteArray::number(::getpid()) + '-' +
                 QByteArray::number(QRandomGenerator::global()->bounded(1 << 30), 36) + ".bak";
        copy = files.open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (copy < 0 && errno != EEXIST) break;
    }
    // The last name tried may be another backup's file, which drop() below would otherwise delete.
    if (copy < 0) m_path.clear();
    const int openError = errno;
    // The content is flushed and closed before the folder entry is, and the first failure skips
    // the rest.
    const bool copied = copy >= 0 && usingDescriptor(copy, [&](int fd) {
        return copyContent(source, fd) && files.fsync(fd) == 0;
    }) && syncFolder(folder);
    const int error = copy < 0 ? openError : errno;
    files.close(source);
    if (!copied) {
        drop();
        errno = error;
    }
    return copied;
}

bool InPlaceBackup::restore(const QByteArray& target) {
    FileSystem& files = FileSystem::current();
    qint64 length = 0;
    const bool restored = usingDescriptor(files.open(m_path.constData(), O_RDONLY | O_CLOEXEC, 0), [&](int copy) {
        return usingDescriptor(files.open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0), [&](int fd) {
            // The target is opened without O_TRUNC and overwritten from its start, so a longer
            // rewrite leaves a tail: with 100 bytes put back over 250, ftruncate cuts the last
            // 150. The copy is dropped only after the fsync and both closes succeed.
            return copyContent(copy, fd, &length) && files.ftruncate(fd, length) == 0 && files.fsync(fd) == 0;
        });
    });
    if (restored) drop();
    return restored;
}

void InPlaceBackup::drop() {
    const int error = errno;
    if (!m_path.isEmpty()) ::unlink(m_path.constData());
    errno = error;
    m_path.clear();
}

// Afterwards isMade() is false and drop() no longer touches the file.
QByteArray InPlaceBackup::keep() { return std::exchange(m_path, QByteArray()); }

}  // namespace sarnel
