#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace sarnel {

class FileError;

// A save that could not write the text, and why.
struct SaveFailure {
    Q_DECLARE_TR_FUNCTIONS(SaveFailure)

public:
    std::optional<QString> path;  // the file that could not be written, when known
    QString reason;               // the system's words ("No space left on device")
    int code = 0;                 // the system's error number; 0 when unknown
    // Where the file's old content stays when it could not be put back into
    // the file (rewritten in place); absent when the file kept it.
    std::optional<QString> keptCopy = {};

    // The failure of writing `path` (the error's own when not given) with `error`.
    static SaveFailure of(const std::optional<QString>& path, const FileError& error);

    // What the person is told: what failed and why, in their words (the
    // interface's language), and that the text is still there.
    QString message() const;
    // Why, in the person's words ("磁盘空间不足").
    QString reasonInWords() const;
};

}  // namespace sarnel
