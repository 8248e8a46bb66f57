#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the command-line programs built next to the tests, for the tests of
// their command lines.

struct ToolRunResult {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Path of the built program `name`, for example "sarnel-convert".
inline QString toolPath(const QString& name) {
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/") + name).absoluteFilePath();
}

// Runs the program `name` with `arguments`, feeding it `standardInput`.
inline ToolRunResult runTool(const QString& name, const QStringList& arguments,
                             const QByteArray& standardInput = {}) {
    QProcess process;
    process.start(toolPath(name), arguments);
    if (!process.waitForStarted()) return {};
    process.write(standardInput);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QString convertProgram() { return toolPath(QStringLiteral("sarnel-convert")); }

inline ToolRunResult runConvertProgram(const QStringList& arguments, const QByteArray& standardInput = {}) {
    return runTool(QStringLiteral("sarnel-convert"), arguments, standardInput);
}

inline QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Tests of sarnel-convert: the program is built and a temporary folder holds
// the files it reads and writes.
class ConvertToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(convertProgram()).isExecutable()) << convertProgram().toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};
