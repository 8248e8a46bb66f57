#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace sarnel {

// Programs the end-to-end tests start. Every child dies with the test program
// (also when CTest kills it for taking too long), so nothing outlives a test.

struct CommandResult {
    bool finished = false;  // false when the command did not end in time
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    bool succeeded() const { return finished && exitCode == 0; }
};

// Runs `program` to its end, at most `timeoutMs`; killed when it takes longer.
CommandResult runCommand(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, int timeoutMs = 30000,
                         const QByteArray& input = {});

// A program that runs beside the test; stopped when the object goes.
class ChildProcess {
public:
    // What the program prints on its error output goes to `logFile`; its
    // standard output too, unless `readOutput` keeps it for readLine().
    ChildProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                 const QString& logFile, bool readOutput = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    // The next line the program prints, without its line break; empty when
    // none came within `timeoutMs`.
    QByteArray readLine(int timeoutMs);
    void write(const QByteArray& data);
    // Ends the program's standard input.
    void closeInput() { m_process.closeWriteChannel(); }
    // The exit code once the program ended by itself within `timeoutMs`;
    // nothing when it still runs or crashed.
    std::optional<int> waitForExit(int timeoutMs);
    // Asks the program to stop, then kills it when it does not.
    void stop();

private:
    QProcess m_process;
};

}  // namespace sarnel
