#include <QImage>

#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "commands_test_support.h"
#include "common/page_checks.h"

namespace sarnel {

using namespace page_checks;

namespace {

class PrintTest : public CommandsFixture {
protected:
    // A document of several pages.
    void typeBook() {
        type(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠨ ᠦᠰᠦᠭ\n").repeated(120));
    }
};

}  // namespace

// Drawn at 72 dpi, a pixel of the page is a point.
TEST_F(PrintTest, ControlPPrintsThePagesOnThePrintersPaperWithinItsMargins) {
    typeBook();
    m_printing->pdfPath = m_dir.filePath("printed.pdf");
    m_printing->paper = QPageSize(QPageSize::A5);
    m_printing->marginsMm = QMarginsF(10, 15, 10, 15);
    press(Qt::Key_P);

    ASSERT_EQ(m_printing->asked, 1);
    // The first print proposes margins of 20 mm.
    EXPECT_EQ(m_printing->shownLayout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    EXPECT_EQ(m_printing->docName, "未命名文档");
    const std::vector<QSizeF> pages = pdfPageSizes(*m_printing->pdfPath);
    ASSERT_GE(pages.size(), 2u);
    for (const QSizeF& page : pages) {
        EXPECT_NEAR(page.width(), 148 * kPointsPerMillimetre, 1);
        EXPECT_NEAR(page.height(), 210 * kPointsPerMillimetre, 1);
    }
    const QRect ink = inkBox(pdfPageImage(*m_printing->pdfPath, 1, 72));
    EXPECT_GE(ink.left(), 10 * kPointsPerMillimetre - 1);
    EXPECT_LE(ink.left(), 10 * kPointsPerMillimetre + 25);
    EXPECT_GE(ink.top(), 15 * kPointsPerMillimetre - 1);
    EXPECT_LE(ink.right(), (148 - 10) * kPointsPerMillimetre + 1);
    EXPECT_LE(ink.bottom(), (210 - 15) * kPointsPerMillimetre + 1);
    EXPECT_EQ(message(), "已打印：printed.pdf");
    // Printing is not saving: the document stays as it was.
    EXPECT_TRUE(editor().document().isModified);

    // The printer keeps what was chosen for the next print.
    press(Qt::Key_P);
    EXPECT_EQ(m_printing->shownLayout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(m_printing->shownLayout.margins(QPageLayout::Millimeter), QMarginsF(10, 15, 10, 15));
}

TEST_F(PrintTest, TheFileMenuPrintsAndPreviewsAndTheCompactToolbarMenuPrints) {
    const QString opened = file("notes.txt", QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ").toUtf8());
    ASSERT_TRUE(m_app->commands().openPath(opened));
    m_printing->pdfPath = m_dir.filePath("menu.pdf");
    choose(home().menuBar()->fileMenu(), "print");
    EXPECT_EQ(m_printing->asked, 1);
    EXPECT_EQ(m_printing->docName, "notes.txt");
    EXPECT_EQ(pdfPageSizes(*m_printing->pdfPath).size(), 1u);

    // The preview draws the same pages on the printer it is given.
    m_printing->pdfPath = m_dir.filePath("preview.pdf");
    choose(home().menuBar()->fileMenu(), "print_preview");
    EXPECT_EQ(m_printing->previews, 1);
    EXPECT_FALSE(inkBox(pdfPageImage(*m_printing->pdfPath, 1, 36)).isEmpty());

    resizeTo(kNarrowWidth);
    m_printing->pdfPath.reset();
    choose(home().toolbar()->menu(), "print");
    EXPECT_EQ(m_printing->asked, 2);
}

TEST_F(PrintTest, ACancelledDialogPrintsNothingAndAFailedPrintSaysWhy) {
    type(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ"));
    press(Qt::Key_P);
    EXPECT_EQ(m_printing->asked, 1);
    EXPECT_EQ(message(), "");

    m_printing->pdfPath = m_dir.filePath("cramped.pdf");
    m_printing->paper = QPageSize(QPageSize::A5);
    m_printing->marginsMm = QMarginsF(69, 20, 69, 20);
    press(Qt::Key_P);
    EXPECT_EQ(message(), "打印失败：页边距太宽，纸上没有写字的地方");

    m_printing->pdfPath = m_dir.filePath("no/such/folder/out.pdf");
    m_printing->marginsMm = QMarginsF(20, 20, 20, 20);
    press(Qt::Key_P);
    // A PDF file that cannot be written says so in the system's words.
    EXPECT_TRUE(message().startsWith("打印失败：")) << message().toStdString();
    EXPECT_NE(message(), "打印失败：");
    EXPECT_FALSE(QFileInfo::exists(*m_printing->pdfPath));
}

}  // namespace sarnel
