#include <QMouseEvent>

#include "app/views/status_bar.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "commands_test_support.h"
#include "text_io/recovery_journal.h"

namespace sarnel {

namespace {

// "蒙古文 archive" in GB 18030: three Chinese characters, then ASCII.
const QByteArray kGb18030 = "\xC3\xC9\xB9\xC5\xCE\xC4 archive";
const QString kChinese = QStringLiteral(u"蒙古文 archive");
// Mongolian in UTF-8 with one stray byte.
const QByteArray kMostlyUtf8 = QByteArray("\xE1\xA0\xAE\xE1\xA0\xA3\xE1\xA0\xA9\xFF \xE1\xA0\xAA\xE1\xA0\xA2");
const QString kReplaced = QStringLiteral(u"\u182E\u1823\u1829\uFFFD \u182A\u1822");

class FileEncodingsTest : public CommandsFixture {
protected:
    StatusBar& statusBar() { return *home().statusBar(); }

    // Clicks the status bar's encoding label and chooses `encoding` in the menu it opens.
    void chooseInStatusBar(const QString& encoding) {
        QWidget* label = nullptr;
        for (QWidget* child : statusBar().findChildren<QWidget*>()) {
            if (child->accessibleName() == statusBar().encodingText()) label = child;
        }
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(statusBar().encodingMenu()->isVisible());
        choose(statusBar().encodingMenu(), CommandTable::reopenPrefix + encoding);
        QApplication::processEvents();
    }
};

}  // namespace

// A file read with replacement characters is saved only once the person has
// agreed that they are written; then the next saves do not ask again.
TEST_F(FileEncodingsTest, ReplacementCharactersAreWrittenOnlyWhenThePersonAgrees) {
    const QString path = file("odd.txt", kMostlyUtf8);
    ASSERT_TRUE(m_app->commands().openPath(path));
    EXPECT_EQ(editor().text(), kReplaced);
    EXPECT_EQ(statusBar().encodingText(), "UTF-8");
    EXPECT_EQ(statusBar().fileNoticeText(), "无法解码的字节已替换为 U+FFFD");
    type(kReplaced + " edited");

    // Declined from every place that saves: the file and the modified mark stay.
    m_dialogs->replacementsAnswer = false;
    editor().requestFocus();
    press(Qt::Key_S);
    choose(home().menuBar()->fileMenu(), "save");
    m_dialogs->unsavedAnswer = true;
    EXPECT_FALSE(m_app->commands().openPath(file("other.txt", "other")));
    EXPECT_EQ(m_dialogs->replacementsAsked, 3);
    EXPECT_EQ(WorkFolder::read(path), kMostlyUtf8);
    EXPECT_TRUE(editor().document().isModified);
    EXPECT_EQ(editor().text(), kReplaced + " edited");

    m_dialogs->replacementsAnswer = true;
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_EQ(m_dialogs->replacementsAsked, 4);
    EXPECT_EQ(WorkFolder::read(path), (kReplaced + " edited").toUtf8());
    EXPECT_FALSE(editor().document().isModified);
    type(kReplaced + " edited again");
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_EQ(m_dialogs->replacementsAsked, 4);
    EXPECT_EQ(WorkFolder::read(path), (kReplaced + " edited again").toUtf8());

    // No question when the replacement characters are gone from the text.
    const QString second = file("odd2.txt", kMostlyUtf8);
    ASSERT_TRUE(m_app->commands().openPath(second));
    type("mended");
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_EQ(m_dialogs->replacementsAsked, 4);
    EXPECT_EQ(WorkFolder::read(second), "mended");
}

// A GB 18030 file opens as such; the status bar's encoding label and the file
// menu read it again in another encoding, after the unsaved-changes guard.
TEST_F(FileEncodingsTest, ReopensTheFileInAnotherEncoding) {
    const QString path = file("archive.txt", kGb18030);
    ASSERT_TRUE(m_app->commands().openPath(path));
    EXPECT_EQ(editor().text(), kChinese);
    EXPECT_EQ(statusBar().encodingText(), "GB 18030");

    chooseInStatusBar("Latin-1");
    EXPECT_EQ(editor().text(), QString::fromLatin1(kGb18030));
    EXPECT_EQ(statusBar().encodingText(), "Latin-1");
    EXPECT_FALSE(editor().document().isModified);

    // The file menu's items show which is in use.
    QMenu* file = home().menuBar()->fileMenu();
    QAction* submenu = item(file, QString());
    file->hide();
    for (QAction* action : file->actions()) {
        if (action->menu()) submenu = action;
    }
    ASSERT_TRUE(submenu && submenu->menu());
    EXPECT_EQ(submenu->text(), "以其他编码重新打开");
    QStringList checked;
    QStringList labels;
    for (QAction* action : submenu->menu()->actions()) {
        labels << action->text();
        if (action->isChecked()) checked << action->text();
    }
    EXPECT_EQ(labels, (QStringList{"UTF-8", "UTF-16 LE", "UTF-16 BE", "GB 18030", "Big5", "Latin-1"}));
    EXPECT_EQ(checked, QStringList{"Latin-1"});
    m_app->commands().run(CommandTable::reopenPrefix + "GB 18030");
    EXPECT_EQ(editor().text(), kChinese);
    EXPECT_EQ(statusBar().encodingText(), "GB 18030");

    // Unsaved changes are guarded: cancelled, nothing changes.
    type(kChinese + " edited");
    m_dialogs->unsavedAnswer = std::nullopt;
    chooseInStatusBar("Big5");
    EXPECT_EQ(m_dialogs->unsavedAsked, 1);
    EXPECT_EQ(editor().text(), kChinese + " edited");
    EXPECT_EQ(statusBar().encodingText(), "GB 18030");
    m_dialogs->unsavedAnswer = false;
    chooseInStatusBar("UTF-8");
    EXPECT_EQ(editor().text(), QString::fromUtf8(kGb18030));
    EXPECT_EQ(statusBar().fileNoticeText(), "无法解码的字节已替换为 U+FFFD");
    EXPECT_EQ(statusBar().encodingText(), "UTF-8");
    EXPECT_EQ(WorkFolder::read(path), kGb18030);
}

// Saving writes UTF-8; the first save of a file read in another encoding says
// so once in the status bar.
TEST_F(FileEncodingsTest, TheFirstSaveSaysTheFileIsNowUtf8) {
    const QString path = file("archive.txt", kGb18030);
    ASSERT_TRUE(m_app->commands().openPath(path));
    EXPECT_TRUE(statusBar().fileNoticeText().isEmpty());
    type(kChinese + "!");
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_EQ(WorkFolder::read(path), (kChinese + "!").toUtf8());
    EXPECT_EQ(statusBar().encodingText(), "UTF-8");
    EXPECT_EQ(statusBar().fileNoticeText(), "文件原为 GB 18030 编码，现已保存为 UTF-8");

    // A file read as UTF-8 says nothing.
    ASSERT_TRUE(m_app->commands().openPath(file("plain.txt", "plain")));
    type("plain!");
    choose(home().menuBar()->fileMenu(), "save");
    EXPECT_TRUE(statusBar().fileNoticeText().isEmpty());
}

// After converting, Save As writes the text in the code it is in now, and the
// status bar speaks of that save: the badge names the code, the notice says
// once that the file is UTF-8 now, and nothing said of the file read before
// stays (before, "文件原为 UTF-16 LE 编码" stayed beside a file that never was).
TEST_F(FileEncodingsTest, SaveAsAfterConvertingSaysWhatWasWritten) {
    const QString unicode = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F");
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : unicode) utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    ASSERT_TRUE(m_app->commands().openPath(file("mongol.txt", utf16)));
    ASSERT_EQ(statusBar().encodingText(), "UTF-16 LE");
    struct Step {
        const char* convert;
        const char* savedAs;
        const char* badge;
        QString notice;
    };
    const Step steps[] = {
        {"to_menksoft", "menksoft.txt", "蒙科立编码", "文件原为 UTF-16 LE 编码，现已保存为 UTF-8"},
        {"to_unicode", "unicode.txt", "标准编码", ""},
    };
    for (const Step& step : steps) {
        choose(home().menuBar()->editMenu(), step.convert);
        const QString converted = editor().text().toString();
        m_files->chosenPath = m_dir.filePath(step.savedAs);
        choose(home().menuBar()->fileMenu(), "save_as");
        EXPECT_EQ(WorkFolder::read(m_dir.filePath(step.savedAs)), converted.toUtf8()) << step.savedAs;
        EXPECT_EQ(statusBar().encodingText(), "UTF-8") << step.savedAs;
        EXPECT_EQ(statusBar().badgeText(), step.badge) << step.savedAs;
        EXPECT_EQ(statusBar().fileNoticeText(), step.notice) << step.savedAs;
    }
    EXPECT_EQ(editor().text(), unicode);

    // News of the file read (recovered, reloaded) is not news of the file written.
    editor().restoreDocument({{m_dir.filePath("unicode.txt"), "UTF-8", FileStamp::of(m_dir.filePath("unicode.txt"))},
                              unicode + "!"});
    ASSERT_EQ(statusBar().fileNoticeText(), "已恢复未保存的文本");
    m_files->chosenPath = m_dir.filePath("recovered.txt");
    choose(home().menuBar()->fileMenu(), "save_as");
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("recovered.txt")), (unicode + "!").toUtf8());
    EXPECT_EQ(statusBar().fileNoticeText(), "");
}

}  // namespace sarnel
