#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

using DesktopHabits = EndToEndTest;

// The keyboard reaches the menus with Alt and a letter or F10, and after a
// command or a menu closed with Escape it is back in the text, the caret
// where it was: at the start of a file just opened.
TEST_F(DesktopHabits, MenusFromTheKeyboardGiveTheKeyboardBackToTheText) {
    const QString path = writeFile(QStringLiteral("habits.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("habits.txt")));
    const quint32 window = sarnel.waitForWindow();

    // Alt+V opens the View menu; Return runs its first item, "放大".
    m_session.key(QStringLiteral("alt+v"));
    const quint32 viewMenu = sarnel.waitForOtherWindow();
    ASSERT_NE(viewMenu, 0u) << "Alt+V opened no menu";
    m_session.screenshot(QStringLiteral("alt-v-view-menu"));
    m_session.key(QStringLiteral("Return"));
    ASSERT_TRUE(sarnel.waitForWindowGone(viewMenu));
    m_session.type(QStringLiteral("1"));

    // F10 opens the File menu; Escape closes it and the text has the keys.
    m_session.key(QStringLiteral("F10"));
    const quint32 fileMenu = sarnel.waitForOtherWindow();
    ASSERT_NE(fileMenu, 0u) << "F10 opened no menu";
    m_session.screenshot(QStringLiteral("f10-file-menu"));
    m_session.key(QStringLiteral("Escape"));
    ASSERT_TRUE(sarnel.waitForWindowGone(fileMenu));
    m_session.type(QStringLiteral("2"));

    // A menu opened with the mouse and closed with Escape too.
    m_session.click(window, kEditMenu);
    const quint32 editMenu = sarnel.waitForOtherWindow();
    ASSERT_NE(editMenu, 0u);
    m_session.key(QStringLiteral("Escape"));
    ASSERT_TRUE(sarnel.waitForWindowGone(editMenu));
    m_session.type(QStringLiteral("3"));

    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "123abc")) << readFile(path).toStdString();
    m_session.screenshot(QStringLiteral("typed-after-menus"));

    // Ctrl+Q quits; nothing is unsaved.
    m_session.key(QStringLiteral("ctrl+q"));
    EXPECT_EQ(sarnel.waitForExit(), 0) << sarnel.log().toStdString();
}

// Control with "+" zooms in as typed on this keyboard (with Shift, or on the
// keypad), Control with "-" zooms out and Control+0 goes back to the default size.
TEST_F(DesktopHabits, ZoomKeysAsTyped) {
    const QString path = writeFile(QStringLiteral("zoom.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("zoom.txt")));
    const QString settings = m_session.environment().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Sarnel/settings.ini");
    const auto fontSize = [&] {
        for (const QByteArray& line : readFile(settings).split('\n')) {
            if (line.startsWith("font_size=")) return line.mid(10).toDouble();
        }
        return 0.0;
    };
    const std::pair<const char*, double> presses[] = {
        {"ctrl+plus", 24}, {"ctrl+KP_Add", 26}, {"ctrl+equal", 28}, {"ctrl+minus", 26}, {"ctrl+0", 22},
    };
    for (const auto& press : presses) {
        m_session.key(QString::fromLatin1(press.first));
        const double size = press.second;
        EXPECT_TRUE(waitUntil([&] { return fontSize() == size; })) << press.first << ": " << fontSize();
    }
    m_session.screenshot(QStringLiteral("zoom-keys"));
    EXPECT_EQ(sarnel.log().count(QStringLiteral("Ambiguous")), 0) << sarnel.log().toStdString();
    m_session.key(QStringLiteral("ctrl+q"));
    EXPECT_EQ(sarnel.waitForExit(), 0) << sarnel.log().toStdString();
}

// Ctrl+Q with unsaved text asks first; "取消" keeps the window and the text.
TEST_F(DesktopHabits, QuitAsksAboutUnsavedText) {
    const QString path = writeFile(QStringLiteral("unsaved.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("unsaved.txt")));
    m_session.type(QStringLiteral("x"));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("unsaved.txt"), true)));
    m_session.key(QStringLiteral("ctrl+q"));
    m_session.screenshot(QStringLiteral("quit-asks"));
    // The dialog's first button, "取消", has the keyboard.
    m_session.key(QStringLiteral("Escape"));
    EXPECT_TRUE(sarnel.isRunning());
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "xabc")) << readFile(path).toStdString();
    m_session.key(QStringLiteral("ctrl+q"));
    EXPECT_EQ(sarnel.waitForExit(), 0) << sarnel.log().toStdString();
}

}  // namespace

}  // namespace sarnel
