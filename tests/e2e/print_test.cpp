#include <QDir>

#include "common/page_checks.h"
#include "e2e/end_to_end_test.h"

namespace sarnel {

namespace {

using Printing = EndToEndTest;

// Drawn at 72 dpi, a pixel of a page is a point.
TEST_F(Printing, ControlPPrintsToAPdfFileChosenInThePrintDialogWithoutAPrinter) {
    const QString words = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠨ ᠦᠰᠦᠭ ").repeated(20);
    const QString path = writeFile(QStringLiteral("letter.txt"), (words + QLatin1Char('\n')).repeated(60).toUtf8());
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("letter.txt")));

    m_session.key(QStringLiteral("ctrl+p"));
    const quint32 dialog = sarnel.waitForOtherWindow();
    ASSERT_NE(dialog, 0u) << "no print dialog";
    m_session.screenshot(QStringLiteral("print-dialog"));
    // With no printer installed the dialog prints to a PDF file, named in
    // its "Output file" field (Alt+F).
    const QString pdf = m_session.artifact(QStringLiteral("printed.pdf"));
    m_session.key(QStringLiteral("alt+f ctrl+a"));
    m_session.type(pdf);
    m_session.screenshot(QStringLiteral("print-to-file"));
    m_session.key(QStringLiteral("Return"));
    ASSERT_TRUE(sarnel.waitForWindowGone(dialog)) << "the print dialog stayed";
    ASSERT_TRUE(waitUntil([&] { return readFile(pdf).trimmed().endsWith("%%EOF"); })) << "no complete PDF file";
    m_session.screenshot(QStringLiteral("printed"));

    // A4 pages, the printer's default here, with the proposed margins of 20 mm.
    const std::vector<QSizeF> pages = page_checks::pdfPageSizes(pdf);
    ASSERT_GE(pages.size(), 2u);
    for (const QSizeF& page : pages) {
        EXPECT_NEAR(page.width(), 210 * page_checks::kPointsPerMillimetre, 1);
        EXPECT_NEAR(page.height(), 297 * page_checks::kPointsPerMillimetre, 1);
    }
    const QRect ink = page_checks::inkBox(page_checks::pdfPageImage(pdf, 1, 72));
    const double margin = 20 * page_checks::kPointsPerMillimetre;
    EXPECT_GE(ink.left(), margin - 1);
    EXPECT_LE(ink.left(), margin + 25);
    EXPECT_GE(ink.top(), margin - 1);
    EXPECT_LE(ink.bottom(), 297 * page_checks::kPointsPerMillimetre - margin + 1);
    // Printing changed nothing in the document.
    EXPECT_EQ(sarnel.title(), SarnelProcess::titleFor(QStringLiteral("letter.txt")));
    closeAndExpectCleanExit(sarnel);
}

// A book takes a while to print: a dialog over the window tells the page
// being drawn, and Escape stops the printing without leaving a file.
TEST_F(Printing, EscapeStopsThePrintOfABookAndLeavesNoFile) {
    const QString words = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠨ ᠦᠰᠦᠭ ").repeated(12);
    const QString path = writeFile(QStringLiteral("book.txt"), (words + QLatin1Char('\n')).repeated(2000).toUtf8());
    SarnelProcess sarnel(m_session, {path});
    startAndFocus(sarnel, SarnelProcess::titleFor(QStringLiteral("book.txt")));
    const QString folder = m_session.document(QStringLiteral("prints"));
    ASSERT_TRUE(QDir().mkpath(folder));

    m_session.key(QStringLiteral("ctrl+p"));
    const quint32 dialog = sarnel.waitForOtherWindow();
    ASSERT_NE(dialog, 0u) << "no print dialog";
    const QString pdf = folder + QStringLiteral("/book.pdf");
    m_session.key(QStringLiteral("alt+f ctrl+a"));
    m_session.type(pdf);
    m_session.key(QStringLiteral("Return"));
    ASSERT_TRUE(sarnel.waitForWindowGone(dialog)) << "the print dialog stayed";
    ASSERT_TRUE(sarnel.waitForShade(true)) << "no progress dialog";
    m_session.screenshot(QStringLiteral("printing-book"));
    m_session.key(QStringLiteral("Escape"));
    ASSERT_TRUE(sarnel.waitForShade(false)) << "the progress dialog stayed";
    m_session.screenshot(QStringLiteral("print-cancelled"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    closeAndExpectCleanExit(sarnel);
}

}  // namespace

}  // namespace sarnel
