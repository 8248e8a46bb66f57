#include <QPushButton>
#include <QToolButton>

#include <QDir>

#include "app/views/message_bar.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "commands_test_support.h"
#include "common/failing_file_system.h"

namespace sarnel {

namespace {

// Where a save or save-as can start.
enum class Place { fileMenu, toolbarMenu, shortcut, toolbarButton };

struct SaveCase {
    const char* name;
    Place place;
    bool saveAs;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class FailedSaveMessageTest : public CommandsFixture, public ::testing::WithParamInterface<SaveCase> {
protected:
    void start(const SaveCase& c) {
        const QString id = c.saveAs ? "save_as" : "save";
        switch (c.place) {
        case Place::fileMenu: choose(home().menuBar()->fileMenu(), id); break;
        case Place::toolbarMenu:
            resizeTo(kNarrowWidth);
            choose(home().toolbar()->menu(), id);
            break;
        case Place::shortcut:
            editor().requestFocus();
            press(Qt::Key_S, c.saveAs ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            break;
        case Place::toolbarButton:
            resizeTo(kNarrowWidth);
            QTest::mouseClick(home().toolbar()->findChild<QToolButton*>("save"), Qt::LeftButton);
            break;
        }
    }

    MessageBar& bar() { return *home().messageBar(); }
};

}  // namespace

// A save that cannot write says what failed and why, in the person's words,
// from wherever it started; the message stays until dismissed and the text
// stays modified. Before, a failed Control+S opened the save dialog without a
// word, and a failing save-as closed silently.
TEST_P(FailedSaveMessageTest, SaysWhyWhereverItStarted) {
    const SaveCase c = GetParam();
    const QString path = file("notes.txt", "old");
    ASSERT_TRUE(editor().openFilePath(path));
    type("new text");
    // A folder takes the file's name, so it cannot be written in place; the
    // file chosen in the save dialog cannot be written, the disk being full.
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
    m_files->chosenPath = m_dir.filePath("elsewhere.txt");
    FailingFileSystem files;
    files.failing = "write";
    files.failAt = 1;
    files.error = ENOSPC;
    {
        ScopedFileSystem scope(files);
        start(c);
    }

    EXPECT_EQ(m_files->saveRequest.has_value(), c.saveAs);  // a save in place asks nothing
    EXPECT_TRUE(editor().document().isModified);
    EXPECT_EQ(editor().text(), "new text");
    const QString shown = bar().message();
    EXPECT_TRUE(shown.contains(c.saveAs ? "磁盘空间不足" : "这个名称已被一个文件夹占用")) << shown.toStdString();
    // The file chosen in the save dialog is named too.
    EXPECT_TRUE(shown.contains(c.saveAs ? m_dir.filePath("elsewhere.txt") : path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("尚未保存")) << shown.toStdString();
    EXPECT_EQ(message(), "");  // not a floating message that goes away by itself

    // Editing on leaves it; only the close button takes it away.
    editor().requestFocus();
    typeText(QApplication::focusWidget(), "!");
    EXPECT_EQ(bar().message(), shown);
    QTest::mouseClick(bar().closeButton(), Qt::LeftButton);
    EXPECT_EQ(bar().message(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, FailedSaveMessageTest,
                         ::testing::Values(SaveCase{"FileMenuSave", Place::fileMenu, false},
                                           SaveCase{"FileMenuSaveAs", Place::fileMenu, true},
                                           SaveCase{"ToolbarMenuSave", Place::toolbarMenu, false},
                                           SaveCase{"ToolbarMenuSaveAs", Place::toolbarMenu, true},
                                           SaveCase{"ControlS", Place::shortcut, false},
                                           SaveCase{"ControlShiftS", Place::shortcut, true},
                                           SaveCase{"ToolbarButton", Place::toolbarButton, false}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// The message offers to save elsewhere; that save goes through the dialog.
TEST_F(CommandsFixture, AFailedSaveOffersToSaveElsewhere) {
    const QString path = file("notes.txt", "old");
    ASSERT_TRUE(editor().openFilePath(path));
    type("new text");
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
    choose(home().menuBar()->fileMenu(), "save");
    QPushButton* saveAs = home().messageBar()->button("另存为");
    ASSERT_NE(saveAs, nullptr);
    const QString elsewhere = m_dir.filePath("elsewhere.txt");
    m_files->chosenPath = elsewhere;
    QTest::mouseClick(saveAs, Qt::LeftButton);
    EXPECT_EQ(WorkFolder::read(elsewhere), "new text");
    EXPECT_EQ(editor().document().filePath, elsewhere);
    EXPECT_FALSE(editor().document().isModified);
    EXPECT_EQ(home().messageBar()->message(), "");
}

// A cancelled save dialog is the person's choice, not a failure.
TEST_F(CommandsFixture, ACancelledSaveDialogSaysNothing) {
    type("text");
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(home().messageBar()->message(), "");
    EXPECT_FALSE(editor().document().filePath.has_value());
    EXPECT_TRUE(editor().document().isModified);
}

TEST_F(CommandsFixture, TheMessageFloatsAtTheBottomAndGoesAway) {
    type("text");
    failAnExport();
    QWidget* bar = home().snackbar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().bottom(), home().rect().bottom());
    EXPECT_EQ(bar->width(), home().width());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_EQ(message(), "");
}

// Sharing says who took the file, and when nothing did, where the copy is.
TEST_F(CommandsFixture, SharingSaysWhoTookTheFile) {
    choose(home().menuBar()->fileMenu(), "share");
    EXPECT_EQ(message(), AppCommands::shareEmptyMessage());
    EXPECT_FALSE(m_share->sharedPath);

    ASSERT_TRUE(m_app->openPath(file("notes.txt", "abc")));
    const QString copy = QDir::tempPath() + "/notes.txt";
    const std::pair<ShareOutcome, QString> cases[] = {
        {ShareOutcome::mailed, AppCommands::sharedByMailMessage("notes.txt")},
        {ShareOutcome::folderShown, AppCommands::sharedInFolderMessage(copy)},
        {ShareOutcome::nothingTookIt, AppCommands::shareFailedMessage(copy)},
    };
    for (const auto& [outcome, shown] : cases) {
        m_share->answer = outcome;
        choose(home().menuBar()->fileMenu(), "share");
        EXPECT_EQ(message(), shown);
        EXPECT_EQ(m_share->sharedPath, copy);
    }
    EXPECT_EQ(editor().text(), "abc");
}

TEST_F(CommandsFixture, WindowTitleNamesTheDocumentAndSarnel) {
    EXPECT_EQ(m_app->window()->windowTitle(), "未命名文档 — Sarnel");
    type("a");
    EXPECT_EQ(m_app->window()->windowTitle(), "未命名文档 * — Sarnel");
    const QString path = file("notes.txt", "n");
    // The document is modified, so opening another asks about unsaved changes. False lets the
    // opening go on; the unset default would mean cancel.
    m_dialogs->unsavedAnswer = false;
    ASSERT_TRUE(m_app->openPath(path));
    EXPECT_EQ(m_app->window()->windowTitle(), "notes.txt — Sarnel");
}

TEST_F(CommandsFixture, TheWindowKeepsItsSizeAndPlaceAcrossRuns) {
    // A setting from another part of the same file, used at the end to show that storing the
    // geometry did not overwrite it.
    settings().addRecentFile("/notes.txt");
    m_app->window()->setGeometry(120, 90, 777, 555);
    QApplication::processEvents();
    // Read back after the events have run, since the window system may adjust the requested
    // geometry. The next run is compared with what the window really had.
    const QRect before = m_app->window()->geometry();
    ASSERT_TRUE(m_app->window()->close());
    // The first application is destroyed before the second one opens the same settings file.
    m_app.reset();

    SarnelApp next(m_dir.filePath("settings.ini"));
    // Checked before the settings are loaded, so the geometry has to be in place once the
    // constructor returns. The recent files come only after the event loop has run.
    EXPECT_EQ(next.window()->geometry().size(), before.size());
    EXPECT_EQ(next.window()->geometry().topLeft(), before.topLeft());
    // The settings kept in the same file are untouched.
    ASSERT_TRUE(settingsLoaded(next));
    EXPECT_EQ(next.settings().recentFiles(), QStringList{"/notes.txt"});
}

TEST_F(CommandsFixture, TheZoomButtonsMakeRoomForAMessage) {
    resizeTo(kNarrowWidth);
    QWidget* zoom = home().zoomButtons();
    type("text");
    const QRect before = zoom->geometry();
    failAnExport();
    QWidget* bar = home().snackbar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_LT(zoom->geometry().bottom(), bar->geometry().top());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_EQ(zoom->geometry(), before);
}

}  // namespace sarnel
