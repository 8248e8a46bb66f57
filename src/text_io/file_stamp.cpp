/*
 * Fills a stamp from a single stat call, so its fields belong together; failures give the default
 * stamp, and two of those compare equal.
 */
#include "text_io/file_stamp.h"

#include <sys/stat.h>

#include "text_io/file_names.h"

namespace sarnel {

FileStamp FileStamp::of(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return {true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace sarnel
