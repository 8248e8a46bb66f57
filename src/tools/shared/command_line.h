#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>

namespace sarnel {

// The command line of a program, read with QCommandLineParser: the options
// every program takes (-h/--help, --version, -o OUTPUT) and the checks they
// share, with messages in the programs' words.
class ToolCommandLine {
public:
    enum class Request { help, version, invalid, proceed };

    ToolCommandLine();

    // Add the program's own options here before parse().
    QCommandLineParser& parser() { return m_parser; }

    // Parses `arguments` (program name first). Help and version come first;
    // then "unknown option -x", "<option> needs ..." for an option left
    // without its value (`needsValue` gives the message for an option such as
    // "--height"), and "-o needs a file name" or "more than one output file".
    Request parse(const QStringList& arguments, const std::function<QString(const QString&)>& needsValue);

    // Why the command line is invalid.
    const QString& error() const { return m_error; }
    // The -o value; empty when absent.
    QString output() const { return m_parser.value(m_output); }

    // "-o" for a one-letter name, "--height" for a longer one.
    static QString dashedName(const QCommandLineOption& option);

private:
    Request invalid(const QString& error);

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_output;
    QString m_error;
};

// "<program> <version>" and a line feed, for --version.
QString versionLine(const QString& program);

}  // namespace sarnel
