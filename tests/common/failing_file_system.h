#pragma once

#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <limits>

#include "text_io/file_system.h"

namespace sarnel {

// The real file system, except that the call numbered `failAt` (counting
// every call of FileSystem from 1, or only those named `failing`) fails with
// `error`, and every such call after it too when `keepFailing` is set, and that a write takes at most `largestWrite` bytes, so that a file is written
// in many steps. Put it in place with ScopedFileSystem.
class FailingFileSystem : public FileSystem {
public:
    int failAt = 0;  // 0: no call fails
    QString failing;  // when set, failAt counts only the calls of this name ("open")
    int error = EIO;
    bool keepFailing = false;
    std::size_t largestWrite = std::numeric_limits<std::size_t>::max();
    QStringList calls;  // the names of the calls made, in order

    int open(const char* path, int flags, mode_t mode) override {
        return fails("open") ? -1 : FileSystem::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        return fails("read") ? -1 : FileSystem::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        return fails("write") ? -1 : FileSystem::write(fd, data, std::min(size, largestWrite));
    }
    int fsync(int fd) override { return fails("fsync") ? -1 : FileSystem::fsync(fd); }
    int fdatasync(int fd) override { return fails("fdatasync") ? -1 : FileSystem::fdatasync(fd); }
    int close(int fd) override {
        // A failed close still releases the descriptor, as the system's does.
        const bool failed = fails("close");
        const int result = FileSystem::close(fd);
        if (failed) errno = error;
        return failed ? -1 : result;
    }
    int rename(const char* from, const char* to) override {
        return fails("rename") ? -1 : FileSystem::rename(from, to);
    }
    int fchown(int fd, uid_t owner, gid_t group) override {
        return fails("fchown") ? -1 : FileSystem::fchown(fd, owner, group);
    }
    int ftruncate(int fd, off_t length) override {
        return fails("ftruncate") ? -1 : FileSystem::ftruncate(fd, length);
    }

private:
    bool fails(const char* name) {
        calls << QString::fromLatin1(name);
        const int number = failing.isEmpty() ? int(calls.size()) : int(calls.count(failing));
        const bool counted = failing.isEmpty() || failing == QLatin1String(name);
        if (!counted || failAt == 0 || (keepFailing ? number < failAt : number != failAt)) return false;
        errno = error;
        return true;
    }
};

}  // namespace sarnel
