#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <xcb/xcb.h>

#include "e2e/child_process.h"

namespace sarnel {

// A virtual X server (Xvfb) on a display number no one uses, and the few
// things the tests do over the X protocol themselves: asking a window to
// close as a window manager would, taking pictures of the screen, and putting
// characters on the keyboard.
class XDisplay {
public:
    static constexpr QSize screenSize{1280, 800};

    // Starts the server; its messages go to `logFile`.
    explicit XDisplay(const QString& logFile);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // False when the server did not start.
    bool isReady() const { return m_connection != nullptr; }
    // The value of DISPLAY for programs on this server, for example ":3".
    QString name() const { return m_name; }

    // Sends `window` the close request of the window-manager protocol, as a
    // close button in the title bar does (there is no window manager here).
    void requestClose(xcb_window_t window);
    // Takes the keyboard focus from every window, as clicking the desktop does.
    void focusDesktop();
    // What the screen shows.
    QImage grab() const;
    // Puts every character of `text` that no key produces yet on a key of its
    // own. Typing them then needs no passing change of the keymap, which a
    // program busy with earlier keys could read too late.
    bool addKeysFor(const QString& text);

private:
    xcb_atom_t atom(const char* name) const;

    std::unique_ptr<ChildProcess> m_server;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

}  // namespace sarnel
