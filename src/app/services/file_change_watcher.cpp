#include "app/services/file_change_watcher.h"

#include <QFileInfo>

namespace sarnel {

FileChangeWatcher::FileChangeWatcher(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FileChangeWatcher::check);
    // A busy folder does not put the look off for ever.
    const auto settle = [this] {
        if (!m_settle.isActive()) m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
}

void FileChangeWatcher::watch(const QString& path, const FileStamp& known) {
    stop();
    m_path = path;
    m_known = known;
    m_told = known;
    watchPaths();
}

void FileChangeWatcher::stop() {
    m_settle.stop();
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    m_path.clear();
    m_known = {};
    m_told = {};
}

void FileChangeWatcher::acceptCurrent() {
    if (m_path.isEmpty()) return;
    m_known = FileStamp::of(m_path);
    m_told = m_known;
}

bool FileChangeWatcher::hasChanged() const {
    if (m_path.isEmpty()) return false;
    const FileStamp now = FileStamp::of(m_path);
    return now.exists && now != m_known;
}

void FileChangeWatcher::check() {
    if (m_path.isEmpty()) return;
    // A file replaced by another is watched anew; so is one that came back.
    watchPaths();
    const FileStamp now = FileStamp::of(m_path);
    if (now == m_told) return;
    m_told = now;
    if (!now.exists) {
        emit removedFromDisk();
    } else if (now != m_known) {
        emit changedOnDisk();
    }
}

void FileChangeWatcher::watchPaths() {
    // The folder shows a file that is removed, renamed or put in place anew.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir()) m_watcher.addPath(folder);
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) m_watcher.addPath(m_path);
}

}  // namespace sarnel
