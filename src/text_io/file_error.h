#pragma once

#include <QString>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sarnel {

// A file could not be read or written; the message is the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}

    // The error of a failed system call: errno `code` and its description
    // ("No space left on device").
    static FileError fromErrno(int code) { return FileError(std::strerror(code), code); }

    // The system's error number, or 0 when the error did not come from the system.
    int code() const { return m_code; }

    // The file that could not be read or written; empty when not told.
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    // Where the old content of a file rewritten in place stays, when it could
    // not be put back into the file; empty otherwise.
    const QString& keptCopy() const { return m_keptCopy; }
    void setKeptCopy(const QString& path) { m_keptCopy = path; }

private:
    int m_code;
    QString m_path;
    QString m_keptCopy;
};

}  // namespace sarnel
