#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace sarnel {

// Starts the desktop's helper programs (xdg-email, xdg-open) and learns soon
// whether they took what they were given.
class DesktopLauncher {
public:
    enum class Result {
        taken,    // exited with status 0, or still runs after a while (a mail program stays open)
        failed,   // could not start, or exited with another status or a signal
        missing,  // not on the PATH
    };

    virtual ~DesktopLauncher() = default;
    // Starts `program`, looked up on the PATH, with `arguments`; `done` hears
    // how it went, later (from the event loop) when it had to be started.
    virtual void launch(const QString& program, const QStringList& arguments, std::function<void(Result)> done) = 0;
    // Opens `url` through the desktop (QDesktopServices); false when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// Starts programs as children of their own: they outlive the editor, and a
// mail program that stays open is never waited for nor stopped.
class ProcessLauncher : public DesktopLauncher {
public:
    // How long a program may run before it counts as having taken its file.
    static constexpr int kPatienceMs = 3000;

    explicit ProcessLauncher(int patienceMs = kPatienceMs) : m_patienceMs(patienceMs) {}
    void launch(const QString& program, const QStringList& arguments, std::function<void(Result)> done) override;
    bool openUrl(const QUrl& url) override;

private:
    int m_patienceMs;
};

}  // namespace sarnel
