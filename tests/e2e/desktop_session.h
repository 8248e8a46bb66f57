#pragma once

#include <QPoint>
#include <QRect>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/wait_until.h"
#include "e2e/x_display.h"

namespace sarnel {

// Everything a test's desktop consists of: a folder for its artifacts (log
// files, screenshots) in the build tree, a throwaway home folder with the
// documents the test works on, a virtual X server, a session bus of its own,
// and the person at the keyboard and mouse (xdotool) and another program's
// clipboard (xclip). Nothing is shared with other tests or with the user's own
// desktop.
//
// The home folder lies outside the checkout, under the runner's home (or
// /dev/shm), in a path with no folder named like a temporary, cache or inbox
// folder: the editor never saves a document in place under "/tmp/", "/cache/"
// or "/Inbox/", so documents in a checkout under /tmp would send every save to
// the save dialog. A test gets this for free: `document()` names a file there,
// and the folder goes with the session.
class DesktopSession {
public:
    // A session for the running test; its artifacts folder starts empty.
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // False when the X server or the session bus did not start.
    bool isReady() const;
    // The artifacts folder: build/.../e2e-artifacts/<suite>.<test>.
    const QString& artifacts() const { return m_artifacts; }
    // A path in the artifacts folder.
    QString artifact(const QString& name) const { return m_artifacts + QLatin1Char('/') + name; }
    // The session's home folder, removed with the session; empty when none
    // could be made.
    QString home() const { return m_home ? m_home->path() : QString(); }
    // A path in the documents folder of the home folder, for the files a test
    // opens and saves.
    QString document(const QString& name) const;
    XDisplay& display() { return *m_display; }
    // The environment of programs in this session.
    const QProcessEnvironment& environment() const { return m_environment; }

    // Runs `program` in the session to its end.
    CommandResult run(const QString& program, const QStringList& arguments, int timeoutMs = kWaitMs);
    // Starts `program` in the session, with `extra` added to its environment;
    // it prints into the log file `logName` and is stopped with the session.
    ChildProcess& start(const QString& program, const QStringList& arguments, const QString& logName,
                        const QProcessEnvironment& extra = {});

    // Types `text` on the keyboard, key by key.
    void type(const QString& text);
    // Presses the key combinations of `keys`, separated by spaces ("ctrl+s", "shift+Down Down").
    void key(const QString& keys);
    // Clicks mouse button `button` (1 left, 2 middle, 3 right) `count` times at `at` in `window`.
    void click(quint32 window, QPoint at, int count = 1, int button = 1);

    // Where the window `window` stands on the screen.
    QRect windowGeometry(quint32 window);

    // The X selections: the clipboard, and the primary selection that
    // selecting text makes and a middle click pastes.
    enum class Selection { clipboard, primary };
    // Another program (xclip) offers `text` on the clipboard (or as the
    // primary selection); false when it did not show there in time.
    bool setClipboard(const QString& text, Selection selection = Selection::clipboard);
    // The clipboard's (or the primary selection's) text, as another program reads it.
    QString clipboard(Selection selection = Selection::clipboard);

    // Saves what the screen shows as the next numbered picture named after
    // `label`; returns its path.
    QString screenshot(const QString& label);

private:
    QString m_artifacts;
    std::unique_ptr<QTemporaryDir> m_home;
    QProcessEnvironment m_environment;
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<ChildProcess> m_bus;
    std::vector<std::unique_ptr<ChildProcess>> m_programs;
    int m_screenshots = 0;
};

}  // namespace sarnel
