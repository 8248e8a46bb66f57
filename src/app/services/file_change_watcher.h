#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "text_io/file_stamp.h"

namespace sarnel {

// Watches the open document's file for changes made by other programs. It
// knows the file as the document last read or wrote it, and compares the file
// on disk with that (size, modification time, inode): when the system says
// the file or its folder changed, once the change has settled, and whenever
// asked, since watching misses changes on some file systems. Each new state
// of the file is told once: changedOnDisk() when it differs from the known
// one, removedFromDisk() when nothing is there any more. A file that a
// program replaced by renaming a new one over it is followed.
class FileChangeWatcher : public QObject {
    Q_OBJECT
public:
    // How long after the system told of a change it is looked at: programs
    // write a file in several steps, or remove it before they put the new
    // one there.
    static constexpr int kSettleMs = 200;

    explicit FileChangeWatcher(QObject* parent = nullptr);

    // Watches `path`, whose content the document read or wrote as `known`.
    void watch(const QString& path, const FileStamp& known);
    // Watches nothing (a document without a file).
    void stop();
    // Takes the file as it is now as the known state: the person saw the
    // change and keeps their own version.
    void acceptCurrent();

    const QString& path() const { return m_path; }
    const FileStamp& known() const { return m_known; }
    // True when a file is there that differs from the known state.
    bool hasChanged() const;
    // Compares the file with the known state now and tells a new state.
    void check();

signals:
    void changedOnDisk();
    void removedFromDisk();

private:
    void watchPaths();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    FileStamp m_known;
    FileStamp m_told;  // the state last told, or the known one
};

}  // namespace sarnel
