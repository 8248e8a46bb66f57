// Writing a file safely, with any one of the system's calls failing (or every
// write taking only part of what it is given): the target holds everything
// written once commit() says so, and otherwise exactly what it held before,
// and no new file is left beside it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/failing_file_system.h"
#include "fuzz_input.h"
#include "text_io/safe_file.h"

namespace sarnel {

namespace {

QTemporaryDir* folder = nullptr;

constexpr int kErrors[] = {EIO, ENOSPC, EDQUOT, EINTR, EACCES, EFBIG, EROFS};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new QTemporaryDir(QStringLiteral("/dev/shm/sarnel-fuzz-safe-file-XXXXXX"));
    if (!folder->isValid()) folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    // Which call fails and how, the largest write, whether the target exists
    // first; then pieces to write, each a length byte and its bytes.
    const QString target = folder->filePath(QStringLiteral("target.txt"));
    QFile::remove(target);
    const bool existed = data[2] & 1;
    if (existed) {
        QFile file(target);
        require(file.open(QIODevice::WriteOnly) && file.write("before") == 6, "the old target is written");
    }
    const QByteArray before = contentOf(target);

    FailingFileSystem files;
    files.failAt = data[0] % 24;
    files.error = kErrors[data[1] % std::size(kErrors)];
    if (data[2] & 2) files.largestWrite = 1 + data[3] % 7;
    QByteArray written;
    bool committed = false;
    {
        const ScopedFileSystem scoped(files);
        SafeFile file(target);
        if (file.open(QIODevice::WriteOnly)) {
            for (size_t at = 4; at < size;) {
                const uint8_t length = data[at++];
                QByteArray piece;
                if (length == 0xFF) {
                    piece = QByteArray(70000, 'x');  // more than the file's buffer holds
                } else {
                    const size_t taken = std::min<size_t>(length, size - at);
                    piece = QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(taken));
                    at += taken;
                }
                const qint64 taken = file.write(piece);
                require(taken == piece.size() || taken == -1, "a write takes all it is given or fails");
                if (taken > 0) written += piece;
            }
            committed = file.commit();
            require(committed || !file.errorString().isEmpty(), "a failure says why");
        }
    }
    const QByteArray after = contentOf(target);
    if (committed) {
        require(after == written, "a committed file holds everything written");
    } else {
        require(after == before, "a file not committed is left as it was");
    }
    const QStringList left = QDir(folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    require(left == (committed || existed ? QStringList{QStringLiteral("target.txt")} : QStringList{}),
            "no new file is left beside the target");
    return 0;
}
