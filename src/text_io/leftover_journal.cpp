/*
 * Finds journals that no running writer holds, and reads or deletes them. find() takes the lock of
 * a journal and hands the locked descriptor to a LeftoverJournal, which owns it until it is moved
 * from, removed or destroyed. While it is held, another find() passes that journal over.
 * Destroying the object gives up the lock but leaves the file on disk.
 */
#include "text_io/leftover_journal.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text_io/file_names.h"
#include "text_io/file_reading.h"

namespace sarnel {

std::vector<LeftoverJournal> LeftoverJournal::find(const QString& folder) {
    std::vector<LeftoverJournal> found;
    const QString pattern = QLatin1Char('*') + suffix;
    // The second pattern also catches the temporary files of journal starts that were cut short.
    // QDir::Time puts the newest first.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({pattern, pattern + newSuffix}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // The program writing a journal holds its lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        if (path.endsWith(newSuffix)) {
            // A new journal that never took its place: the old one still holds the text.
            ::unlink(encodeFileName(path).constData());
            ::close(fd);
            continue;
        }
        // From here the object closes the descriptor; closing it here would release the lock.
        found.push_back(LeftoverJournal(path, entry.lastModified(), fd));
    }
    return found;
}

LeftoverJournal::LeftoverJournal(QString path, QDateTime lastWritten, int fd)
    : m_path(std::move(path)), m_lastWritten(std::move(lastWritten)), m_fd(fd) {}

// The source is left with -1, so its destructor does not close the descriptor that moved.
LeftoverJournal::LeftoverJournal(LeftoverJournal&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_lastWritten(std::move(other.m_lastWritten)),
      m_fd(std::exchange(other.m_fd, -1)) {}

LeftoverJournal& LeftoverJournal::operator=(LeftoverJournal&& other) noexcept {
    // Without this test, moving an object onto itself would close its own descriptor.
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_path = std::move(other.m_path);
        m_lastWritten = std::move(other.m_lastWritten);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

LeftoverJournal::~LeftoverJournal() {
    if (m_fd >= 0) ::close(m_fd);
}

std::optional<RecoveredText> LeftoverJournal::read(QString* failure) const {
    const auto failed = [failure](int code) {
        if (failure) *failure = QString::fromLocal8Bit(std::strerror(code));
        return std::nullopt;
    };
    if (m_fd < 0) return failed(EBADF);
    // Reading moves the descriptor's offset, so going back to the start lets read() be called
    // again.
    if (::lseek(m_fd, 0, SEEK_SET) != 0) return failed(errno);
    try {
        return RecoveryJournal::read(readToEnd(m_fd));
    } catch (const std::exception& error) {  // a FileError, with the system's reason
        if (failure) *failure = QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

void LeftoverJournal::remove() {
    // The name is deleted while the lock is still held, so another find() cannot take the journal
    // in between. A later read() fails with EBADF, and a second remove() does nothing.
    if (m_fd < 0) return;
    ::unlink(encodeFileName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace sarnel
