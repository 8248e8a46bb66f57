#include <QFileInfo>

#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

const QString kUntitled = QStringLiteral("未命名文档");
// "Sain" in the traditional script.
const QString kSain = QStringLiteral(u"\u1830\u1820\u1836\u1822\u1828");

class Files : public EndToEndTest {
protected:
    // Answers the save dialog that `sarnel` shows with the file `path`.
    void answerSaveDialog(SarnelProcess& sarnel, const QString& path, const QString& screenshot) {
        // Any visible window of the program other than the main one counts as the dialog, so the
        // main window must have been found before, as startAndFocus does.
        const quint32 dialog = sarnel.waitForOtherWindow();
        ASSERT_NE(dialog, 0u) << "no save dialog";
        m_session.screenshot(screenshot);
        // The file name field has the focus; its suggestion gives way to the path.
        m_session.key(QStringLiteral("ctrl+a"));
        m_session.type(path);
        m_session.key(QStringLiteral("Return"));
        // This wait also gives the main window the focus back; without it, text typed next would
        // not go to the document.
        ASSERT_TRUE(sarnel.waitForWindowGone(dialog)) << "the save dialog stayed";
    }
};

TEST_F(Files, SavingANewDocumentAsksWhereAndSaveAsWritesACopyUnderAnotherName) {
    SarnelProcess sarnel(m_session);
    startAndFocus(sarnel, SarnelProcess::titleFor(kUntitled));
    m_session.type(kSain);

    // Control+S on a document without a file asks where to save it.
    const QString first = m_session.document(QStringLiteral("first.txt"));
    m_session.key(QStringLiteral("ctrl+s"));
    ASSERT_NO_FATAL_FAILURE(answerSaveDialog(sarnel, first, QStringLiteral("save-dialog")));
    EXPECT_TRUE(waitForFile(first, kSain.toUtf8())) << readFile(first).toStdString();
    EXPECT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("first.txt")))) << sarnel.title().toStdString();

    // Save as writes the whole text to the new file and leaves the first one.
    m_session.type(QStringLiteral(" 2"));
    const QString second = m_session.document(QStringLiteral("second.txt"));
    m_session.key(QStringLiteral("ctrl+shift+s"));
    ASSERT_NO_FATAL_FAILURE(answerSaveDialog(sarnel, second, QStringLiteral("save-as-dialog")));
    EXPECT_TRUE(waitForFile(second, (kSain + QStringLiteral(" 2")).toUtf8())) << readFile(second).toStdString();
    EXPECT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("second.txt")))) << sarnel.title().toStdString();
    EXPECT_EQ(readFile(first), kSain.toUtf8());
    m_session.screenshot(QStringLiteral("saved-as"));
    closeAndExpectCleanExit(sarnel);
}

TEST_F(Files, ClosingWithUnsavedTextAsksAndEscapeKeepsTheWindowWhileEnterSaves) {
    const QString path = writeFile(QStringLiteral("draft.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("draft.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
    m_session.type(QStringLiteral("d"));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("draft.txt"), true)));

    sarnel.requestClose();
    ASSERT_TRUE(sarnel.waitForShade(true)) << "no unsaved-changes dialog";
    m_session.screenshot(QStringLiteral("asked"));
    m_session.key(QStringLiteral("Escape"));
    ASSERT_TRUE(sarnel.waitForShade(false));
    EXPECT_TRUE(sarnel.isRunning());
    EXPECT_EQ(sarnel.title(), SarnelProcess::titleFor(QStringLiteral("draft.txt"), true));
    EXPECT_EQ(readFile(path), "abc");

    // Asked again, Enter takes the dialog's first choice: save.
    sarnel.requestClose();
    ASSERT_TRUE(sarnel.waitForShade(true));
    m_session.key(QStringLiteral("Return"));
    EXPECT_EQ(sarnel.waitForExit(), 0) << sarnel.log().toStdString();
    EXPECT_EQ(readFile(path), "abcd");
}

TEST_F(Files, ClosingWithUnsavedTextAndAnsweringDoNotSaveLeavesTheFile) {
    const QString path = writeFile(QStringLiteral("draft.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("draft.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
    m_session.type(QStringLiteral("xyz"));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("draft.txt"), true)));

    sarnel.requestClose();
    ASSERT_TRUE(sarnel.waitForShade(true)) << "no unsaved-changes dialog";
    // From "保存" back to "不保存", and press it.
    m_session.key(QStringLiteral("shift+Tab"));
    m_session.screenshot(QStringLiteral("do-not-save-focused"));
    m_session.key(QStringLiteral("space"));
    EXPECT_EQ(sarnel.waitForExit(), 0) << sarnel.log().toStdString();
    EXPECT_EQ(readFile(path), "abc");
}

TEST_F(Files, AFileOpenedBeforeIsInTheRecentFilesOfTheNextStart) {
    const QString path = writeFile(QStringLiteral("notes.txt"), "abc");
    {
        SarnelProcess first(m_session, {path}, QStringLiteral("sarnel-first.log"));
        startAndFocus(first, SarnelProcess::titleFor(QStringLiteral("notes.txt")));
        closeAndExpectCleanExit(first);
    }

    SarnelProcess second(m_session, {}, QStringLiteral("sarnel-second.log"));
    startAndFocus(second, SarnelProcess::titleFor(kUntitled));
    // The recent file stands above "清除最近文件", "关闭" and "退出", the last items.
    ASSERT_NO_FATAL_FAILURE(
        chooseFromMenu(second, kFileMenu, QStringLiteral("Up Up Up Up Return"), QStringLiteral("file-menu")));
    EXPECT_TRUE(second.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt")))) << second.title().toStdString();
    m_session.screenshot(QStringLiteral("recent-file-opened"));
    closeAndExpectCleanExit(second);
}

// Control+Z right after opening another file stays in that file: it never
// brings back the text of the document before, which Control+S would then
// write into the file just opened.
TEST_F(Files, UndoRightAfterOpeningNeverBringsBackTheDocumentBefore) {
    const QString first = writeFile(QStringLiteral("first.txt"), "abc");
    const QString second = writeFile(QStringLiteral("second.txt"), "second text");
    SarnelProcess sarnel(m_session, {first});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("first.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
    m_session.type(QStringLiteral("xyz"));
    m_session.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(waitForFile(first, "abcxyz"));

    m_session.key(QStringLiteral("ctrl+o"));
    // The open dialog answers like the save dialog: its name field takes the path.
    ASSERT_NO_FATAL_FAILURE(answerSaveDialog(sarnel, second, QStringLiteral("open-dialog")));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("second.txt")))) << sarnel.title().toStdString();
    m_session.click(sarnel.waitForWindow(), QPoint(36, 80));
    m_session.key(QStringLiteral("ctrl+z ctrl+z ctrl+z"));
    m_session.screenshot(QStringLiteral("undone-after-open"));
    m_session.key(QStringLiteral("ctrl+s"));
    // Once the program has ended, the keys before have all been handled.
    closeAndExpectCleanExit(sarnel);
    EXPECT_EQ(readFile(second), "second text");
    EXPECT_EQ(readFile(first), "abcxyz");
}

}  // namespace

}  // namespace sarnel
