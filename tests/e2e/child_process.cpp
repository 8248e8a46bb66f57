/*
 * Starts programs through QProcess, either run to their end with their output collected, or kept
 * beside the caller and talked to line by line. Both ways install the parent-death signal before
 * start(), since it has to be set inside the child. Waits are blocking and bounded, and stopping
 * escalates from a polite request to a kill.
 */
#include "e2e/child_process.h"

#include <QElapsedTimer>
#include <csignal>
#include <sys/prctl.h>

namespace sarnel {

namespace {

constexpr int kStopGraceMs = 5000;

// The child gets SIGKILL when the test program ends, however it ends.
void dieWithParent(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

}  // namespace

CommandResult runCommand(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, int timeoutMs, const QByteArray& input) {
    QProcess process;
    dieWithParent(process);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CommandResult result;
    if (!process.waitForStarted(timeoutMs)) return result;
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(kStopGraceMs);
    }
    // A killed or crashed command gives -1, so a crash leaves finished true yet succeeded() false.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, const QString& logFile, bool readOutput) {
    dieWithParent(m_process);
    m_process.setProcessEnvironment(environment);
    if (readOutput) {
        m_process.setStandardErrorFile(logFile, QIODevice::Append);
    } else {
        // Merging sends error output down the standard output channel, so one file receives both.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(logFile, QIODevice::Append);
    }
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

ChildProcess::~ChildProcess() { stop(); }

QByteArray ChildProcess::readLine(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!m_process.canReadLine()) {
        const int left = timeoutMs - int(clock.elapsed());
        // Output may arrive just as the program exits or time runs out, so the buffer is checked
        // once more before giving up. A last line without a line break is never returned.
        if (left <= 0 || !isRunning() || !m_process.waitForReadyRead(left)) {
            if (!m_process.canReadLine()) return {};
        }
    }
    return m_process.readLine().trimmed();
}

void ChildProcess::write(const QByteArray& data) {
    m_process.write(data);
    m_process.waitForBytesWritten();
}

std::optional<int> ChildProcess::waitForExit(int timeoutMs) {
    // A program that never started would otherwise pass the checks below and report exit code 0.
    if (m_process.error() == QProcess::FailedToStart) return std::nullopt;
    if (isRunning() && !m_process.waitForFinished(timeoutMs)) return std::nullopt;
    if (m_process.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return m_process.exitCode();
}

// Can block for up to twice kStopGraceMs, 10 seconds.
void ChildProcess::stop() {
    if (!isRunning()) return;
    m_process.terminate();
    if (m_process.waitForFinished(kStopGraceMs)) return;
    m_process.kill();
    m_process.waitForFinished(kStopGraceMs);
}

}  // namespace sarnel
