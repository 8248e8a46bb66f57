#pragma once

#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include "e2e/desktop_session.h"

namespace sarnel {

// IBus running in a test's desktop session with Debian's traditional
// Mongolian table as the active engine, and its candidate window as other
// programs see it. The table is set to compose: a typed Latin key shows its
// letter as composing text with the candidate window open, and the next key
// or Space commits it.
class IBusInputMethod {
public:
    static const QString kEngine;

    explicit IBusInputMethod(DesktopSession& session);
    ~IBusInputMethod();
    IBusInputMethod(const IBusInputMethod&) = delete;
    IBusInputMethod& operator=(const IBusInputMethod&) = delete;

    // True once the daemon runs with the table engine selected; the daemon's
    // messages go to "ibus.log" in the artifacts folder.
    bool start();
    // What a Qt program needs in its environment to type through IBus.
    QProcessEnvironment clientEnvironment() const;
    // The candidate window on the screen; an empty rectangle when none
    // showed within `timeoutMs`.
    QRect waitForCandidateWindow(int timeoutMs = kWaitMs);
    // True once no candidate window is on the screen.
    bool waitForCandidateWindowGone();

private:
    // The shown candidate window, if any.
    QRect candidateWindow();
    CommandResult ibus(const QStringList& arguments);

    DesktopSession& m_session;
    // The daemon's socket: a short path, as socket paths have a length limit.
    QTemporaryDir m_socketDir;
    QProcessEnvironment m_environment;
    ChildProcess* m_daemon = nullptr;
};

}  // namespace sarnel
