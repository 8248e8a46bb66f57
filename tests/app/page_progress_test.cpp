#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <future>
#include <thread>

#include "app/views/dialogs/modal_overlay.h"
#include "app/views/dialogs/page_progress_dialog.h"
#include "commands_test_support.h"

namespace sarnel {

namespace {

using namespace std::chrono_literals;

// Long enough for the work below to wait for the test, never reached when it passes.
constexpr auto kPatience = 20s;

// The progress dialog over a window, with work told by the test.
class PageProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(800, 600);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    ModalOverlay* dialog() { return m_window.findChild<ModalOverlay*>("PageProgressDialog"); }
    QString state() {
        const QLabel* label = dialog() ? dialog()->findChild<QLabel*>("state") : nullptr;
        return label ? label->text() : QString();
    }

    // Runs `whileRunning` on this thread every few milliseconds while the
    // dialog runs `work`, until it returns true.
    void run(const std::function<void(PageProgress&)>& work, std::function<bool()> whileRunning) {
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (whileRunning && whileRunning()) whileRunning = nullptr;
        });
        poll.start();
        PageProgressDialog::run(&m_window, QStringLiteral("导出图片"), QStringLiteral("正在导出第 %1 页，共 %2 页"), work);
    }

    // Draws up to 1000 pages slowly until it is stopped; the pages it drew.
    static std::function<void(PageProgress&)> slowPages(std::atomic<int>& drawn) {
        return [&drawn](PageProgress& progress) {
            for (int page = 0; page < 1000 && progress.goOn(page, 1000); ++page) {
                drawn = page + 1;
                std::this_thread::sleep_for(10ms);
            }
        };
    }

    QWidget m_window;
};

}  // namespace

