#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace sarnel {

// Input, output and error reporting shared by the command-line programs. File
// names stay the system's bytes from the command line to the file calls and
// the messages (text_io/file_names.h).
namespace ToolIo {

inline constexpr int kFailed = 1;
inline constexpr int kWrongArguments = 2;

// The program's arguments, program name first, with every byte kept.
QStringList decodeArguments(int argc, char** argv);

void printTo(std::FILE* stream, const QString& text);

// Prints "<program>: cannot <what> <name>: <reason>" on standard error.
void reportFailure(const QString& program, const QString& what, const QString& name, const QString& reason);

// Writes `bytes` to standard output; false after reporting why not.
bool writeToStandardOutput(const QString& program, const QByteArray& bytes);

// The text of the file at `path` (standard input when empty), decoded as the
// editor decodes files; nothing after reporting why not. Bytes that could not
// be decoded become U+FFFD, with a warning on standard error.
std::optional<QString> readDecodedInput(const QString& program, const QString& path);

}  // namespace ToolIo

}  // namespace sarnel
