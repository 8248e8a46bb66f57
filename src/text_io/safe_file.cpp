#include "text_io/safe_file.h"

#include <QRandomGenerator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "text_io/file_names.h"
#include "text_io/file_system.h"

namespace {

constexpr qsizetype kBufferSize = 1 << 16;
constexpr qint64 kLargestWrite = 1 << 30;
constexpr int kNameAttempts = 100;
constexpr qsizetype kLongestNamePiece = 160;  // keeps the hidden name within the system's limit

// The file a symbolic link names, so that the link itself is kept.
QByteArray resolvedTarget(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved) return path;
    const QByteArray target(resolved);
    std::free(resolved);
    return target;
}

// "<folder>/.<name>.<six random letters>" next to `target`.
QByteArray temporaryName(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1).left(kLongestNamePiece);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix) c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return folder + '.' + name + '.' + suffix;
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
    m_target = resolvedTarget(encodeFileName(m_path));
    struct stat info {};
    const bool exists = ::stat(m_target.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        if (m_others == OtherTargets::refuse || S_ISDIR(info.st_mode)) {
            return S_ISDIR(info.st_mode) ? fail(EISDIR) : fail(QStringLiteral("Not a regular file"));
        }
        m_fd = FileSystem::current().open(m_target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
        if (m_fd < 0) return fail(errno);
    } else {
        if (exists && ::access(m_target.constData(), W_OK) != 0) return fail(errno);
        m_existed = exists;
        if (!openTemporary(m_target)) return false;
        if (exists) ::fchmod(m_fd, info.st_mode & 07777);
    }
    return QIODevice::open(QIODevice::WriteOnly);
}

bool SafeFile::openTemporary(const QByteArray& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = temporaryName(target);
        m_fd = FileSystem::current().open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST) return fail(errno);
    }
    return fail(EEXIST);
}

void SafeFile::close() { cancel(); }

qint64 SafeFile::readData(char*, qint64) { return -1; }

qint64 SafeFile::writeData(const char* data, qint64 size) {
    if (m_failed || m_fd < 0) return -1;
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
    }
    return true;
}

bool SafeFile::finish() {
    if (m_finished || m_failed) return m_finished;
    if (m_fd < 0) return fail(EBADF);
    if (!flushBuffer()) return false;
    FileSystem& files = FileSystem::current();
    // A FIFO or a device written through has nothing to make durable.
    if (!m_temporary.isEmpty() && files.fsync(m_fd) != 0) return fail(errno);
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
    return true;
}

SafeFile* SafeFile::commitAll(std::span<SafeFile* const> files) {
    for (SafeFile* file : files) {
        if (!file->finish()) return file;
    }
    // The old files stay under hidden names (hard links) until all new ones
    // are in place.
    std::vector<QByteArray> kept(files.size());
    const auto dropKept = [&] {
        for (const QByteArray& old : kept) {
            if (!old.isEmpty()) ::unlink(old.constData());
        }
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        SafeFile& file = *files[i];
        if (file.m_temporary.isEmpty()) continue;  // written through
        const QByteArray keptName = temporaryName(file.m_target);
        if (::link(file.m_target.constData(), keptName.constData()) == 0) kept[i] = keptName;
        if (FileSystem::current().rename(file.m_temporary.constData(), file.m_target.constData()) == 0) {
            file.m_temporary.clear();
            continue;
        }
        const int code = errno;
        for (std::size_t j = 0; j < i; ++j) {
            const QByteArray& target = files[j]->m_target;
            if (!kept[j].isEmpty()) {
                if (::rename(kept[j].constData(), target.constData()) == 0) kept[j].clear();
            } else if (!files[j]->m_existed) {
                ::unlink(target.constData());
            }
        }
        dropKept();
        file.fail(code);
        return &file;
    }
    dropKept();
    return nullptr;
}

void SafeFile::cancel() {
    drop();
    if (isOpen()) QIODevice::close();
}

bool SafeFile::fail(int code) { return fail(QString::fromLocal8Bit(std::strerror(code))); }

bool SafeFile::fail(const QString& reason) {
    setErrorString(reason);
    // The device stays open so that the writer's further writes fail quietly.
    drop();
    m_failed = true;
    return false;
}

void SafeFile::drop() {
    if (m_fd >= 0) FileSystem::current().close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty()) ::unlink(m_temporary.constData());
    m_temporary.clear();
    m_buffer.clear();
}
