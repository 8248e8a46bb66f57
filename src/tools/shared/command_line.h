#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// Reads a command line with QCommandLineParser and names what was wrong in
// the words of the programs' messages.
struct CommandLineProblem {
    QString unknownOption;       // "-x" or "--name" as given; empty when none
    QString optionWithoutValue;  // "-o" or "--height" when it ended the line without its value
    QString other;               // any other fault, in QCommandLineParser's words

    bool any() const { return !unknownOption.isEmpty() || !optionWithoutValue.isEmpty() || !other.isEmpty(); }
};

// Parses `arguments` (program name first) into `parser`; nothing wrong gives
// empty fields.
CommandLineProblem parseCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// "-o" for a one-letter name, "--height" for a longer one.
QString dashedName(const QString& name);

// How often the option `name` was given.
inline qsizetype timesGiven(const QCommandLineParser& parser, const QString& name) {
    return parser.optionNames().count(name);
}

// "<program> <version>" and a line feed, for --version.
QString versionLine(const QString& program);
