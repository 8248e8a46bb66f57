/*
 * Starts the editor as a child process with the display variables taken out of its environment,
 * and checks the exit code and the text it prints for options that it must answer without showing
 * a window.
 */
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "tool_runner.h"

namespace sarnel {

namespace {

// The editor started without a display: what it answers from the command
// line needs none.
ToolRunResult runEditor(const QStringList& arguments, const QString& platform = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Removed too, so that a platform set around the test run, such as offscreen, cannot hide that
    // an answer needs one.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return runTool(QStringLiteral("sarnel"), arguments, ToolRunSetup{{}, {}, environment, {}});
}

}  // namespace

TEST(EditorCommandLine, HelpAndVersionPrintAndEndWithoutAWindow) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const ToolRunResult help = runEditor({option});
        EXPECT_EQ(help.exitCode, 0) << option.toStdString();
        EXPECT_TRUE(help.standardOutput.contains("[FILE...]")) << help.standardOutput.constData();
        EXPECT_TRUE(help.standardOutput.contains("--version"));
    }
    const ToolRunResult version = runEditor({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.standardOutput.startsWith("sarnel ")) << version.standardOutput.constData();
}

// The offscreen platform lets Qt start without a display and take its own -style Fusion before the
// editor judges what is left.
TEST(EditorCommandLine, AnUnknownOptionIsRefusedBeforeAWindowOpens) {
    // Qt's own options before it are taken as ever.
    const ToolRunResult result = runEditor({"-style", "Fusion", "--bogus", "notes.txt"}, QStringLiteral("offscreen"));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.standardError.contains("--bogus")) << result.standardError.constData();
    // Only the option that was refused may be named, not the one Qt has taken.
    EXPECT_FALSE(result.standardError.contains("-style"));
    EXPECT_TRUE(result.standardError.contains("--help"));
}

}  // namespace sarnel
