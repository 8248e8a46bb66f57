#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

// "Mongol" and "sain" in the traditional script.
const QString kMongol = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F");
const QString kSain = QStringLiteral(u"\u1830\u1820\u1836\u1822\u1828");

using Typing = EndToEndTest;

TEST_F(Typing, TextTypedIntoAFileOpenedFromTheCommandLineIsSavedWithControlS) {
    const QString path = writeFile(QStringLiteral("letter.txt"), (kMongol + QStringLiteral("\n")).toUtf8());
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("letter.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning
    m_session.screenshot(QStringLiteral("opened"));

    // The caret stands at the end of the opened text.
    m_session.type(QStringLiteral("Sain ") + kSain + QStringLiteral(" bainuu?"));
    ASSERT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("letter.txt"), true)));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(sarnel.waitForTitle(SarnelProcess::titleFor(QStringLiteral("letter.txt"))));
    m_session.screenshot(QStringLiteral("saved"));
    EXPECT_TRUE(waitForFile(path, (kMongol + QStringLiteral("\nSain ") + kSain + QStringLiteral(" bainuu?")).toUtf8()))
        << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

TEST_F(Typing, UpAndDownMoveAlongTheVerticalLineLeftAndRightToTheNeighbouringLine) {
    // Digits are equally long, so a place along one line has its match in the next.
    const QString path = writeFile(QStringLiteral("digits.txt"), "1234\n5678");
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("digits.txt")));
    m_session.key(QStringLiteral("ctrl+End"));  // files open at their beginning

    // From the end: two up the second line, over to the first line, type;
    // then over to the second line, one down, type.
    m_session.key(QStringLiteral("Up Up Left"));
    m_session.type(QStringLiteral("0"));
    m_session.key(QStringLiteral("Right Down"));
    m_session.type(QStringLiteral("9"));
    m_session.screenshot(QStringLiteral("moved-and-typed"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, "12034\n56789")) << readFile(path).toStdString();
    closeAndExpectCleanExit(sarnel);
}

TEST_F(Typing, TextTypedWhileALongDocumentIsStillLaidOutLandsAtTheCaretAndIsSaved) {
    // A book-sized document: most of it is measured in the background while
    // what is on screen is edited.
    QString book;
    for (int line = 0; book.size() < 400000; ++line) {
        book += QString::number(line) + QLatin1Char(' ');
        for (int word = 0; word < 6; ++word) book += kMongol + QLatin1Char(' ') + kSain + QLatin1Char(' ');
        book += QLatin1Char('\n');
    }
    const QString path = writeFile(QStringLiteral("book.txt"), book.toUtf8());
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("book.txt")));

    // At the start, where the file opens, and at the end, far from it.
    m_session.type(QStringLiteral("start"));
    m_session.key(QStringLiteral("ctrl+End"));
    m_session.type(QStringLiteral("end"));
    m_session.screenshot(QStringLiteral("typed-in-book"));
    m_session.key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(waitForFile(path, (QStringLiteral("start") + book + QStringLiteral("end")).toUtf8()))
        << readFile(path).left(200).toStdString();
    closeAndExpectCleanExit(sarnel);
}

}  // namespace

}  // namespace sarnel
