/*
 * Follows the export of pages from the menu choice to the files on disk. The answers to the paper
 * and save dialogs are set on m_dialogs and m_files before the command is chosen, and both record
 * what they were asked. The ending of the chosen name goes with the format written, and the
 * outcome is read from the message shown. Cancelling either dialog ends the export with no new
 * message.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "commands_test_support.h"
#include "common/page_checks.h"

namespace sarnel {

namespace {

class ExportPagesTest : public CommandsFixture {
protected:
    // A document long enough for several portrait pages.
    void typeBook() {
        // One round is 6 + 1 + 5 + 1 = 13 units, so the text has 5200. The PNG test needs it to
        // fill at least two A4 pages.
        QString text;
        for (int i = 0; i < 400; ++i) text += QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ");
        type(text);
    }
};

}  // namespace

TEST_F(ExportPagesTest, FileMenuAsksForThePaperAndWritesAPdfUnderTheChosenName) {
    type(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ"));
    const QString pdf = m_dir.filePath("book.pdf");
    m_files->chosenPath = pdf;
    PageSetup a5;
    a5.paper = QPageSize(QPageSize::A5);
    m_dialogs->pageSetupAnswer = a5;
    choose(home().menuBar()->fileMenu(), "export_image");

    // A4 with margins of 20 mm and PNG pages of 300 dpi, the first time.
    EXPECT_EQ(m_dialogs->proposedPageSetup, PageSetup());
    ASSERT_TRUE(m_files->saveRequest.has_value());
    EXPECT_EQ(m_files->saveRequest->title, "导出图片");
    EXPECT_EQ(m_files->pickedExtensions, (QStringList{"pdf", "png", "svg"}));
    EXPECT_EQ(WorkFolder::read(pdf).left(5), "%PDF-");
    const std::vector<QSizeF> pages = page_checks::pdfPageSizes(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // A5 is 148 by 210 mm, about 419.5 by 595.3 points. The tolerance of 1 allows for sizes
    // rounded to whole points.
    EXPECT_NEAR(pages[0].width(), 148 * page_checks::kPointsPerMillimetre, 1);
    EXPECT_NEAR(pages[0].height(), 210 * page_checks::kPointsPerMillimetre, 1);
    EXPECT_EQ(message(), "已导出图片：book.pdf");
    // Exporting is not saving: the document stays as it was.
    EXPECT_TRUE(editor().document().isModified);
    EXPECT_FALSE(editor().document().filePath.has_value());
}

TEST_F(ExportPagesTest, TheNextExportProposesTheLastPaperAndCancellingItWritesNothing) {
    type(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ"));
    PageSetup letter;
    letter.paper = QPageSize(QPageSize::Letter);
    letter.marginMm = 25;
    letter.dpi = 150;
    m_dialogs->pageSetupAnswer = letter;
    m_files->chosenPath = m_dir.filePath("first.pdf");
    choose(home().menuBar()->fileMenu(), "export_image");

    // An empty answer cancels the paper dialog. The old save request is cleared as well, or the
    // one from the first export would still be there and look like a new one.
    m_dialogs->pageSetupAnswer.reset();
    m_files->saveRequest.reset();
    choose(home().menuBar()->fileMenu(), "export_image");
    EXPECT_EQ(m_dialogs->proposedPageSetup, letter);
    EXPECT_FALSE(m_files->saveRequest.has_value());
    // Still the message of the first export: the cancelled one has not replaced it.
    EXPECT_EQ(message(), "已导出图片：first.pdf");
}

TEST_F(ExportPagesTest, TheDialogProposesTheDocumentsNameAsPdf) {
    const QString opened = file("notes.txt", "text");
    m_files->picked = PickedFile{opened, "text"};
    choose(home().menuBar()->fileMenu(), "open");
    choose(home().menuBar()->fileMenu(), "export_image");
    ASSERT_TRUE(m_files->saveRequest.has_value());
    // The ending of the open file is exchanged, not added to: notes.txt gives notes.pdf.
    EXPECT_EQ(m_files->saveRequest->fileName, "notes.pdf");
}

TEST_F(ExportPagesTest, ToolbarMenuWritesNumberedA4PngPagesOf300Dpi) {
    resizeTo(kNarrowWidth);
    typeBook();
    m_files->chosenPath = m_dir.filePath("book.png");
    choose(home().toolbar()->menu(), "export_image");

    const QImage first(m_dir.filePath("book-1.png"));
    const QImage second(m_dir.filePath("book-2.png"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // A4 is 210 by 297 mm: 210 / 25.4 * 300 is 2480.3 and 297 / 25.4 * 300 is 3507.9, rounded to
    // whole pixels.
    EXPECT_EQ(first.size(), QSize(2480, 3508));
    EXPECT_EQ(first.size(), second.size());
    // The chosen name only serves as the pattern for book-1.png, book-2.png and so on; no file
    // bears it, though the message does.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("book.png")));
    EXPECT_EQ(message(), "已导出图片：book.png");
}

TEST_F(ExportPagesTest, ACancelledDialogWritesNothingAndSaysNothing) {
    type("text");
    // No path stands for a save dialog that was cancelled.
    m_files->chosenPath.reset();
    choose(home().menuBar()->fileMenu(), "export_image");
    EXPECT_EQ(message(), "");
}

TEST_F(ExportPagesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    type("new text");
    // A folder stands where the picture should go: it cannot be replaced.
    const QString blocked = m_dir.filePath("blocked.svg");
    ASSERT_TRUE(QDir().mkpath(blocked));
    m_files->chosenPath = blocked;
    choose(home().menuBar()->fileMenu(), "export_image");
    // Only the beginning is compared, since the reason that follows depends on the failure.
    EXPECT_TRUE(message().startsWith("导出图片失败：")) << message().toStdString();
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

}  // namespace sarnel
