#pragma once

#include <QString>
#include <QStringList>

namespace sarnel {

struct ConversionDirection;

// What the command line of sarnel-convert asks for.
struct ConvertArguments {
    enum class Request { convert, help, version, invalid };

    Request request = Request::invalid;
    QString error;  // why the arguments are invalid
    const ConversionDirection* direction = nullptr;
    QString inputPath;   // empty: standard input
    QString outputPath;  // empty: standard output
};

// Reads the arguments, the program name first.
ConvertArguments parseConvertArguments(const QStringList& arguments);

// The usage lines, and the full help text of --help.
QString convertUsage();
QString convertHelp();

}  // namespace sarnel
