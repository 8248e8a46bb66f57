#include <QToolButton>

#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "commands_test_support.h"

namespace {

// Where a save or save-as can start.
enum class Place { fileMenu, toolbarMenu, shortcut, toolbarButton };

struct SaveCase {
    Place place;
    bool saveAs;
    QString expectedMessage;
};

class FailedSaveMessageTest : public CommandsFixture, public ::testing::WithParamInterface<SaveCase> {};

}  // namespace

// A save of a new document whose save dialog fails; the message depends on where it started.
TEST_P(FailedSaveMessageTest, ShowsTheMessageOfItsPlace) {
    const SaveCase c = GetParam();
    type("text");
    m_files->error = "disk full";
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
    ASSERT_TRUE(m_files->saveRequest.has_value());  // the save was tried
    EXPECT_TRUE(editor().document().isModified);
    EXPECT_EQ(message(), c.expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, FailedSaveMessageTest,
    ::testing::Values(SaveCase{Place::fileMenu, false, AppCommands::saveFailedMessage()},
                      SaveCase{Place::fileMenu, true, AppCommands::saveAsFailedMessage()},
                      SaveCase{Place::toolbarMenu, false, AppCommands::toolbarSaveFailedMessage()},
                      SaveCase{Place::toolbarMenu, true, AppCommands::saveAsFailedMessage()},
                      SaveCase{Place::shortcut, false, QString()}, SaveCase{Place::shortcut, true, QString()},
                      SaveCase{Place::toolbarButton, false, QString()}));

TEST_F(CommandsFixture, ACancelledSaveDialogAlsoShowsTheMessage) {
    type("text");
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_EQ(message(), AppCommands::saveFailedMessage());
    EXPECT_FALSE(editor().document().filePath.has_value());
}

// A failure is shown only while the bar it came from is still on screen.
TEST_F(CommandsFixture, NoMessageOnceTheBarHasGone) {
    type("text");
    m_files->whileShown = [this] { resizeTo(kNarrowWidth); };
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_FALSE(home().menuBar()->isVisible());
    EXPECT_EQ(message(), "");
}

TEST_F(CommandsFixture, TheMessageFloatsAtTheBottomAndGoesAway) {
    type("text");
    choose(home().menuBar()->fileMenu(), "save");
    QWidget* bar = home().snackbar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().bottom(), home().rect().bottom());
    EXPECT_EQ(bar->width(), home().width());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_EQ(message(), "");
}

TEST_F(CommandsFixture, WindowTitleNamesTheDocumentAndSarnel) {
    EXPECT_EQ(m_app->window()->windowTitle(), "未命名文档 — Sarnel");
    type("a");
    EXPECT_EQ(m_app->window()->windowTitle(), "未命名文档 * — Sarnel");
    const QString path = file("notes.txt", "n");
    m_dialogs->unsavedAnswer = false;
    ASSERT_TRUE(m_app->openPath(path));
    EXPECT_EQ(m_app->window()->windowTitle(), "notes.txt — Sarnel");
}

TEST_F(CommandsFixture, TheWindowKeepsItsSizeAndPlaceAcrossRuns) {
    settings().addRecentFile("/notes.txt");
    m_app->window()->setGeometry(120, 90, 777, 555);
    QApplication::processEvents();
    const QRect before = m_app->window()->geometry();
    ASSERT_TRUE(m_app->window()->close());
    m_app.reset();

    SarnelApp next(m_dir.filePath("settings.ini"));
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
    choose(home().toolbar()->menu(), "save");  // the save dialog is cancelled
    QWidget* bar = home().snackbar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_LT(zoom->geometry().bottom(), bar->geometry().top());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_EQ(zoom->geometry(), before);
}
