#include "e2e/sarnel_process.h"

#include <QFile>
#include <signal.h>

namespace sarnel {

namespace {

// Starting takes longest: the program is built with sanitizers.
constexpr int kStartMs = 90000;
// Used both to build expected titles and to recognise the main window, so a change in the
// program's title format affects the two together.
const QString kTitleSuffix = QStringLiteral(" — Sarnel");

}  // namespace

// For example, "draft.txt" with `modified` set gives "draft.txt * — Sarnel".
QString SarnelProcess::titleFor(const QString& fileName, bool modified) {
    return fileName + (modified ? QStringLiteral(" *") : QString()) + kTitleSuffix;
}

SarnelProcess::SarnelProcess(DesktopSession& session, const QStringList& arguments, const QString& logName,
                             const QProcessEnvironment& extra)
    : m_session(session),
      m_logName(logName),
      m_process(session.start(QStringLiteral(SARNEL_PROGRAM), arguments, logName, [&] {
          QProcessEnvironment environment;
          environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
          // Memory faults end the program with an error; leaks of the
          // libraries below (fontconfig, xcb, D-Bus) are not the program's.
          environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
          environment.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("print_stacktrace=1:halt_on_error=1"));
          // In the ThreadSanitizer build the program takes the test run's
          // settings (its suppressions); a race ends it with an error.
          if (qEnvironmentVariableIsSet("TSAN_OPTIONS")) {
              environment.insert(QStringLiteral("TSAN_OPTIONS"), qEnvironmentVariable("TSAN_OPTIONS"));
          }
          environment.insert(extra);
          return environment;
      }())) {}

QList<SarnelProcess::Window> SarnelProcess::visibleWindows() const {
    QList<Window> windows;
    const CommandResult found = m_session.run(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(m_process.pid())});
    for (const QByteArray& line : found.output.split('\n')) {
        bool ok = false;
        const quint32 id = line.trimmed().toUInt(&ok);
        if (!ok) continue;
        windows.append({id, nameOf(id)});
    }
    return windows;
}

quint32 SarnelProcess::waitForWindow() {
    if (m_window) return m_window;
    waitUntil(
        [&] {
            for (const Window& window : visibleWindows()) {
                if (window.name.endsWith(kTitleSuffix)) m_window = window.id;
            }
            // A program that ended early stops the wait at once, with 0 as the result, instead of
            // using up the 90 seconds.
            return m_window != 0 || !isRunning();
        },
        kStartMs);
    return m_window;
}

QString SarnelProcess::nameOf(quint32 window) const {
    const CommandResult name = m_session.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)});
    return QString::fromUtf8(name.output).trimmed();
}

QString SarnelProcess::title() const { return m_window ? nameOf(m_window) : QString(); }

bool SarnelProcess::waitForTitle(const QString& expected) {
    return waitForWindow() && waitUntil([&] { return title() == expected; });
}

QRect SarnelProcess::geometry() const { return m_session.windowGeometry(m_window); }

bool SarnelProcess::focus() {
    if (!waitForWindow()) return false;
    const QString id = QString::number(m_window);
    // Without a window manager the pointer decides nothing, but a person's
    // pointer rests on the window they type into.
    m_session.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                                              QStringLiteral("500"), QStringLiteral("300")});
    // The X server refuses the focus to a window that is not viewable yet, so the request is
    // repeated in each round until the server names this window as the focused one.
    return waitUntil([&] {
        m_session.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), id});
        const CommandResult focused = m_session.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        return focused.output.trimmed() == id.toLatin1();
    });
}

void SarnelProcess::requestClose() {
    if (waitForWindow()) m_session.display().requestClose(m_window);
}

quint32 SarnelProcess::waitForOtherWindow() {
    quint32 other = 0;
    waitUntil([&] {
        for (const Window& window : visibleWindows()) {
            // With m_window still 0 the main window itself would match, so it has to be found
            // first.
            if (window.id != m_window) other = window.id;
        }
        return other != 0 || !isRunning();
    });
    return other;
}

bool SarnelProcess::waitForWindowGone(quint32 other) {
    const bool gone = waitUntil([&] {
        for (const Window& window : visibleWindows()) {
            if (window.id == other) return false;
        }
        return true;
    });
    // An ended program lists no windows and passes the wait above; focus() then fails, as its
    // window no longer exists.
    return gone && focus();
}

bool SarnelProcess::waitForShade(bool shaded) {
    // The status bar in the bottom-left corner is light in the light theme
    // the program starts with here; the scrim of a dialog darkens it.
    return waitForWindow() && waitUntil([&] {
        const QRect window = geometry();
        // Samples one pixel just inside the corner: for a window with top 0 and height 600,
        // bottom() is 599 and the row read is 595. A lightness of 240 counts as unshaded, 100 as
        // shaded.
        const QColor corner = m_session.display().grab().pixelColor(window.left() + 4, window.bottom() - 4);
        return (corner.lightness() < 160) == shaded;
    });
}

void SarnelProcess::sendSignal(int signal) { ::kill(pid_t(m_process.pid()), signal); }

bool SarnelProcess::waitForEnd() {
    m_process.waitForExit(kWaitMs);
    return !isRunning();
}

// An empty result compares unequal to 0, so a test expecting 0 also fails on a crash or a timeout.
std::optional<int> SarnelProcess::waitForExit() { return m_process.waitForExit(kWaitMs); }

// Read anew at each call, so while the program runs this is the output written so far; empty if
// the file cannot be opened.
QString SarnelProcess::log() const {
    QFile file(m_session.artifact(m_logName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace sarnel
