/*
 * Builds an isolated desktop for one test and drives it from outside through command-line tools.
 * The constructor sets up folders, X server, environment and session bus in that order, as each
 * step uses what the earlier ones made; `isReady` then tells whether all of it came up, and has to
 * hold before the display is used. Programs run or started later get the environment gathered
 * here, so they meet on the same display and bus. Input, window geometry and clipboard go through
 * short-lived xdotool and xclip processes, and a failed input command fails the running test
 * without ending it.
 */
#include "e2e/desktop_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace sarnel {

namespace {

// Milliseconds between two typed keys and between two pressed key combinations.
constexpr int kTypeDelayMs = 30;
constexpr int kKeyDelayMs = 60;
// Between the clicks of a double click: well within the double-click interval.
constexpr int kClickDelayMs = 80;

// Needs a running test: outside one, googletest has no current test info and the pointer is null.
// The suite name keeps tests of the same name in different suites apart.
QString currentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
}

// True when no folder on `path` is named like a temporary, cache or inbox
// folder ("tmp", "temp", ".cache", "Inbox", ...): wider than the editor's own
// rule, so that a change of it does not catch the tests out.
bool isLastingPath(const QString& path) {
    // The word may stand anywhere in a folder's name, in any case: "/home/ci/Templates" is refused
    // for its "temp", while "/dev/shm" passes.
    static const QRegularExpression temporary(QStringLiteral("(^|/)[^/]*(tmp|temp|cache|inbox)[^/]*(/|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    return !path.contains(temporary);
}

// A new home folder in the first writable lasting one of the runner's home
// and /dev/shm, wherever the checkout lies; nothing when neither is.
std::unique_ptr<QTemporaryDir> makeHome() {
    for (const QString& base : {QDir::homePath(), QStringLiteral("/dev/shm")}) {
        const QFileInfo info(base);
        // The canonical path is what gets tested and used, so a home that is a symbolic link into
        // a temporary folder is refused too.
        if (!info.isDir() || !info.isWritable() || !isLastingPath(info.canonicalFilePath())) continue;
        auto home = std::make_unique<QTemporaryDir>(info.canonicalFilePath() + QStringLiteral("/sarnel-e2e-XXXXXX"));
        // A folder that could not be created moves the search on to the next base instead of
        // ending it.
        if (home->isValid()) return home;
    }
    return nullptr;
}

}  // namespace

// The member order in the header matters here: the artifacts path and the home folder are made
// before the body runs. Without a home the body stops early and leaves the display and the bus
// null.
DesktopSession::DesktopSession()
    : m_artifacts(QStringLiteral(E2E_ARTIFACTS_DIR "/") + currentTestName()), m_home(makeHome()) {
    QDir(m_artifacts).removeRecursively();
    QDir().mkpath(m_artifacts);
    if (!m_home) return;
    const QString home = this->home();
    QDir().mkpath(home + QStringLiteral("/Documents"));
    const QString runtime = home + QStringLiteral("/.run");
    QDir().mkpath(runtime);
    // Mode 0700: the XDG rules want the runtime folder to be accessible to its owner alone, and
    // programs may complain about or refuse a wider one.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The artifacts folder has to exist by now, as the server's log goes there, and DISPLAY below
    // needs the server's name.
    m_display = std::make_unique<XDisplay>(artifact(QStringLiteral("xvfb.log")));

    // Only what the session defines: nothing of the desktop or the test run
    // around (QT_QPA_PLATFORM, QT_IM_MODULE, the user's settings) leaks in.
    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("PATH"), outside.value(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));
    m_environment.insert(QStringLiteral("HOME"), home);
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The session's interface language: Chinese, the program's own (a test may choose another).
    m_environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("zh_CN"));
    m_environment.insert(QStringLiteral("DISPLAY"), m_display->name());
    // GTK programs (the input method's panel) do not start the accessibility bus.
    m_environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));

    // Started once the environment is filled in, since services the bus launches inherit it. With
    // --nofork the daemon stays the child process held here and so ends with the session.
    m_bus = std::make_unique<ChildProcess>(
        QStringLiteral("dbus-daemon"), QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")},
        m_environment, artifact(QStringLiteral("dbus.log")), true);
    // No address within the time limit leaves the variable unset, which is how `isReady` notices a
    // bus that failed.
    const QByteArray address = m_bus->readLine(kWaitMs);
    if (!address.isEmpty()) m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
}

// Members go in reverse order of declaration: started programs first, then the bus, the display
// and finally the home folder, so no program outlives what it depends on.
DesktopSession::~DesktopSession() = default;

bool DesktopSession::isReady() const {
    // The home is checked first because `m_display` is null without one.
    return m_home && m_display->isReady() && m_environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
}

