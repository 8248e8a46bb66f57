#include <QDropEvent>
#include <QScopeGuard>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>
#include <QUrl>
#include <QWidget>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app_test_support.h"
#include "commands_test_support.h"
#include "file_test_support.h"

namespace sarnel {

namespace {

class SarnelAppFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::unique_ptr<SarnelApp> loadedApp() {
        auto app = std::make_unique<SarnelApp>(settingsFile());
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(settingsLoaded(*app));
        return app;
    }

    QString settingsFile() const { return m_dir.filePath("settings.ini"); }

    // Drops the file at `path` on the window; true when the drop was taken.
    static bool drop(SarnelApp& app, const QString& path) {
        // The events keep only a pointer to this object, so it has to live until both have been
        // delivered.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.window(), &enter);
        // A desktop sends no drop to a window that refused the drag, so the helper stops here as
        // well.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.window(), &drop);
        return drop.isAccepted();
    }

    WorkFolder m_dir;
};

void type(EditorProvider& editor, const QString& text) {
    // The text goes in through the controller with the caret at its end and counts as an unsaved
    // change, which the last test relies on.
    editor.controller()->setValue(TextEditingValue(text, TextSelection::collapsed(int(text.size()))));
}

}  // namespace

TEST_F(SarnelAppFilesTest, OpenPathOpensAndAddsTheRecentFile) {
    auto app = loadedApp();
    const QString path = m_dir.write("notes.txt", "abc");
    ASSERT_TRUE(app->openPath(path));
    EXPECT_EQ(app->editor().text(), "abc");
    EXPECT_EQ(app->editor().document().filePath, path);
    EXPECT_EQ(app->settings().recentFiles().value(0), path);

    // A file that cannot be opened must neither clear the text nor enter the recent files.
    EXPECT_FALSE(app->openPath(m_dir.filePath("vanished.txt")));
    EXPECT_EQ(app->editor().text(), "abc");
    EXPECT_EQ(app->settings().recentFiles(), QStringList{path});
}

// A file named on the command line is opened before the stored settings have
// loaded; the stored recent files are kept and the file comes first.
TEST_F(SarnelAppFilesTest, OpeningBeforeTheSettingsLoadKeepsTheStoredRecentFiles) {
    // The temporary QSettings writes its values when it is destroyed at the end of this statement,
    // before the application reads the file.
    QSettings(settingsFile(), QSettings::IniFormat).setValue("recent_files", QStringList{"/a.txt", "/b.txt"});
    const QString path = m_dir.write("notes.txt", "abc");
    SarnelApp app(settingsFile());
    // The spy is connected before events are processed, so the signal cannot be missed. openPath
    // then runs before wait() lets the load finish.
    QSignalSpy loaded(&app.settings(), &SettingsProvider::loaded);
    ASSERT_TRUE(app.openPath(path));
    ASSERT_TRUE(loaded.wait(2000));
    EXPECT_EQ(app.settings().recentFiles(), (QStringList{path, "/a.txt", "/b.txt"}));
}

TEST_F(SarnelAppFilesTest, ADroppedFileIsOpenedAsARecentFile) {
    auto app = loadedApp();
    // FF FE is the byte order mark of little-endian UTF-16 and 41 00 is the letter A. The length
    // is given because the data contains a zero byte, where a plain C string would end.
    const QString path = m_dir.write("dropped.txt", QByteArray("\xFF\xFE\x41\x00", 4));
    ASSERT_TRUE(drop(*app, path));
    QCoreApplication::processEvents();  // opened once the drop has finished
    EXPECT_EQ(app->editor().text(), "A");
    EXPECT_EQ(app->editor().document().encoding, "UTF-16 LE");
    EXPECT_EQ(app->settings().recentFiles().value(0), path);
}

TEST_F(SarnelAppFilesTest, ADropNeverDiscardsUnsavedTextUnasked) {
    auto app = loadedApp();
    auto dialogs = std::make_unique<FakeDialogService>();
    // The application takes ownership of the service; this pointer stays usable for as long as the
    // application keeps it.
    FakeDialogService* answers = dialogs.get();
    app->commands().setDialogService(std::move(dialogs));
    const QString path = m_dir.write("dropped.txt", "dropped");
    type(app->editor(), "unsaved");
    ASSERT_TRUE(drop(*app, path));  // cancelled: nothing changes
    QCoreApplication::processEvents();
    EXPECT_EQ(answers->unsavedAsked, 1);
    EXPECT_EQ(app->editor().text(), "unsaved");
    // A cancelled drop is not recorded as a recent file either.
    EXPECT_TRUE(app->settings().recentFiles().isEmpty());

    answers->unsavedAnswer = false;  // discard
    ASSERT_TRUE(drop(*app, path));
    QCoreApplication::processEvents();
    EXPECT_EQ(app->editor().text(), "dropped");
}

