#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace sarnel {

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

// How a program is started, beyond its arguments.
struct ToolRunSetup {
    QByteArray standardInput;
    std::function<void()> inChild;  // runs in the child before the program, e.g. to set limits
    std::optional<QProcessEnvironment> environment;
    QString workingDirectory;
};

// Runs the program `program` with `arguments` as `setup` says.
inline ToolRunResult runProgram(const QString& program, const QStringList& arguments, const ToolRunSetup& setup) {
    QProcess process;
    if (setup.inChild) process.setChildProcessModifier(setup.inChild);
    if (setup.environment) process.setProcessEnvironment(*setup.environment);
    if (!setup.workingDirectory.isEmpty()) process.setWorkingDirectory(setup.workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted()) return {};
    process.write(setup.standardInput);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Runs the built program `name` with `arguments` as `setup` says.
inline ToolRunResult runTool(const QString& name, const QStringList& arguments, const ToolRunSetup& setup) {
    return runProgram(toolPath(name), arguments, setup);
}

// Runs the shell command `command`, in which "$TOOL" names the built program
// `name`: for arguments that are bytes rather than text (printf '\351').
inline ToolRunResult runToolInShell(const QString& name, const QString& command, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOOL"), toolPath(name));
    return runProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, {{}, {}, environment, folder});
}

// Runs the program `name` with `arguments`, feeding it `standardInput`.
inline ToolRunResult runTool(const QString& name, const QStringList& arguments,
                             const QByteArray& standardInput = {}) {
    return runTool(name, arguments, ToolRunSetup{standardInput, {}, {}, {}});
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

}  // namespace sarnel
