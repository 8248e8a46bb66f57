#include "e2e/end_to_end_test.h"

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

}  // namespace
