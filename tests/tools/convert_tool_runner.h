/*
 * Starts the converter as a child process, hands it all its input, and gathers the exit code and
 * both output streams into one result.
 */
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

// Runs the sarnel-convert program built next to the tests, for the tests of
// its command line.

struct ConvertRunResult {
    // Stays -1 when the program could not be started; a crash is reported as -1 too.
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

inline QString convertProgram() {
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/sarnel-convert"))
        .absoluteFilePath();
}

inline ConvertRunResult runConvertProgram(const QStringList& arguments, const QByteArray& standardInput = {}) {
    QProcess process;
    process.start(convertProgram(), arguments);
    if (!process.waitForStarted()) return {};
    process.write(standardInput);
    // Signals the end of the input; a program that reads standard input to its end would otherwise
    // keep waiting.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A write that stores fewer bytes than given counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
