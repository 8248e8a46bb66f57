#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

// "Mongol" and "bichig" (script) in the traditional script.
const QString kMongol = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F");
const QString kBichig = QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D");

using Clipboard = EndToEndTest;

TEST_F(Clipboard, ShiftArrowsSelectWhatControlCHandsToAnotherProgram) {
    const QString path = writeFile(QStringLiteral("words.txt"), (kMongol + QStringLiteral("\nabc ") + kBichig).toUtf8());
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("words.txt")));

    // The file opens at its beginning; Control+End goes to its end, then up
    // along the line, one letter a key.
    m_session.key(QStringLiteral("ctrl+End"));
    for (int i = 0; i < kBichig.size(); ++i) m_session.key(QStringLiteral("shift+Up"));
    m_session.screenshot(QStringLiteral("selected"));
    // The selection is the primary selection at once; Control+C puts it on the clipboard.
    EXPECT_TRUE(waitUntil([&] { return m_session.clipboard(DesktopSession::Selection::primary) == kBichig; }))
        << m_session.clipboard(DesktopSession::Selection::primary).toStdString();
    m_session.key(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(waitUntil([&] { return m_session.clipboard() == kBichig; })) << m_session.clipboard().toStdString();

    // Cut takes the selection out of the text.
    m_session.key(QStringLiteral("ctrl+x ctrl+s"));
    EXPECT_TRUE(waitForFile(path, (kMongol + QStringLiteral("\nabc ")).toUtf8())) << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

TEST_F(Clipboard, ControlVPastesWhatAnotherProgramCopied) {
    const QString path = writeFile(QStringLiteral("paste.txt"), "abc\n");
    ASSERT_TRUE(m_session.setClipboard(kMongol + QStringLiteral(" ") + kBichig));
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("paste.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning

    m_session.key(QStringLiteral("ctrl+v"));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("paste.txt"), true)));
    m_session.screenshot(QStringLiteral("pasted"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, (QStringLiteral("abc\n") + kMongol + QStringLiteral(" ") + kBichig).toUtf8()))
        << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

// As in every X11 text field: what the mouse selects is the primary
// selection, and a middle click puts the primary selection in at the pointer,
// whether it is this program's or another's.
TEST_F(Clipboard, AMiddleClickPastesThePrimarySelectionAtThePointer) {
    const QString path = writeFile(QStringLiteral("primary.txt"), "abc xyz");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("primary.txt")));
    const quint32 window = sarnel.waitForWindow();
    constexpr auto kPrimary = DesktopSession::Selection::primary;

    // "abc" is the first word of the first vertical line, read downwards.
    m_session.click(window, QPoint(36, 80), 2);
    EXPECT_TRUE(waitUntil([&] { return m_session.clipboard(kPrimary) == QStringLiteral("abc"); }))
        << m_session.clipboard(kPrimary).toStdString();
    m_session.screenshot(QStringLiteral("selected"));
    EXPECT_EQ(m_session.clipboard(), QString());  // the clipboard is left alone

    // Below the end of the line: the text goes in at its end.
    const QPoint belowTheText(36, 300);
    m_session.click(window, belowTheText, 1, 2);
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("primary.txt"), true)));
    m_session.screenshot(QStringLiteral("pasted"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "abc xyzabc")) << readFile(path).toStdString();

    ASSERT_TRUE(m_session.setClipboard(QStringLiteral("Q"), kPrimary));
    m_session.click(window, belowTheText, 1, 2);
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("primary.txt"), true)));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "abc xyzabcQ")) << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

}  // namespace

}  // namespace sarnel