// A FIFO as the settings file would hold the start until some program wrote
// to it, and closing the window until some program read it. A writer stands
// by here, so that a read ends instead of hanging the test: no part of the
// start, the window's size and place included, may open it, nor may closing
// the window write to it.
TEST_F(SarnelAppFilesTest, ASettingsFifoIsNeverOpenedAtStartOrClose) {
    const QByteArray fifo = QFile::encodeName(settingsFile());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> opened = false;
    std::thread writer([&] {
        const int fd = ::open(fifo.constData(), O_WRONLY | O_CLOEXEC);  // waits for a reader
        opened = true;
        if (fd >= 0) ::close(fd);
    });
    // Lets the writer go, whichever way the test ends.
    const auto release = qScopeGuard([&] {
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        if (reader >= 0) ::close(reader);
    });
    SarnelApp app(settingsFile());
    ASSERT_TRUE(settingsLoaded(app));
    app.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(opened);
    app.window()->close();
    struct stat info {};
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A document opens at its beginning, or where the caret was when the file was
// last left, also after the next start; a file that became shorter starts at
// its beginning again.
TEST_F(SarnelAppFilesTest, DocumentsOpenWhereTheyWereLeft) {
    const QString first = m_dir.write("first.txt", "0123456789");
    const QString second = m_dir.write("second.txt", "abc");
    {
        auto app = loadedApp();
        ASSERT_TRUE(app->openPath(first));
        EXPECT_EQ(app->editor().controller()->selection(), TextSelection::collapsed(0));
        app->editor().controller()->setSelection(TextSelection::collapsed(7));
        ASSERT_TRUE(app->openPath(second));
        EXPECT_EQ(app->editor().controller()->selection(), TextSelection::collapsed(0));
        ASSERT_TRUE(app->openPath(first));
        EXPECT_EQ(app->editor().controller()->selection(), TextSelection::collapsed(7));
        app->editor().controller()->setSelection(TextSelection::collapsed(8));
        app->show();
        app->window()->close();  // leaving the window remembers the place too
    }
    {
        // Named on the command line, the file opens before the settings are read.
        SarnelApp early(settingsFile());
        early.openCommandLineFiles({first}, [](const QString&) {});
        ASSERT_TRUE(settingsLoaded(early));
        EXPECT_EQ(early.editor().controller()->selection(), TextSelection::collapsed(8));
    }
    auto again = loadedApp();
    ASSERT_TRUE(again->openPath(first));
    EXPECT_EQ(again->editor().controller()->selection(), TextSelection::collapsed(8));
    m_dir.write("first.txt", "01");
    ASSERT_TRUE(again->openPath(second));
    ASSERT_TRUE(again->openPath(first));
    EXPECT_EQ(again->editor().controller()->selection(), TextSelection::collapsed(0));
}

// The file dialogs go back to the last folder used at the next start, unless
// a file opened before the settings loaded has led them elsewhere.
TEST_F(SarnelAppFilesTest, TheLastFolderUsedComesBackAtTheNextStart) {
    QDir work(m_dir.path());
    ASSERT_TRUE(work.mkdir("books, old"));
    ASSERT_TRUE(work.mkdir("letters"));
    const QString book = m_dir.write("books, old/book.txt", "abc");
    {
        auto app = loadedApp();
        ASSERT_TRUE(app->openPath(book));
    }
    {
        auto app = loadedApp();
        EXPECT_EQ(app->editor().dialogFolder(), m_dir.filePath("books, old"));
        EXPECT_EQ(app->settings().lastFolder(), m_dir.filePath("books, old"));
    }
    SarnelApp early(settingsFile());
    ASSERT_TRUE(early.openPath(m_dir.write("letters/letter.txt", "x")));
    ASSERT_TRUE(settingsLoaded(early));
    early.editor().newDocument();
    EXPECT_EQ(early.editor().dialogFolder(), m_dir.filePath("letters"));
}

// The first file named on the command line opens here, one that does not
// exist as a new document saved there; the others go to windows of their own.
TEST_F(SarnelAppFilesTest, CommandLineFiles) {
    auto app = loadedApp();
    const QString missing = m_dir.filePath("new.txt");
    const QString other = m_dir.write("other.txt", "x");
    QStringList started;
    app->openCommandLineFiles({missing, other}, [&](const QString& path) { started << path; });
    EXPECT_EQ(started, QStringList{other});
    EXPECT_EQ(app->editor().document().filePath, missing);
    EXPECT_EQ(app->editor().displayTitle(), "new.txt");
    EXPECT_EQ(app->editor().text(), "");
    type(app->editor(), "typed");
    ASSERT_TRUE(app->editor().save());
    EXPECT_EQ(WorkFolder::read(missing), "typed");
}

// At the start, what saves killed in an earlier run left beside the recent
// files is removed; other hidden files stay.
TEST_F(SarnelAppFilesTest, TheStartRemovesTemporariesThatKilledSavesLeft) {
    const QString path = m_dir.write("notes.txt", "abc");
    {
        auto app = loadedApp();
        app->settings().addRecentFile(path);
    }
    // A process id that no process has (above the system's limit of 2^22).
    const QString stale = m_dir.write(".notes.txt.sarnel-2147483646-abcdef", "half a save");
    const QString other = m_dir.write(".notes.txt.swp", "someone else's");
    auto app = loadedApp();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace sarnel
