#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "e2e/desktop_session.h"

namespace sarnel {

// The built editor, started in a test's desktop session as a person starts
// it, and what can be seen of it from outside: its windows and their titles,
// how it ends.
class SarnelProcess {
public:
    // The window title for the document `fileName`, modified or not.
    static QString titleFor(const QString& fileName, bool modified = false);

    // Starts the program with `arguments`; what it prints goes to `logName`
    // in the artifacts folder.
    SarnelProcess(DesktopSession& session, const QStringList& arguments = {},
                  const QString& logName = QStringLiteral("sarnel.log"), const QProcessEnvironment& extra = {});

    bool isRunning() const { return m_process.isRunning(); }
    // The main window, once shown; 0 when it did not show in time.
    quint32 waitForWindow();
    QString title() const;
    bool waitForTitle(const QString& title);
    // Where the main window stands on the screen.
    QRect geometry() const;
    // Gives the main window the keyboard focus and the mouse pointer.
    bool focus();
    // Asks the main window to close, as its close button would.
    void requestClose();
    // Another window of the program: a file dialog or an open menu; 0 when
    // none showed in time.
    quint32 waitForOtherWindow();
    // The title of the program's window `window`.
    QString nameOf(quint32 window) const;
    // True once the window `other` of the program is gone; the main window
    // then gets the keyboard focus back, as a window manager gives it.
    bool waitForWindowGone(quint32 other);
    // True once the window is shaded, as behind a dialog drawn over it, or
    // no longer shaded, as `shaded` says.
    bool waitForShade(bool shaded);
    // Sends the program `signal`, as kill(1) does: SIGKILL as for a crash,
    // SIGTERM as at shutdown.
    void sendSignal(int signal);
    // True once the program is no longer running, however it ended.
    bool waitForEnd();
    // The exit code once the program ended by itself in time; nothing when
    // it still runs or crashed.
    std::optional<int> waitForExit();
    // What the program printed.
    QString log() const;

private:
    struct Window {
        quint32 id;
        QString name;
    };
    QList<Window> visibleWindows() const;

    DesktopSession& m_session;
    QString m_logName;
    ChildProcess& m_process;
    quint32 m_window = 0;
};

}  // namespace sarnel