TEST_F(PageProgressDialogTest, TellsThePageBeingDrawnUpToTheLastAndClosesWhenDone) {
    std::promise<void> lastShown;
    bool waited = false;
    const auto work = [&](PageProgress& progress) {
        for (int page = 0; page < 5; ++page) ASSERT_TRUE(progress.goOn(page, 5));
        // The last page is drawn once the dialog said so.
        waited = lastShown.get_future().wait_for(kPatience) == std::future_status::ready;
    };
    QProgressBar* bar = nullptr;
    run(work, [&] {
        if (!dialog() || state() != "正在导出第 5 页，共 5 页") return false;
        bar = dialog()->findChild<QProgressBar*>();
        EXPECT_EQ(bar->maximum(), 5);
        EXPECT_EQ(bar->value(), 4);
        lastShown.set_value();
        return true;
    });
    EXPECT_TRUE(waited) << "the dialog never told the last page";
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(PageProgressDialogTest, CancelAndEscapeStopTheWorkAndTheDialogWaitsForIt) {
    struct Case {
        const char* how;
        std::function<void(QPushButton* cancel)> cancel;
    };
    const Case cases[] = {
        {"the button", [](QPushButton* cancel) { QTest::mouseClick(cancel, Qt::LeftButton); }},
        {"Escape", [](QPushButton*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::atomic<int> drawn{0};
        int drawnAtCancel = 0;
        run(slowPages(drawn), [&] {
            if (!dialog() || !state().startsWith("正在导出第")) return false;
            auto* cancel = dialog()->findChild<QPushButton*>("cancel");
            EXPECT_EQ(cancel->text(), "取消");
            EXPECT_EQ(QApplication::focusWidget(), cancel);
            drawnAtCancel = drawn;
            c.cancel(cancel);
            EXPECT_EQ(state(), "正在取消…");
            EXPECT_FALSE(cancel->isEnabled());
            return true;
        });
        // The work stopped at the next page, and the dialog went with it.
        EXPECT_GT(drawnAtCancel, 0);
        EXPECT_LE(drawn, drawnAtCancel + 1);
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(PageProgressDialogTest, WhatTheWorkThrowsComesBack) {
    EXPECT_THROW(run([](PageProgress&) { throw std::runtime_error("no paper"); }, nullptr), std::runtime_error);
}

namespace {

// Exporting and printing through the commands, the pages drawn on a thread
// of their own while the progress is told.
class PageProgressCommandsTest : public CommandsFixture {
protected:
    void SetUp() override {
        CommandsFixture::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
        type(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠨ ᠦᠰᠦᠭ\n").repeated(200));
    }

    QString out(const QString& name) const { return m_dir.filePath("out/" + name); }
    // The names and bytes of the files in "out".
    std::map<QString, QByteArray> outFiles() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(m_dir.filePath("out")).entryList(QDir::Files | QDir::Hidden)) {
            files[name] = WorkFolder::read(out(name));
        }
        return files;
    }

    // Every page from the first to the last of `count`, as the work told them.
    static std::vector<int> allPages(int count) {
        std::vector<int> pages(std::max(count, 0));
        for (int page = 0; page < count; ++page) pages[page] = page;
        return pages;
    }
};

}  // namespace

TEST_F(PageProgressCommandsTest, AnExportTellsEveryPageAndACancelledOneLeavesTheFilesAsTheyWere) {
    m_files->chosenPath = out("book.svg");
    choose(home().menuBar()->fileMenu(), "export_image");
    EXPECT_EQ(m_dialogs->progressTitle, "导出图片");
    EXPECT_EQ(m_dialogs->progressLabel.arg(2).arg(3), "正在导出第 2 页，共 3 页");
    const int count = m_dialogs->pageCount;
    ASSERT_GE(count, 3);
    EXPECT_EQ(m_dialogs->pagesDrawn, allPages(count));
    EXPECT_EQ(int(outFiles().size()), count);
    EXPECT_TRUE(QFile::exists(out(QStringLiteral("book-%1.svg").arg(count))));
    EXPECT_EQ(message(), "已导出图片：book.svg");

    // Cancelled at the first page, before the last, or as the pages of a PDF are drawn.
    ASSERT_TRUE(m_dir.write("out/book.pdf", "an earlier export").size());
    for (const QString& name : {QStringLiteral("book.svg"), QStringLiteral("book.pdf")}) {
        for (const int page : {0, count - 1}) {
            SCOPED_TRACE(name.toStdString() + " cancelled before page " + std::to_string(page));
            type(QStringLiteral(u"ᠪᠢᠴᠢᠭ\n").repeated(300));
            const std::map<QString, QByteArray> before = outFiles();
            m_dialogs->cancelBeforePage = page;
            m_files->chosenPath = out(name);
            choose(home().menuBar()->fileMenu(), "export_image");
            EXPECT_EQ(int(m_dialogs->pagesDrawn.size()), page);
            EXPECT_EQ(outFiles(), before);
            EXPECT_EQ(message(), "已取消导出图片，没有写入任何文件");
        }
    }
}

TEST_F(PageProgressCommandsTest, APrintToAFileTellsEveryPageAndACancelledOneLeavesTheFileAsItWas) {
    m_printing->pdfPath = out("printed.pdf");
    press(Qt::Key_P);
    EXPECT_EQ(m_dialogs->progressTitle, "打印");
    EXPECT_EQ(m_dialogs->progressLabel.arg(2).arg(3), "正在打印第 2 页，共 3 页");
    const int count = m_dialogs->pageCount;
    ASSERT_GE(count, 2);
    EXPECT_EQ(m_dialogs->pagesDrawn, allPages(count));
    const QByteArray printed = WorkFolder::read(out("printed.pdf"));
    EXPECT_TRUE(printed.startsWith("%PDF-"));
    EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(message(), "已打印：printed.pdf");

    type(QStringLiteral(u"ᠪᠢᠴᠢᠭ\n").repeated(300));
    m_dialogs->cancelBeforePage = 1;
    press(Qt::Key_P);
    EXPECT_EQ(m_dialogs->pagesDrawn, std::vector<int>{0});
    EXPECT_EQ(outFiles(), (std::map<QString, QByteArray>{{"printed.pdf", printed}}));
    EXPECT_EQ(message(), "已取消打印，没有写入任何文件");
}

}  // namespace sarnel
