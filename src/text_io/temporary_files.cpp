/*
 * Builds the names of the hidden temporaries that saves write, and removes those whose writer is
 * gone. A name carries the writer's process id and a piece of the target's name;
 * parseTemporaryName reads back what temporaryNameFor builds, so the two must change together. The
 * removal functions end in removeStaleIn, which tests the name, then the process, and opens the
 * file last to test its kind, owner and lock.
 */
#include "text_io/temporary_files.h"

#include <QRandomGenerator>
#include <QSet>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>

#include "text_io/file_names.h"

namespace sarnel {

namespace {

constexpr QByteArrayView kMarker(".sarnel-");
constexpr int kRandomLetters = 6;
constexpr qsizetype kLongestNamePiece = 160;  // keeps the hidden name within the system's limit

// The cut counts bytes. With a ten-digit process id the whole name takes at most 1 + 160 + 8 + 10
// + 1 + 6 = 186 bytes.
QByteArray namePiece(const QByteArray& target) {
    return target.mid(target.lastIndexOf('/') + 1).left(kLongestNamePiece);
}

// The writer's process id and the name piece of a temporary's name, or nothing
// when `name` is not one.
std::optional<std::pair<pid_t, QByteArray>> parseTemporaryName(QByteArrayView name) {
    // Both searches run from the end, since the target's own name may hold dashes or even the
    // marker. In ".a.txt.sarnel-123-AbCdEf" the marker is at 6 and the dash at 17 = 24 - 6 - 1,
    // which gives 123 and "a.txt".
    const qsizetype marker = name.lastIndexOf(kMarker);
    const qsizetype dash = name.lastIndexOf('-');
    if (!name.startsWith('.') || marker < 1 || dash != name.size() - kRandomLetters - 1) return std::nullopt;
    const QByteArrayView digits = name.sliced(marker + kMarker.size(), dash - marker - kMarker.size());
    bool ok = false;
    const qlonglong pid = digits.toLongLong(&ok);
    if (!ok || pid <= 0 || digits.startsWith('+') || digits.startsWith('0')) return std::nullopt;
    for (const char c : name.sliced(dash + 1)) {
        if (!std::isalnum(uchar(c))) return std::nullopt;
    }
    return std::pair{pid_t(pid), name.sliced(1, marker - 1).toByteArray()};
}

// Signal 0 is never delivered, it only asks whether the process exists. A refusal (EPERM) still
// means that it does, so only ESRCH counts as gone.
bool isRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

// True when the entry `name` of the open folder `folderFd` is our regular
// file and no process holds it locked.
bool isAbandoned(int folderFd, const char* name) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO without a writer from
    // blocking the open.
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info {};
    const bool abandoned = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return abandoned;
}

// Removes the stale temporaries in `folder`, only those of the file named
// `onlyOf` when that is not empty.
int removeStaleIn(const QByteArray& folder, const QByteArray& onlyOf) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.constData()), ::closedir);
    if (!entries) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::optional<std::pair<pid_t, QByteArray>> parsed = parseTemporaryName(entry->d_name);
        // Both sides were cut by namePiece, so targets that share their first 160 bytes match each
        // other's temporaries.
        if (!parsed || (!onlyOf.isEmpty() && parsed->second != onlyOf) || isRunning(parsed->first)) continue;
        // The descriptor belongs to `entries` and must not be closed here.
        const int folderFd = ::dirfd(entries.get());
        if (isAbandoned(folderFd, entry->d_name) && ::unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
    }
    return removed;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

QByteArray temporaryNameFor(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(kRandomLetters, '\0');
    // sizeof counts the closing null, hence the - 1: 62 letters, indexes 0 to 61.
    for (char& c : suffix) c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return folder + '.' + namePiece(target) + kMarker.toByteArray() + QByteArray::number(::getpid()) + '-' + suffix;
}

int removeStaleTemporaries(const QByteArray& folder) { return removeStaleIn(folder, {}); }

int removeStaleTemporariesOf(const QByteArray& target) { return removeStaleIn(folderOf(target), namePiece(target)); }

void removeStaleTemporariesBeside(const QStringList& paths) {
    QSet<QByteArray> folders;
    for (const QString& path : paths) folders.insert(folderOf(encodeFileName(path)));
    for (const QByteArray& folder : folders) removeStaleTemporaries(folder);
}

}  // namespace sarnel
