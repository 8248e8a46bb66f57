/*
 * Checks what the open, save and export dialogs show as they appear: the starting folder, the name
 * filters and the selected filter. A dialog holds up the call that opens it, so shownBy() queues a
 * timer callback first, and the dialog's own event loop runs it. That callback copies what the
 * dialog shows and cancels it; the call then returns and the test compares the copy.
 */
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/services/file_service.h"
#include "app/services/qt_file_dialog_service.h"
#include "file_test_support.h"

namespace sarnel {

namespace {

// What a file dialog showed when it opened.
struct ShownDialog {
    QString folder;
    QStringList filters;
    QString selectedFilter;
};

// Runs `showDialog`, reads the file dialog it opens, and cancels it.
std::optional<ShownDialog> shownBy(const std::function<void()>& showDialog) {
    std::optional<ShownDialog> shown;
    std::function<void()> look;
    // Captured by reference so that the callback can queue itself again, every 10 ms, until a
    // visible file dialog turns up.
    look = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            // Copied before the dialog is rejected, as the test reads the values after the call
            // that opened it has returned.
            shown = ShownDialog{dialog->directory().absolutePath(), dialog->nameFilters(), dialog->selectedNameFilter()};
            dialog->reject();
            return;
        }
        QTimer::singleShot(10, look);
    };
    // Queued before showDialog(), which does not return until the dialog is closed.
    QTimer::singleShot(0, look);
    showDialog();
    return shown;
}

class QtFileDialogServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("books"));
        // Qt's own dialog, which the test can look into, not the desktop's.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    // The attribute belongs to the whole application and would otherwise carry over into later
    // tests.
    void TearDown() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    QString books() const { return m_dir.filePath("books"); }

    WorkFolder m_dir;
    QtFileDialogService m_dialogs;
};

}  // namespace

TEST_F(QtFileDialogServiceTest, EveryDialogStartsInTheFolderItIsGiven) {
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"open", [&] { EXPECT_FALSE(m_dialogs.pickFile(books(), FileService::openFilters())); }},
        {"save", [&] { EXPECT_FALSE(m_dialogs.saveFile("save", books(), "a.txt", "abc")); }},
        {"export", [&] { EXPECT_FALSE(m_dialogs.choosePath("export", books(), "a.pdf", {"pdf", "png"})); }},
    };
    for (const auto& [name, show] : dialogs) {
        const std::optional<ShownDialog> shown = shownBy(show);
        ASSERT_TRUE(shown) << name;
        EXPECT_EQ(shown->folder, books()) << name;
    }
    // The cancelled save was given the text "abc" and must not have written it.
    EXPECT_FALSE(QFile::exists(QDir(books()).filePath("a.txt")));
}

TEST_F(QtFileDialogServiceTest, OpenDialogOffersTextFilesFirstThenAllFiles) {
    const std::optional<ShownDialog> shown = shownBy([&] { m_dialogs.pickFile(books(), FileService::openFilters()); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->filters, (QStringList{"文本文件 (*.txt)", "所有文件 (*)"}));
    EXPECT_EQ(shown->selectedFilter, "文本文件 (*.txt)");
}

TEST_F(QtFileDialogServiceTest, AFolderThatIsGoneOrNoneStartsInTheHomeOrDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // SetUp() makes only "books", so "gone" does not exist; the null string stands for no folder.
    for (const QString& folder : {m_dir.filePath("gone"), QString()}) {
        const std::optional<ShownDialog> shown = shownBy([&] { m_dialogs.pickFile(folder, FileService::openFilters()); });
        ASSERT_TRUE(shown) << folder.toStdString();
        // Canonical paths, so that a symbolic link on the way to the folder makes no difference.
        EXPECT_EQ(QFileInfo(shown->folder).canonicalFilePath(), QFileInfo(fallback).canonicalFilePath())
            << folder.toStdString();
    }
}

}  // namespace sarnel
