#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "text_io/recovery_journal.h"

namespace sarnel {

class FileSystem;

// Writes one recovery journal (RecoveryJournal) on a thread of its own, so
// that whoever edits the text never waits for the disk. What it is given is
// written together once `delay` has passed since the first of it, and made
// durable with fdatasync: everything given is on disk within about `delay`
// plus the time of the write. The file is created with the folder as needed,
// readable by its owner only, and locked (flock) for as long as the writer
// holds it, so that another program can tell it from one left behind.
// A write that fails drops the journal's later edits until the next start();
// needsStart() says so. All file calls go through `files`. None of the calls
// below waits for the disk, but flush(); even the encoding of a whole book
// for start() is left to the writing thread.
class JournalWriter {
public:
    JournalWriter(const QString& path, std::chrono::milliseconds delay, FileSystem& files);
    // Writes what is pending, then stops; the file stays.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    const QString& path() const { return m_path; }

    // Begins the journal again from the whole `text`; edits given before and
    // not yet written are dropped.
    void start(const JournalHeader& header, const QString& text);
    // The same, with the whole text made by `text` on the writing thread: a
    // book's text kept in pieces is put together there, not by the caller.
    // `text` must be safe to call from another thread.
    void start(const JournalHeader& header, std::function<QString()> text);
    // Appends an edit of the text last started or edited. Dropped when no
    // journal is started, or a write failed since.
    void append(JournalEdit edit);
    // Records where the caret is now, after the edits given so far; of
    // several given before a write, only the last is written. Dropped as
    // edits are. A caret alone is written but not flushed to disk on its own:
    // the next edit's flush takes it along.
    void setCaret(JournalCaret caret);
    // Deletes the journal; later edits are dropped until the next start().
    void remove();
    // Waits until everything given so far is written.
    void flush();

    // True when the journal must begin again for later edits to be kept: a
    // write failed, or it was never started or was removed.
    bool needsStart() const { return m_needsStart.load(std::memory_order_relaxed); }
    // The system's reason of the last failed write; empty when none failed.
    QString lastError() const;

private:
    // The beginning of a journal, its text made when it is written.
    struct Start {
        JournalHeader header;
        std::function<QString()> text;
    };
    // What was given and is not yet written.
    struct Pending {
        bool remove = false;
        std::optional<Start> start;
        std::vector<JournalEdit> edits;
        std::optional<JournalCaret> caret;
        bool isEmpty() const { return !remove && !start && edits.empty() && !caret; }
    };

    // Adds to what is pending through `add` unless nothing is accepted; true
    // when it was the first, which the writing thread must hear of.
    template <typename Add>
    bool addPending(Add add);
    void run();
    void write(Pending pending);
    bool writeStart(const Start& start);
    bool writeAll(int fd, const QByteArray& bytes);
    void closeFile();
    void fail(int error);

    const QString m_path;
    const QByteArray m_file;  // the path as the system's bytes
    const std::chrono::milliseconds m_delay;
    FileSystem& m_files;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    Pending m_pending;
    std::chrono::steady_clock::time_point m_firstPending;
    bool m_writing = false;
    bool m_flushing = false;
    bool m_stopping = false;
    bool m_accepting = false;  // a start was given since the last remove or failure
    QString m_lastError;
    std::atomic<bool> m_needsStart = true;

    // The writing thread's own.
    int m_fd = -1;

    std::thread m_thread;
};

}  // namespace sarnel
