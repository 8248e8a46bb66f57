#include "e2e/ibus_input_method.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>

namespace sarnel {

namespace {

// Where the IBus panel (the candidate window) lives on Debian.
const QString kPanel = QStringLiteral("/usr/libexec/ibus-ui-gtk3");
const QString kPanelClass = QStringLiteral("ibus-ui-gtk3");

// The table is the only engine: the panel, once up, switches to the first
// engine of this list. The table's own settings commit every letter at once
// and show no candidates; these make it compose, as tables with longer codes
// do, and always start in table mode, not in direct input.
constexpr char kSettings[] =
    "[desktop/ibus/general]\n"
    "preload-engines=['table:mongol_bichig']\n"
    "engines-order=['table:mongol_bichig']\n"
    "[org/freedesktop/ibus/engine/table/mongol_bichig]\n"
    "autoselect=false\n"
    "autocommit=false\n"
    "alwaysshowlookup=true\n"
    "inputmode=1\n"
    "rememberinputmode=false\n";

}  // namespace

const QString IBusInputMethod::kEngine = QStringLiteral("table:mongol_bichig");

IBusInputMethod::IBusInputMethod(DesktopSession& session)
    : m_session(session), m_socketDir(QDir::tempPath() + QStringLiteral("/sarnel-ibus-XXXXXX")) {
    // Settings come from a file in the throwaway home, not from dconf.
    m_environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    m_environment.insert(QStringLiteral("IBUS_ADDRESS"), QStringLiteral("unix:path=") + m_socketDir.filePath(QStringLiteral("bus")));
}

IBusInputMethod::~IBusInputMethod() {
    // The daemon ends its panel and engine with itself.
    if (m_daemon && m_daemon->isRunning()) ibus({QStringLiteral("exit")});
    if (m_daemon) m_daemon->waitForExit(5000);
}

CommandResult IBusInputMethod::ibus(const QStringList& arguments) {
    QProcessEnvironment environment = m_session.environment();
    environment.insert(m_environment);
    return runCommand(QStringLiteral("ibus"), arguments, environment, 10000);
}

bool IBusInputMethod::start() {
    if (!m_socketDir.isValid()) return false;
    const QString settingsDir = m_session.environment().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/glib-2.0/settings");
    QDir().mkpath(settingsDir);
    QFile settings(settingsDir + QStringLiteral("/keyfile"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kSettings) < 0) return false;
    settings.close();

    m_daemon = &m_session.start(QStringLiteral("ibus-daemon"),
                                {QStringLiteral("--panel=") + kPanel, QStringLiteral("--address=") + m_environment.value(QStringLiteral("IBUS_ADDRESS")),
                                 QStringLiteral("--verbose")},
                                QStringLiteral("ibus.log"), m_environment);
    // The engine can be chosen once the daemon answers and has read the
    // engines it offers; then it stays the engine of every input context.
    // (Choosing it exits with 1 even when it worked; asking tells.)
    const bool engineChosen = waitUntil([&] {
        if (!m_daemon->isRunning()) return true;
        ibus({QStringLiteral("engine"), kEngine});
        return ibus({QStringLiteral("engine")}).output.trimmed() == kEngine.toUtf8();
    }, 60000) && m_daemon->isRunning();
    // Candidates show only once the panel has joined the daemon's bus.
    const QString connectionName = QStringLiteral("ibus-") + m_socketDir.path();
    const bool panelJoined = engineChosen && waitUntil([&] {
        QDBusConnection bus = QDBusConnection::connectToBus(m_environment.value(QStringLiteral("IBUS_ADDRESS")), connectionName);
        const bool joined = bus.isConnected() && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.IBus.Panel"));
        QDBusConnection::disconnectFromBus(connectionName);
        return joined;
    }, 60000);
    return panelJoined;
}

QProcessEnvironment IBusInputMethod::clientEnvironment() const {
    QProcessEnvironment environment = m_environment;
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
    return environment;
}

QRect IBusInputMethod::candidateWindow() {
    // The panel's other windows are never mapped; the candidate window is
    // while it shows.
    const CommandResult found = m_session.run(
        QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), kPanelClass});
    for (const QByteArray& line : found.output.split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        const QRect rect = m_session.windowGeometry(line.trimmed().toUInt());
        if (rect.width() > 20 && rect.height() > 20) return rect;
    }
    return {};
}

QRect IBusInputMethod::waitForCandidateWindow(int timeoutMs) {
    QRect rect;
    waitUntil(
        [&] {
            rect = candidateWindow();
            return !rect.isEmpty();
        },
        timeoutMs);
    return rect;
}

bool IBusInputMethod::waitForCandidateWindowGone() {
    return waitUntil([&] { return candidateWindow().isEmpty(); });
}

}  // namespace sarnel
