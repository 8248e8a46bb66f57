#include "app/services/desktop_launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace sarnel {

namespace {

constexpr int kPollMs = 100;
// Once the program has taken its file, it is only waited for now and then,
// so that it leaves no zombie behind.
constexpr int kLatePollMs = 2000;

// Watches a started child until it ends, and tells `done` how it went: on its
// end, or as taken once it has run `patienceMs`.
class ChildWatch : public QObject {
public:
    ChildWatch(pid_t pid, int patienceMs, std::function<void(DesktopLauncher::Result)> done)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_patienceMs(patienceMs), m_done(std::move(done)) {
        connect(&m_timer, &QTimer::timeout, this, &ChildWatch::poll);
        m_timer.start(kPollMs);
    }

private:
    void poll() {
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        m_waitedMs += m_timer.interval();
        if (ended == 0) {
            if (m_waitedMs >= m_patienceMs) tell(DesktopLauncher::Result::taken);
            if (!m_done) m_timer.setInterval(kLatePollMs);
            return;
        }
        const bool succeeded = ended == m_pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        tell(succeeded ? DesktopLauncher::Result::taken : DesktopLauncher::Result::failed);
        m_timer.stop();
        deleteLater();
    }

    void tell(DesktopLauncher::Result result) {
        if (auto done = std::exchange(m_done, nullptr)) done(result);
    }

    pid_t m_pid;
    int m_patienceMs;
    std::function<void(DesktopLauncher::Result)> m_done;
    QTimer m_timer;
    int m_waitedMs = 0;
};

}  // namespace

void ProcessLauncher::launch(const QString& program, const QStringList& arguments,
                             std::function<void(Result)> done) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        done(Result::missing);
        return;
    }
    std::vector<QByteArray> words{QFile::encodeName(path)};
    for (const QString& argument : arguments) words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, words.front().constData(), nullptr, nullptr, argv.data(), environ) != 0) {
        done(Result::failed);
        return;
    }
    new ChildWatch(pid, m_patienceMs, std::move(done));
}

bool ProcessLauncher::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace sarnel
