#include "text_io/journal_writer.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text_io/file_names.h"
#include "text_io/file_system.h"
#include "text_io/leftover_journal.h"

namespace sarnel {

JournalWriter::JournalWriter(const QString& path, std::chrono::milliseconds delay, FileSystem& files)
    : m_path(path), m_file(encodeFileName(path)), m_delay(delay), m_files(files), m_thread([this] { run(); }) {}

JournalWriter::~JournalWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    closeFile();
}

void JournalWriter::start(const JournalHeader& header, const QString& text) {
    // The string is shared with the caller, which changes its own copy only by
    // making a new one (Qt's implicit sharing).
    start(header, [text] { return text; });
}

void JournalWriter::start(const JournalHeader& header, std::function<QString()> text) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending.isEmpty()) m_firstPending = std::chrono::steady_clock::now();
        m_pending.start = Start{header, std::move(text)};
        m_pending.edits.clear();
        m_accepting = true;
        m_needsStart = false;
    }
    m_wake.notify_all();
}

void JournalWriter::append(JournalEdit edit) {
    if (addPending([&] { m_pending.edits.push_back(std::move(edit)); })) m_wake.notify_all();
}

void JournalWriter::setCaret(JournalCaret caret) {
    if (addPending([&] { m_pending.caret = caret; })) m_wake.notify_all();
}

template <typename Add>
bool JournalWriter::addPending(Add add) {
    const std::lock_guard lock(m_mutex);
    if (!m_accepting) return false;
    // The writer waits for the first of what is pending; the rest goes along
    // with it and needs no wake-up of its own (a keystroke's worth saved).
    const bool first = m_pending.isEmpty();
    if (first) m_firstPending = std::chrono::steady_clock::now();
    add();
    return first;
}

void JournalWriter::remove() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending.isEmpty()) m_firstPending = std::chrono::steady_clock::now();
        m_pending = Pending{};
        m_pending.remove = true;
        m_accepting = false;
        m_needsStart = true;
    }
    m_wake.notify_all();
}

void JournalWriter::flush() {
    std::unique_lock lock(m_mutex);
    m_flushing = true;
    m_wake.notify_all();
    m_written.wait(lock, [this] { return m_pending.isEmpty() && !m_writing; });
    m_flushing = false;
}

QString JournalWriter::lastError() const {
    const std::lock_guard lock(m_mutex);
    return m_lastError;
}

void JournalWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.isEmpty(); });
        if (m_pending.isEmpty()) return;  // stopping, all written
        // Edits that follow soon after go in the same write.
        m_wake.wait_until(lock, m_firstPending + m_delay, [this] { return m_stopping || m_flushing; });
        Pending pending = std::exchange(m_pending, Pending{});
        m_writing = true;
        lock.unlock();
        write(std::move(pending));
        lock.lock();
        m_writing = false;
        m_written.notify_all();
    }
}

void JournalWriter::write(Pending pending) {
    if (pending.remove) {
        closeFile();
        if (::unlink(m_file.constData()) != 0 && errno != ENOENT) fail(errno);
    }
    if (pending.start && !writeStart(*pending.start)) return;
    if (m_fd < 0) return;
    QByteArray records;
    if (!pending.edits.empty()) records = RecoveryJournal::edits(pending.edits);
    if (pending.caret) records += RecoveryJournal::caret(*pending.caret);
    if (records.isEmpty()) return;
    // A moved caret is not worth a flush of its own; losing it loses no text.
    const bool durable = !pending.edits.empty();
    if (!writeAll(m_fd, records) || (durable && m_files.fdatasync(m_fd) != 0)) {
        fail(errno);
        closeFile();
    }
}

bool JournalWriter::writeStart(const Start& start) {
    // The new journal is written beside the old one and takes its place
    // whole, so that a failure on the way leaves the old one readable.
    const QString folderName = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folderName)) {
        fail(EACCES);
        return false;
    }
    const QByteArray folder = encodeFileName(folderName);
    ::chmod(folder.constData(), 0700);
    const QByteArray temporary = m_file + encodeFileName(LeftoverJournal::newSuffix);
    const int fd = m_files.open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail(errno);
        return false;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (!writeAll(fd, RecoveryJournal::start(start.header, start.text())) || m_files.fdatasync(fd) != 0 ||
        m_files.rename(temporary.constData(), m_file.constData()) != 0) {
        const int error = errno;
        m_files.close(fd);
        ::unlink(temporary.constData());
        fail(error);
        return false;
    }
    closeFile();
    m_fd = fd;
    // The new name is durable once its folder is.
    const int dir = m_files.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir >= 0) {
        m_files.fsync(dir);
        m_files.close(dir);
    }
    return true;
}

bool JournalWriter::writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = m_files.write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void JournalWriter::closeFile() {
    if (m_fd >= 0) m_files.close(m_fd);
    m_fd = -1;
}

void JournalWriter::fail(int error) {
    const std::lock_guard lock(m_mutex);
    m_lastError = QString::fromLocal8Bit(std::strerror(error));
    // A start given meanwhile begins the journal again anyway.
    if (!m_pending.start) {
        m_accepting = false;
        m_needsStart = true;
    }
}

}  // namespace sarnel
