#pragma once

#include <cstring>
#include <stdexcept>
#include <string>

// A file could not be read or written; the message is the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}

    // The error of a failed system call: errno `code` and its description
    // ("No space left on device").
    static FileError fromErrno(int code) { return FileError(std::strerror(code), code); }

    // The system's error number, or 0 when the error did not come from the system.
    int code() const { return m_code; }

private:
    int m_code;
};
