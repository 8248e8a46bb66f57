/*
 * Reads a file's bytes through FileSystem::current() and turns failed calls into FileError.
 * readWholeFile opens the path, gives the descriptor to a guard that closes it even when an
 * exception passes, and leaves the reading to readToEnd, which starts at the descriptor's current
 * offset and leaves it open.
 */
#include "text_io/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "text_io/file_error.h"
#include "text_io/file_names.h"
#include "text_io/file_system.h"

namespace sarnel {

namespace {

constexpr qsizetype kChunk = 1 << 16;

// Closes the descriptor when the read is over, whichever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { FileSystem::current().close(m_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

QByteArray readToEnd(int fd) {
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) bytes.reserve(info.st_size + 1);
    FileSystem& files = FileSystem::current();
    for (;;) {
        // A read into no space returns 0, which would pass for the end of the file. The one byte
        // reserved above the size serves this too: a 10-byte file has room for the final read
        // without growing.
        if (bytes.capacity() == bytes.size()) bytes.reserve(std::max(bytes.size() * 2, kChunk));
        const qsizetype start = bytes.size();
        bytes.resize(bytes.capacity());
        const ssize_t got = files.read(fd, bytes.data() + start, size_t(bytes.size() - start));
        // Saved at once, as the resize below may change errno.
        const int error = errno;
        bytes.resize(start + std::max<qsizetype>(got, 0));
        if (got == 0) return bytes;
        if (got < 0 && error != EINTR) throw FileError::fromErrno(error);
    }
}

QByteArray readWholeFile(const QString& path, FileKinds kinds) {
    // Opening without blocking keeps a FIFO without a writer from holding the caller.
    const int flags = O_RDONLY | O_CLOEXEC | (kinds == FileKinds::regularOnly ? O_NONBLOCK : 0);
    const int fd = FileSystem::current().open(encodeFileName(path).constData(), flags, 0);
    if (fd < 0) throw FileError::fromErrno(errno);
    const Descriptor file(fd);
    if (kinds == FileKinds::regularOnly) {
        // Asks the open descriptor, not the path, so that the file checked is the file read.
        struct stat info {};
        if (::fstat(fd, &info) != 0) throw FileError::fromErrno(errno);
        if (!S_ISREG(info.st_mode)) throw FileError("Not a regular file");
    }
    return readToEnd(fd);
}

bool isRegularFileOrAbsent(const QString& path) {
    struct stat info {};
    // A dangling symbolic link counts as absent, as stat follows it; other failures give false.
    if (::stat(encodeFileName(path).constData(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

}  // namespace sarnel
