#pragma once

#include <QString>
#include <cstdio>
#include <optional>

// Input, output and error reporting shared by the command-line programs.
namespace ToolIo {

inline constexpr int kFailed = 1;
inline constexpr int kWrongArguments = 2;

void printTo(std::FILE* stream, const QString& text);

// Prints "<program>: cannot <what> <name>: <reason>" on standard error.
void reportFailure(const QString& program, const QString& what, const QString& name, const QString& reason);

// The text of the file at `path` (standard input when empty), decoded as the
// editor decodes files; nothing after reporting why not.
std::optional<QString> readDecodedInput(const QString& program, const QString& path);

}  // namespace ToolIo
