#pragma once

#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <limits>

#include "text_io/file_system.h"

// The real file system, except that the call numbered `failAt` (counting
// open, read, write, fsync, fdatasync, close and rename from 1) fails with `error`, and
// that a write takes at most `largestWrite` bytes, so that a file is written
// in many steps. Put it in place with ScopedFileSystem.
class FailingFileSystem : public FileSystem {
public:
    int failAt = 0;  // 0: no call fails
    int error = EIO;
    std::size_t largestWrite = std::numeric_limits<std::size_t>::max();
    QStringList calls;  // the names of the calls made, in order

    int open(const char* path, int flags, mode_t mode) override {
        return failing("open") ? -1 : FileSystem::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        return failing("read") ? -1 : FileSystem::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        return failing("write") ? -1 : FileSystem::write(fd, data, std::min(size, largestWrite));
    }
    int fsync(int fd) override { return failing("fsync") ? -1 : FileSystem::fsync(fd); }
    int fdatasync(int fd) override { return failing("fdatasync") ? -1 : FileSystem::fdatasync(fd); }
    int close(int fd) override {
        // A failed close still releases the descriptor, as the system's does.
        const bool fails = failing("close");
        const int result = FileSystem::close(fd);
        if (fails) errno = error;
        return fails ? -1 : result;
    }
    int rename(const char* from, const char* to) override {
        return failing("rename") ? -1 : FileSystem::rename(from, to);
    }

private:
    bool failing(const char* name) {
        calls << QString::fromLatin1(name);
        if (int(calls.size()) != failAt) return false;
        errno = error;
        return true;
    }
};
