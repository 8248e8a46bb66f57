#pragma once

#include <QPoint>
#include <QRect>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/wait_until.h"
#include "e2e/x_display.h"

// Everything a test's desktop consists of: a folder for its artifacts (log
// files, screenshots, the files it saves) with a throwaway home folder, a
// virtual X server, a session bus of its own, and the person at the keyboard
// and mouse (xdotool) and another program's clipboard (xclip). Nothing is
// shared with other tests or with the user's own desktop.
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
    QProcessEnvironment m_environment;
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<ChildProcess> m_bus;
    std::vector<std::unique_ptr<ChildProcess>> m_programs;
    int m_screenshots = 0;
};
