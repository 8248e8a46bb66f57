/*
 * Carries arguments, text and failures between the command-line programs and the system. Names are
 * decoded on the way in and encoded again in printTo, through which every message passes. Failed
 * reads and writes are reported on standard error and come back as nothing or false, so the caller
 * need not print them again.
 */
#include "tool_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text_io/file_error.h"
#include "text_io/file_names.h"
#include "text_io/file_reading.h"
#include "text_io/text_decoder.h"

namespace sarnel {

namespace ToolIo {

QStringList decodeArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << decodeFileName(argv[i]);
    return arguments;
}

void printTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = encodeFileName(text);
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

void reportFailure(const QString& program, const QString& what, const QString& name, const QString& reason) {
    // All four texts go in with one arg call, so a file name that contains %1 is not itself filled
    // in, as it could be with chained calls.
    printTo(stderr, QStringLiteral("%1: cannot %2 %3: %4\n").arg(program, what, name, reason));
}

bool writeToStandardOutput(const QString& program, const QByteArray& bytes) {
    // fwrite may only fill the buffer, so a full disk can first show up in fflush; both have to
    // succeed.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size()) &&
        std::fflush(stdout) == 0) {
        return true;
    }
    reportFailure(program, QStringLiteral("write"), QStringLiteral("standard output"),
                  QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

std::optional<QString> readDecodedInput(const QString& program, const QString& path) {
    const QString name = path.isEmpty() ? QStringLiteral("standard input") : path;
    try {
        DecodedContent decoded = decodeBytes(path.isEmpty() ? readToEnd(STDIN_FILENO) : readWholeFile(path, FileKinds::any));
        if (decoded.hasReplacements) {
            printTo(stderr, QStringLiteral("%1: warning: %2: bytes that are not valid %3 were replaced by U+FFFD\n")
                                .arg(program, name, decoded.encoding));
        }
        // A member of a local object is copied on return unless it is moved explicitly.
        return std::move(decoded.content);
    } catch (const FileError& error) {
        reportFailure(program, QStringLiteral("read"), name, QString::fromLocal8Bit(error.what()));
        return std::nullopt;
    }
}

}  // namespace ToolIo

}  // namespace sarnel
