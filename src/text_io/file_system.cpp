/*
 * Passes file calls straight on to the system and keeps the one pointer, shared by the whole
 * process, that decides which object receives them. ScopedFileSystem swaps that pointer and puts
 * it back.
 */
#include "text_io/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sarnel {

int FileSystem::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileSystem::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t FileSystem::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int FileSystem::fsync(int fd) { return ::fsync(fd); }

int FileSystem::fdatasync(int fd) { return ::fdatasync(fd); }

int FileSystem::close(int fd) { return ::close(fd); }

int FileSystem::rename(const char* from, const char* to) { return std::rename(from, to); }

int FileSystem::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int FileSystem::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

FileSystem* FileSystem::s_current = nullptr;

// The real object is made on first use and serves while the pointer is null.
FileSystem& FileSystem::current() {
    static FileSystem real;
    return s_current ? *s_current : real;
}

// Remembering the previous one lets scopes nest, provided they end in reverse order. The object
// passed in must outlive the scope.
ScopedFileSystem::ScopedFileSystem(FileSystem& fileSystem) : m_previous(FileSystem::s_current) {
    FileSystem::s_current = &fileSystem;
}

ScopedFileSystem::~ScopedFileSystem() { FileSystem::s_current = m_previous; }

}  // namespace sarnel
