#include "e2e/end_to_end_test.h"
#include "menksoft_code/unicode/convert_unicode_to_menksoft.h"

namespace {

// "Mongol bichig" (Mongolian script) in the traditional script.
const QString kMongolBichig = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \u182A\u1822\u1834\u1822\u182D");

// Where the menu titles of the menu bar stand in the window.
constexpr QPoint kEditMenu(94, 22);

using Editing = EndToEndTest;

TEST_F(Editing, ADoubleClickSelectsAWordThatControlCCopiesAndTypingReplaces) {
    const QString path = writeFile(QStringLiteral("words.txt"), "abc xyz");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("words.txt")));

    // The first vertical line starts at the top left of the page; "abc" is
    // its first word, read downwards.
    m_session.click(sarnel.waitForWindow(), QPoint(36, 80), 2);
    m_session.screenshot(QStringLiteral("double-clicked"));
    m_session.key(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(waitUntil([&] { return m_session.clipboard() == QStringLiteral("abc"); })) << m_session.clipboard().toStdString();

    m_session.type(QStringLiteral("Q"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "Q xyz")) << readFile(path).toStdString();
    m_session.screenshot(QStringLiteral("replaced"));
    closeAndExpectCleanExit(sarnel);
}

TEST_F(Editing, TheEditMenuConvertsTheTextToMenksoftCodeAndBack) {
    const QString path = writeFile(QStringLiteral("convert.txt"), kMongolBichig.toUtf8());
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("convert.txt")));
    const auto chooseFromEditMenu = [&](const QString& keys, const QString& screenshot) {
        m_session.click(sarnel.waitForWindow(), kEditMenu);
        const quint32 menu = sarnel.waitForOtherWindow();
        ASSERT_NE(menu, 0u) << "no Edit menu";
        m_session.screenshot(screenshot);
        m_session.key(keys);
        ASSERT_TRUE(sarnel.waitForWindowGone(menu));
    };

    // The last item: "标准Unicode → 蒙科立".
    ASSERT_NO_FATAL_FAILURE(chooseFromEditMenu(QStringLiteral("Up Return"), QStringLiteral("edit-menu")));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("convert.txt"), true)));
    m_session.key(QStringLiteral("ctrl+s"));
    const std::u16string menksoft = convertUnicodeToMenksoft(kMongolBichig.toStdU16String());
    EXPECT_TRUE(waitForFile(path, QString::fromStdU16String(menksoft).toUtf8())) << readFile(path).toStdString();
    m_session.screenshot(QStringLiteral("menksoft"));

    // The item above it: "蒙科立 → 标准Unicode" gives the text back.
    ASSERT_NO_FATAL_FAILURE(chooseFromEditMenu(QStringLiteral("Up Up Return"), QStringLiteral("edit-menu-again")));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("convert.txt"), true)));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, kMongolBichig.toUtf8())) << readFile(path).toStdString();
    m_session.screenshot(QStringLiteral("unicode-again"));
    closeAndExpectCleanExit(sarnel);
}

}  // namespace
