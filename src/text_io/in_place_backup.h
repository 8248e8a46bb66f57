#pragma once

#include <QByteArray>
#include <QString>

namespace sarnel {

// A copy of a file's content that is kept safe while the file is rewritten in
// place, in the "backups" folder of recoveryFolder(): made and flushed to disk
// before the first byte of the file changes, put back if the rewrite fails,
// and dropped only once the new content is on disk. A copy left by a rewrite
// that was killed stays there, named "<file name>.<pid>-<random>.bak". All
// calls but the removal go through FileSystem::current().
class InPlaceBackup {
public:
    InPlaceBackup() = default;
    InPlaceBackup(const InPlaceBackup&) = delete;
    InPlaceBackup& operator=(const InPlaceBackup&) = delete;

    // Copies the content of `target` (a path as the system's bytes). False
    // with errno set when the copy could not be made; nothing is left then.
    bool make(const QByteArray& target);
    // Writes the copy back over `target`; the copy is dropped when that worked
    // and kept otherwise. False with errno set when it did not work.
    bool restore(const QByteArray& target);
    // Removes the copy.
    void drop();
    // Leaves the copy where it is and forgets it; returns its path.
    QByteArray keep();

    bool isMade() const { return !m_path.isEmpty(); }
    const QByteArray& path() const { return m_path; }

private:
    QByteArray m_path;
};

// Copies what can be read from `from` to `to` through FileSystem::current();
// false with errno set when a read or a write failed.
bool copyContent(int from, int to, qint64* copied = nullptr);

}  // namespace sarnel
