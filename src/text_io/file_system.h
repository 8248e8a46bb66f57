#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace sarnel {

// The operating system's file calls that reading and writing files go
// through. Each takes and returns what its POSIX namesake does and sets errno
// the same way; this class makes the real calls. Tests put a subclass in
// place with ScopedFileSystem to make any of the calls fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int fdatasync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int ftruncate(int fd, off_t length);

    // The file system in use: the real one unless a ScopedFileSystem is alive.
    static FileSystem& current();

private:
    friend class ScopedFileSystem;
    static FileSystem* s_current;
};

// Puts `fileSystem` in use for as long as this object lives.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& fileSystem);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* m_previous;
};

}  // namespace sarnel