QString DesktopSession::document(const QString& name) const { return home() + QStringLiteral("/Documents/") + name; }

CommandResult DesktopSession::run(const QString& program, const QStringList& arguments, int timeoutMs) {
    return runCommand(program, arguments, m_environment, timeoutMs);
}

ChildProcess& DesktopSession::start(const QString& program, const QStringList& arguments, const QString& logName,
                                    const QProcessEnvironment& extra) {
    QProcessEnvironment environment = m_environment;
    // Entries of `extra` replace session variables of the same name, for this program only.
    environment.insert(extra);
    m_programs.push_back(std::make_unique<ChildProcess>(program, arguments, environment, artifact(logName)));
    // The reference stays good when more programs start: the vector moves its pointers, not the
    // processes they own.
    return *m_programs.back();
}

void DesktopSession::type(const QString& text) {
    EXPECT_TRUE(m_display->addKeysFor(text)) << "no spare keys for " << text.toStdString();
    // The "--" lets text begin with a dash without being read as an option. The whole text shares
    // one time limit: at 30 ms a key, 100 characters take about 3 s of it.
    const CommandResult typed = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kTypeDelayMs),
                                     QStringLiteral("--"), text});
    EXPECT_TRUE(typed.succeeded()) << typed.errors.toStdString();
}

void DesktopSession::key(const QString& keys) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(kKeyDelayMs), QStringLiteral("--")};
    // Each combination becomes an argument of its own: "Up Up Return" gives three presses, one
    // after the other.
    arguments << keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const CommandResult pressed = run(QStringLiteral("xdotool"), arguments);
    EXPECT_TRUE(pressed.succeeded()) << pressed.errors.toStdString();
}

void DesktopSession::click(quint32 window, QPoint at, int count, int button) {
    // Moving and clicking in one command keeps them together; the position counts from the
    // window's top left corner, not the screen's.
    const CommandResult clicked = run(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window), QString::number(at.x()),
         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
         QStringLiteral("--delay"), QString::number(kClickDelayMs), QString::number(button)});
    EXPECT_TRUE(clicked.succeeded()) << clicked.errors.toStdString();
}

QRect DesktopSession::windowGeometry(quint32 window) {
    const CommandResult shell = run(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    QRect rect;
    // The output is lines such as "X=100" and "WIDTH=800"; others are passed over. Moving keeps
    // the size and resizing keeps the corner, so the lines may come in any order. A failed command
    // without output gives an empty rectangle.
    for (const QByteArray& line : shell.output.split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() != 2) continue;
        const int value = pair[1].toInt();
        if (pair[0] == "X") rect.moveLeft(value);
        if (pair[0] == "Y") rect.moveTop(value);
        if (pair[0] == "WIDTH") rect.setWidth(value);
        if (pair[0] == "HEIGHT") rect.setHeight(value);
    }
    return rect;
}

namespace {

QString selectionName(DesktopSession::Selection selection) {
    return selection == DesktopSession::Selection::primary ? QStringLiteral("primary") : QStringLiteral("clipboard");
}

}  // namespace

bool DesktopSession::setClipboard(const QString& text, Selection selection) {
    // xclip keeps offering the text in the foreground until the session ends.
    ChildProcess& owner = start(QStringLiteral("xclip"),
                                {QStringLiteral("-quiet"), QStringLiteral("-selection"), selectionName(selection),
                                 QStringLiteral("-in")},
                                QStringLiteral("xclip-%1.log").arg(selectionName(selection)));
    owner.write(text.toUtf8());
    // xclip reads its input to the end before it offers the text, so without this the wait below
    // would run out.
    owner.closeInput();
    // Reading the text back shows that the new owner has taken the selection, which happens some
    // time after the process starts.
    return waitUntil([&] { return clipboard(selection) == text; });
}

QString DesktopSession::clipboard(Selection selection) {
    const CommandResult read = run(QStringLiteral("xclip"), {QStringLiteral("-selection"), selectionName(selection),
                                                            QStringLiteral("-out")}, 5000);
    // An empty result can mean an empty selection, one without an owner or a failed read; callers
    // cannot tell these apart.
    return read.succeeded() ? QString::fromUtf8(read.output) : QString();
}

QString DesktopSession::screenshot(const QString& label) {
    // The counter is padded to two digits so that files sort in the order taken: the first picture
    // labelled "menu" is "01-menu.png".
    const QString path = artifact(QStringLiteral("%1-%2.png").arg(++m_screenshots, 2, 10, QLatin1Char('0')).arg(label));
    EXPECT_TRUE(m_display->grab().save(path)) << "could not save " << path.toStdString();
    return path;
}

}  // namespace sarnel
