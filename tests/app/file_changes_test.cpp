#include <QDir>
#include <QFile>
#include <QPushButton>

#include "app/views/message_bar.h"
#include "app/views/status_bar.h"
#include "commands_test_support.h"

namespace sarnel {

namespace {

// Long enough for the system to tell of a change and for it to settle.
constexpr int kNoticeMs = 10000;

// The document's file, changed by another program while it is open.
class FileChangesTest : public CommandsFixture {
protected:
    void SetUp() override {
        CommandsFixture::SetUp();
        m_path = file("notes.txt", "first version");
        ASSERT_TRUE(editor().openFilePath(m_path));
    }

    // Another program rewrites the file in place.
    void rewrite(const QByteArray& bytes) {
        QFile other(m_path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(other.write(bytes), bytes.size());
    }

    // Another program writes a new file and renames it over this one, as
    // many editors save.
    void replace(const QByteArray& bytes) {
        const QString temporary = m_path + ".new";
        QFile other(temporary);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        ASSERT_EQ(other.write(bytes), bytes.size());
        other.close();
        ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()), 0);
    }

    MessageBar& bar() { return *home().messageBar(); }

    QString m_path;
};

struct ChangeCase {
    const char* name;
    bool renamedOver;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class UnmodifiedDocumentTest : public FileChangesTest, public ::testing::WithParamInterface<ChangeCase> {};

}  // namespace

// A document without unsaved changes follows the file, keeping the caret
// where it was, and says so in the status bar.
TEST_P(UnmodifiedDocumentTest, FollowsTheFileKeepingTheCaret) {
    editor().controller()->setSelection(TextSelection::collapsed(6));
    const QByteArray next = "first version, and a second one";
    if (GetParam().renamedOver) {
        replace(next);
    } else {
        rewrite(next);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().text() == QString(next); }, kNoticeMs))
        << editor().text().toString().toStdString();
    EXPECT_EQ(editor().controller()->selection(), TextSelection::collapsed(6));
    EXPECT_FALSE(editor().document().isModified);
    EXPECT_FALSE(editor().canUndo());
    EXPECT_EQ(home().statusBar()->fileNoticeText(), "已重新载入：文件被其他程序修改过");
    EXPECT_EQ(bar().message(), "");

    // And again: the file that took the old one's place is watched too.
    rewrite("short");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().text() == QString("short"); }, kNoticeMs))
        << editor().text().toString().toStdString();
    EXPECT_EQ(editor().controller()->selection(), TextSelection::collapsed(5));  // as near as the text allows
}

INSTANTIATE_TEST_SUITE_P(BothWays, UnmodifiedDocumentTest,
                         ::testing::Values(ChangeCase{"RewrittenInPlace", false}, ChangeCase{"RenamedOver", true}),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// With unsaved changes nothing is replaced: a bar asks.
TEST_F(FileChangesTest, UnsavedChangesWaitForTheChoiceAndReloadTakesTheFile) {
    type("my version");
    replace("their version, longer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().message() == QString("文件已在磁盘上被其他程序修改"); }, kNoticeMs))
        << bar().message().toStdString();
    EXPECT_EQ(editor().text(), "my version");
    EXPECT_TRUE(editor().document().isModified);
    ASSERT_NE(bar().button("保留我的版本"), nullptr);
    QPushButton* reload = bar().button("重新载入");
    ASSERT_NE(reload, nullptr);
    QTest::mouseClick(reload, Qt::LeftButton);
    EXPECT_EQ(editor().text(), "their version, longer");
    EXPECT_FALSE(editor().document().isModified);
    EXPECT_EQ(bar().message(), "");
}

TEST_F(FileChangesTest, KeepingMyVersionSavesItWithoutAskingAgain) {
    type("my version");
    rewrite("their version, longer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().button("保留我的版本") != nullptr; }, kNoticeMs));
    QTest::mouseClick(bar().button("保留我的版本"), Qt::LeftButton);
    EXPECT_EQ(editor().text(), "my version");
    EXPECT_TRUE(editor().document().isModified);
    press(Qt::Key_S);
    EXPECT_TRUE(m_dialogs->overwriteAsked.isEmpty());
    EXPECT_EQ(WorkFolder::read(m_path), "my version");
    EXPECT_FALSE(editor().document().isModified);
}

// A change the watching has not told (it misses some on network file
// systems) is found before the save, which asks first, as gedit and Kate do.
TEST_F(FileChangesTest, SavingOverAChangedFileAsksFirst) {
    type("my version");
    for (const bool overwrite : {false, true}) {
        rewrite(overwrite ? "their second version" : "their version");
        m_dialogs->overwriteAnswer = overwrite;
        editor().requestFocus();
        press(Qt::Key_S);  // before the change is told
        EXPECT_EQ(m_dialogs->overwriteAsked.value(overwrite ? 1 : 0), "notes.txt");
        EXPECT_EQ(WorkFolder::read(m_path), overwrite ? "my version" : "their version");
        EXPECT_EQ(editor().document().isModified, !overwrite);
    }
    // The file as written is the known one: no question, no bar.
    m_dialogs->overwriteAsked.clear();
    type("my version, more");
    editor().checkFileOnDisk();
    press(Qt::Key_S);
    EXPECT_TRUE(m_dialogs->overwriteAsked.isEmpty());
    EXPECT_EQ(bar().message(), "");
    EXPECT_EQ(WorkFolder::read(m_path), "my version, more");
}

// A file deleted or moved away leaves the text, now the only copy: it is
// marked modified, so that closing asks, and a save writes the file back.
TEST_F(FileChangesTest, AFileDeletedOrMovedAwayLeavesTheTextModified) {
    for (const bool moved : {false, true}) {
        if (moved) {
            ASSERT_TRUE(QFile::rename(m_path, m_dir.filePath("moved.txt")));
        } else {
            ASSERT_TRUE(QFile::remove(m_path));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar().message().contains("已在磁盘上被删除或移走"); }, kNoticeMs));
        EXPECT_TRUE(bar().message().contains(m_path));
        EXPECT_EQ(editor().text(), "first version");
        EXPECT_TRUE(editor().document().isModified);
        EXPECT_EQ(editor().document().filePath, m_path);
        press(Qt::Key_S);
        EXPECT_TRUE(m_dialogs->overwriteAsked.isEmpty());
        EXPECT_EQ(WorkFolder::read(m_path), "first version");
        EXPECT_FALSE(editor().document().isModified);
        EXPECT_EQ(bar().message(), "");
    }
}

// Answering the bar with the pointer leaves the keyboard in the text: the next
// letter typed goes there.
TEST_F(FileChangesTest, AnsweringTheBarLeavesTheKeyboardInTheText) {
    type("my version");
    editor().requestFocus();
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    rewrite("their version, longer");
    editor().checkFileOnDisk();
    QPushButton* reload = bar().button("重新载入");
    ASSERT_NE(reload, nullptr);
    QTest::mouseClick(reload, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

}  // namespace sarnel
