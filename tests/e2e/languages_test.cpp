#include <QSettings>

#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

using Languages = EndToEndTest;

// Opens the file dialog with Control+O and returns its title, closing it again.
QString openDialogTitle(DesktopSession& session, SarnelProcess& sarnel, const QString& screenshot) {
    session.key(QStringLiteral("ctrl+o"));
    const quint32 dialog = sarnel.waitForOtherWindow();
    if (!dialog) return {};
    const QString title = sarnel.nameOf(dialog);
    session.screenshot(screenshot);
    session.key(QStringLiteral("Escape"));
    return sarnel.waitForWindowGone(dialog) ? title : QString();
}

// The editor speaks the desktop's language, Qt's file dialog with it; the
// View menu switches the language of the running window, and the choice
// holds at the next start whatever the desktop speaks.
TEST_F(Languages, FollowTheDesktopAndSwitchInTheViewMenu) {
    const QProcessEnvironment mongolian = [] {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("mn_MN"));
        return environment;
    }();
    {
        SarnelProcess sarnel(m_session, {}, QStringLiteral("sarnel-mn.log"), mongolian);
        startAndFocus(sarnel, QStringLiteral("Нэргүй баримт — Sarnel"));
        m_session.screenshot(QStringLiteral("mongolian-window"));
        // Qt has no Mongolian of its own: its dialog speaks English.
        EXPECT_EQ(openDialogTitle(m_session, sarnel, QStringLiteral("mongolian-open-dialog")),
              QStringLiteral("Open — Sarnel"));

        // F10 opens the first menu; two steps right is the View menu, whose
        // last item holds the languages: 中文, English, Монгол.
        m_session.key(QStringLiteral("F10"));
        const quint32 menu = sarnel.waitForOtherWindow();
        ASSERT_NE(menu, 0u) << "F10 opened no menu";
        m_session.key(QStringLiteral("Right Right Up Right"));
        m_session.screenshot(QStringLiteral("mongolian-language-menu"));
        m_session.key(QStringLiteral("Return"));
        EXPECT_TRUE(sarnel.waitForTitle(QStringLiteral("未命名文档 — Sarnel"))) << sarnel.title().toStdString();
        m_session.screenshot(QStringLiteral("switched-to-chinese"));
        ASSERT_TRUE(sarnel.focus());
        EXPECT_EQ(openDialogTitle(m_session, sarnel, QStringLiteral("chinese-open-dialog")),
              QStringLiteral("打开 — Sarnel"));
        closeAndExpectCleanExit(sarnel);
    }
    const QString settings =
        m_session.environment().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Sarnel/settings.ini");
    EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("language")),
              QStringLiteral("zh"));

    SarnelProcess again(m_session, {}, QStringLiteral("sarnel-again.log"), mongolian);
    startAndFocus(again, QStringLiteral("未命名文档 — Sarnel"));
    closeAndExpectCleanExit(again);
}

// Without a language of the three the desktop gets English, and so do Qt's dialogs.
TEST_F(Languages, AnotherDesktopLanguageGetsEnglish) {
    QProcessEnvironment german;
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de_DE"));
    SarnelProcess sarnel(m_session, {}, QStringLiteral("sarnel-de.log"), german);
    startAndFocus(sarnel, QStringLiteral("Untitled Document — Sarnel"));
    m_session.screenshot(QStringLiteral("english-window"));
    EXPECT_EQ(openDialogTitle(m_session, sarnel, QStringLiteral("english-open-dialog")),
              QStringLiteral("Open — Sarnel"));
    closeAndExpectCleanExit(sarnel);
}

}  // namespace

}  // namespace sarnel
