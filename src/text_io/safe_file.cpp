#include "text_io/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "text_io/file_names.h"
#include "text_io/file_system.h"
#include "text_io/temporary_files.h"

namespace sarnel {

namespace {

constexpr qsizetype kBufferSize = 1 << 16;
constexpr qint64 kLargestWrite = 1 << 30;
constexpr int kNameAttempts = 100;
constexpr int kLongestLinkChain = 40;  // as the system's own limit (ELOOP)

// The file that `path` names after following symbolic links, whether that
// file exists or not (a dangling link names the file to create); nothing when
// the links go round in a loop.
std::optional<QByteArray> followLinks(QByteArray path) {
    for (int hop = 0; hop < kLongestLinkChain; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0) return path;
        target.truncate(length);
        if (!target.startsWith('/')) target.prepend(path.left(path.lastIndexOf('/') + 1));
        path = target;
    }
    return std::nullopt;
}

// A write past the process's file-size limit must fail with EFBIG instead of
// ending the program with SIGXFSZ.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

}  // namespace

SafeFile::SafeFile(const QString& path, OtherTargets others) : m_path(path), m_others(others) {}

SafeFile::~SafeFile() { drop(); }

bool SafeFile::open(OpenMode mode) {
    if (isOpen() || m_finished || (mode & ~(QIODevice::WriteOnly | QIODevice::Truncate)) ||
        !(mode & QIODevice::WriteOnly)) {
        return fail(QStringLiteral("Unsupported open mode"));
    }
    ignoreFileSizeSignal();
    m_failed = false;
    m_error = 0;
    m_keptCopy.clear();
    const std::optional<QByteArray> target = followLinks(encodeFileName(m_path));
    if (!target) return fail(ELOOP);
    m_target = *target;
    removeStaleTemporariesOf(m_target);
    struct stat info {};
    const bool exists = ::stat(m_target.constData(), &info) == 0;
    m_existed = exists;
    if (exists && !S_ISREG(info.st_mode)) {
        if (m_others == OtherTargets::refuse || S_ISDIR(info.st_mode)) {
            return S_ISDIR(info.st_mode) ? fail(EISDIR) : fail(QStringLiteral("Not a regular file"));
        }
        m_fd = FileSystem::current().open(m_target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
        if (m_fd < 0) return fail(errno);
    } else if (!exists) {
        if (!openTemporary(m_target)) return fail(errno);
    } else {
        if (::access(m_target.constData(), W_OK) != 0) return fail(errno);
        // A new file would split the hard links, or lose the owner or group,
        // or cannot be made in a folder that takes no new files.
        bool inPlace = info.st_nlink > 1;
        if (!inPlace && !openTemporary(m_target)) {
            if (errno != EACCES && errno != EPERM) return fail(errno);
            inPlace = true;
        }
        if (!inPlace && !takeAttributes(info)) {
            dropTemporary();
            inPlace = true;
        }
        if (inPlace && !openInPlace()) return false;
    }
    return QIODevice::open(QIODevice::WriteOnly);
}

bool SafeFile::openTemporary(const QByteArray& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = temporaryNameFor(target);
        m_fd = FileSystem::current().open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
            // Held while writing, so that no other save takes it for one left behind.
            ::flock(m_fd, LOCK_EX | LOCK_NB);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool SafeFile::takeAttributes(const struct stat& target) {
    struct stat made {};
    if (::fstat(m_fd, &made) != 0) return false;
    if ((made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
        FileSystem::current().fchown(m_fd, target.st_uid, target.st_gid) != 0) {
        return false;
    }
    // After the owner: a change of owner clears the set-user and set-group bits.
    ::fchmod(m_fd, target.st_mode & 07777);
    return true;
}

bool SafeFile::openInPlace() {
    m_inPlace = true;
    m_fd = FileSystem::current().open(m_target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (m_fd < 0) return fail(errno);
    if (!m_backup.make(m_target)) {
        const int code = errno;
        return fail(
            QStringLiteral("Cannot keep a copy of the old content: %1").arg(QString::fromLocal8Bit(std::strerror(code))),
            code);
    }
    return true;
}

void SafeFile::close() { cancel(); }

qint64 SafeFile::readData(char*, qint64) { return -1; }

qint64 SafeFile::writeData(const char* data, qint64 size) {
    if (m_failed || m_fd < 0) return -1;
    // With 60000 bytes held, 10000 more would pass 65536, so the buffer goes out first. A piece of
    // 65536 or more then bypasses the buffer, which is empty by now, so the order of bytes holds.
    if (m_buffer.size() + size > kBufferSize && !flushBuffer()) return -1;
    if (size >= kBufferSize) return writeAll(data, size) ? size : -1;
    m_buffer.append(data, size);
    return size;
}

bool SafeFile::flushBuffer() {
    const bool written = writeAll(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return written;
}

bool SafeFile::writeAll(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = FileSystem::current().write(m_fd, data, size_t(std::min(size, kLargestWrite)));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail(errno);
        if (written == 0) return fail(ENOSPC);
        data += written;
        size -= written;
        m_written += written;
    }
    return true;
}

bool SafeFile::finish() {
    if (m_finished || m_failed) return m_finished;
    if (m_fd < 0) return fail(EBADF);
    if (!flushBuffer()) return false;
    FileSystem& files = FileSystem::current();
    // Rewritten in place, the file ends where the new content does.
    if (writesInPlace() && files.ftruncate(m_fd, m_written) != 0) return fail(errno);
    // A FIFO or a device written through has nothing to make durable.
    if ((!m_temporary.isEmpty() || writesInPlace()) && files.fsync(m_fd) != 0) return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (files.close(fd) != 0) return fail(errno);
    m_finished = true;
    QIODevice::close();
    return true;
}

bool SafeFile::commit() {
    if (!finish()) return false;
    if (!m_temporary.isEmpty()) {
        if (FileSystem::current().rename(m_temporary.constData(), m_target.constData()) != 0) return fail(errno);
        m_temporary.clear();
    }
    // The new content is on disk: the old one is no longer needed.
    m_backup.drop();
    return true;
}

SafeFile* SafeFile::commitAll(std::span<SafeFile* const> files) {
    for (SafeFile* file : files) {
        if (!file->finish()) return file;
    }
    // The old files replaced so far stay under hidden names (hard links), and
    // those rewritten in place keep their backups, until all are in place.
    std::vector<QByteArray> kept(files.size());
    std::vector<bool> placed(files.size(), false);
    const auto dropKept = [&] {
        for (const QByteArray& old : kept) {
            if (!old.isEmpty()) ::unlink(old.constData());
        }
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        SafeFile& file = *files[i];
        if (file.m_temporary.isEmpty()) continue;  // written through or in place
        const QByteArray keptName = temporaryNameFor(file.m_target);
        if (file.m_existed && ::link(file.m_target.constData(), keptName.constData()) == 0) kept[i] = keptName;
        if (FileSystem::current().rename(file.m_temporary.constData(), file.m_target.constData()) == 0) {
            file.m_temporary.clear();
            placed[i] = true;
            continue;
        }
        const int code = errno;
        for (std::size_t j = 0; j < i; ++j) {
            if (!placed[j]) continue;
            const QByteArray& target = files[j]->m_target;
            if (!kept[j].isEmpty()) {
                if (::rename(kept[j].constData(), target.constData()) == 0) kept[j].clear();
            } else if (!files[j]->m_existed) {
                ::unlink(target.constData());
            }
        }
        dropKept();
        file.fail(code);
        // Those rewritten in place get their old content back from their backups.
        for (SafeFile* other : files) other->drop();
        return &file;
    }
    dropKept();
    for (SafeFile* file : files) file->m_backup.drop();
    return nullptr;
}

void SafeFile::cancel() {
    drop();
    if (isOpen()) QIODevice::close();
}

bool SafeFile::fail(int code) { return fail(QString::fromLocal8Bit(std::strerror(code)), code); }

bool SafeFile::fail(const QString& reason, int code) {
    setErrorString(reason);
    m_error = code;
    // The device stays open so that the writer's further writes fail quietly.
    drop();
    m_failed = true;
    return false;
}

void SafeFile::drop() {
    if (m_fd >= 0) FileSystem::current().close(m_fd);
    m_fd = -1;
    dropTemporary();
    if (m_backup.isMade() && !m_backup.restore(m_target)) {
        m_keptCopy = decodeFileName(m_backup.keep());
        setErrorString(QStringLiteral("%1 (the old content is kept in %2)").arg(errorString(), m_keptCopy));
    }
    m_buffer.clear();
    m_written = 0;
}

void SafeFile::dropTemporary() {
    if (m_fd >= 0 && !m_temporary.isEmpty()) FileSystem::current().close(m_fd);
    if (!m_temporary.isEmpty()) {
        m_fd = -1;
        ::unlink(m_temporary.constData());
    }
    m_temporary.clear();
}

}  // namespace sarnel
