#include <QImage>
#include <cstdio>

#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

class FileChanges : public EndToEndTest {
protected:
    // What the screen shows in `area` of the window.
    QImage grab(SarnelProcess& sarnel, const QRect& area) {
        return m_session.display().grab().copy(area.translated(sarnel.geometry().topLeft()));
    }

    // The right of the strip under the menu bar, where the message bar shows
    // (away from the text and the caret, which blinks), and the status bar.
    static QRect topStrip(const QRect& window) { return {window.width() / 2, 50, window.width() / 2 - 24, 30}; }
    static QRect statusStrip(const QRect& window) { return {0, window.height() - 24, window.width(), 20}; }

    // True once `area` of the window shows something else than `before`.
    bool waitForChange(SarnelProcess& sarnel, const QRect& area, const QImage& before) {
        return waitUntil([&] { return grab(sarnel, area) != before; });
    }

    // Another program replaces the file, writing a new one and renaming it
    // over the old, as many editors save.
    void replaceFile(const QString& path, const QByteArray& bytes) {
        const QString temporary = writeFile(QStringLiteral("other-program.tmp"), bytes);
        ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
    }
};

}  // namespace

// Without unsaved changes the document follows the file and the caret stays
// where it was: a letter typed next lands in the new text at that place.
TEST_F(FileChanges, AnUnmodifiedDocumentFollowsTheFileKeepingTheCaret) {
    const QString path = writeFile(QStringLiteral("notes.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("notes.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
    const QRect window = sarnel.geometry();
    const QImage status = grab(sarnel, statusStrip(window));

    replaceFile(path, "abcdefgh");
    ASSERT_TRUE(waitForChange(sarnel, statusStrip(window), status)) << "no notice of the reload";
    m_session.screenshot(QStringLiteral("reloaded"));
    EXPECT_EQ(sarnel.title(), SarnelProcess::titleFor(QStringLiteral("notes.txt")));
    // The caret stood at the end of "abc".
    m_session.type(QStringLiteral("X"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "abcXdefgh")) << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

// With unsaved changes a bar tells of the change, and Control+S asks before
// it writes over the other program's text: Enter keeps the file, and
// choosing "仍然保存" writes the document.
TEST_F(FileChanges, UnsavedChangesAreNotWrittenOverAnotherProgramsTextUnasked) {
    const QString path = writeFile(QStringLiteral("notes.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("notes.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
    m_session.type(QStringLiteral("d"));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt"), true)));
    const QRect window = sarnel.geometry();
    const QImage top = grab(sarnel, topStrip(window));

    replaceFile(path, "their text");
    ASSERT_TRUE(waitForChange(sarnel, topStrip(window), top)) << "no bar";
    m_session.screenshot(QStringLiteral("changed-on-disk-bar"));

    m_session.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(sarnel.waitForShade(true)) << "no question before the save";
    m_session.screenshot(QStringLiteral("overwrite-question"));
    m_session.key(QStringLiteral("Return"));
    ASSERT_TRUE(sarnel.waitForShade(false));
    EXPECT_EQ(readFile(path), "their text");
    EXPECT_EQ(sarnel.title(), SarnelProcess::titleFor(QStringLiteral("notes.txt"), true));

    m_session.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(sarnel.waitForShade(true));
    m_session.key(QStringLiteral("Tab Return"));
    EXPECT_TRUE(waitForFile(path, "abcd")) << readFile(path).toStdString();
    EXPECT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt"))));
    closeAndExpectCleanExit(sarnel);
}

// A file deleted while open leaves the text, marked modified; Control+S
// writes it back.
TEST_F(FileChanges, AFileDeletedWhileOpenLeavesTheTextModified) {
    const QString path = writeFile(QStringLiteral("notes.txt"), "abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("notes.txt")));
    const QRect window = sarnel.geometry();
    const QImage top = grab(sarnel, topStrip(window));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt"), true)))
        << sarnel.title().toStdString();
    ASSERT_TRUE(waitForChange(sarnel, topStrip(window), top)) << "no bar";
    m_session.screenshot(QStringLiteral("deleted-bar"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "abc")) << readFile(path).toStdString();
    EXPECT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("notes.txt"))));
    closeAndExpectCleanExit(sarnel);
}

}  // namespace sarnel
