#include <QImage>

#include "e2e/end_to_end_test.h"
#include "menksoft_code/unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

// "Mongol bichig" (Mongolian script) in the traditional script.
const QString kMongolBichig = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \u182A\u1822\u1834\u1822\u182D");

// The left edge of the text on the page: the first column of the screen,
// below the menu bar, with dark ink; -1 when there is none.
int textRight(const QImage& screen, const QRect& window) {
    for (int x = window.left() + window.width() / 2; x >= window.left(); --x) {
        for (int y = window.top() + 60; y < window.top() + 300; ++y) {
            if (screen.pixelColor(x, y).lightness() < 128) return x;
        }
    }
    return -1;
}

// The right edge of the text once the window shows it at its left, as a
// document of a few words lies: a window not painted yet is dark all over.
int shownTextRight(const QImage& screen, const QRect& window) {
    const int right = textRight(screen, window);
    return right < window.left() + window.width() / 4 ? right : -1;
}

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

    // The last item: "标准Unicode → 蒙科立".
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(sarnel, kEditMenu, QStringLiteral("Up Return"), QStringLiteral("edit-menu")));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("convert.txt"), true)));
    m_session.key(QStringLiteral("ctrl+s"));
    const std::u16string menksoft = convertUnicodeToMenksoft(kMongolBichig.toStdU16String());
    EXPECT_TRUE(waitForFile(path, QString::fromStdU16String(menksoft).toUtf8())) << readFile(path).toStdString();
    m_session.screenshot(QStringLiteral("menksoft"));

    // The item above it: "蒙科立 → 标准Unicode" gives the text back.
    ASSERT_NO_FATAL_FAILURE(
        chooseFromMenu(sarnel, kEditMenu, QStringLiteral("Up Up Return"), QStringLiteral("edit-menu-again")));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("convert.txt"), true)));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, kMongolBichig.toUtf8())) << readFile(path).toStdString();
    m_session.screenshot(QStringLiteral("unicode-again"));
    closeAndExpectCleanExit(sarnel);
}

// Find from the keyboard and Replace from the Edit menu open the search panel
// at the left of the text, which moves aside (its right edge is the
// rightmost dark pixel: the panel stays left of it), and leave the document
// as it is.
TEST_F(Editing, FindAndReplaceOpenTheSearchPanelBesideTheTextAndChangeNothing) {
    const QString path = writeFile(QStringLiteral("search.txt"), "abc xyz");
    for (const bool fromMenu : {false, true}) {
        SarnelProcess sarnel(m_session, {path}, fromMenu ? QStringLiteral("sarnel-replace.log") : QStringLiteral("sarnel-find.log"));
        startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("search.txt")));
        const QRect window = sarnel.geometry();
        int closedRight = -1;
        ASSERT_TRUE(waitUntil([&] { return (closedRight = shownTextRight(m_session.display().grab(), window)) >= 0; }));
        if (fromMenu) {
            // "替换", third from the bottom.
            ASSERT_NO_FATAL_FAILURE(
                chooseFromMenu(sarnel, kEditMenu, QStringLiteral("Up Up Up Return"), QStringLiteral("edit-menu")));
        } else {
            m_session.key(QStringLiteral("ctrl+f"));
        }
        EXPECT_TRUE(waitUntil([&] { return textRight(m_session.display().grab(), window) > closedRight + 40; }))
            << "the text did not move aside for the panel";
        m_session.screenshot(fromMenu ? QStringLiteral("replace-panel") : QStringLiteral("find-panel"));
        EXPECT_EQ(sarnel.title(), SarnelProcess::titleFor(QStringLiteral("search.txt")));
        closeAndExpectCleanExit(sarnel);
        EXPECT_EQ(readFile(path), "abc xyz");
    }
}

// Find and replace as a person does it: Ctrl+H opens the panel with the
// keyword field focused; the keyword is typed, the replacement field (the
// panel's second column) clicked and typed into, "全部" (the lowest button)
// replaces every match, and Ctrl+S saves the result.
TEST_F(Editing, ReplaceAllFromTheSearchPanelReplacesEveryMatchAndIsSaved) {
    const QString path = writeFile(QStringLiteral("replace.txt"), "abc xyz abc");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("replace.txt")));
    const quint32 window = sarnel.waitForWindow();
    const QRect geometry = sarnel.geometry();
    int closedRight = -1;
    ASSERT_TRUE(waitUntil([&] { return (closedRight = shownTextRight(m_session.display().grab(), geometry)) >= 0; }));
    m_session.key(QStringLiteral("ctrl+h"));
    ASSERT_TRUE(waitUntil([&] { return textRight(m_session.display().grab(), geometry) > closedRight + 40; }))
        << "the panel did not open";
    m_session.type(QStringLiteral("abc"));
    m_session.click(window, QPoint(85, 300));
    m_session.type(QStringLiteral("Q"));
    m_session.screenshot(QStringLiteral("keyword-and-replacement"));
    m_session.click(window, QPoint(83, geometry.height() - 49));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("replace.txt"), true)))
        << "nothing was replaced";
    m_session.screenshot(QStringLiteral("replaced-all"));
    // Saved at once, though the press on the button took the focus from the field.
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "Q xyz Q")) << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

}  // namespace

}  // namespace sarnel
