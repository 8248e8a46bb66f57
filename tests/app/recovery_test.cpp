#include <QDir>
#include <QFile>

#include "app/providers/document_journal.h"
#include "app/views/vertical_editor.h"
#include "commands_test_support.h"
#include "common/failing_file_system.h"
#include "text_io/file_reading.h"
#include "text_io/leftover_journal.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

namespace {

class RecoveryTest : public CommandsFixture {
protected:
    // The text the open document's journal gives back once it is on disk;
    // nothing when there is no journal.
    std::optional<QString> journalText() {
        m_app->journal().flush();
        if (!QFile::exists(m_app->journal().path())) return std::nullopt;
        const std::optional<RecoveredText> read =
            RecoveryJournal::read(readWholeFile(m_app->journal().path(), FileKinds::any));
        return read ? std::optional(read->text) : std::nullopt;
    }

    // The journals on disk, once this run's journal is written out.
    QStringList journals() {
        m_app->journal().flush();
        return QDir(journalFolder()).entryList({"*" + LeftoverJournal::suffix}, QDir::Files | QDir::Hidden);
    }

    // Ends the run without saving or discarding, as a crash does for the
    // journal, and starts the editor again with the window on screen.
    void startAgain() {
        startApp();
        m_app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->window()));
    }

    MongolEditableText& field() { return home().editorView()->textField()->editableText(); }
};

}  // namespace

// Whatever changes the text, the journal follows it: typing and field undo
// through the keys, the document's undo and redo, a conversion.
TEST_F(RecoveryTest, TheJournalHoldsTheTextAfterEveryKindOfEdit) {
    const QString path = file("notes.txt", "abc");
    ASSERT_TRUE(m_app->openPath(path));
    EXPECT_EQ(journalText(), std::nullopt);  // nothing unsaved yet
    editor().requestFocus();
    editor().controller()->setSelection(TextSelection::collapsed(3));
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"typed", [&] { typeText(&field(), "def"); }},
        {"backspace", [&] { press(Qt::Key_Backspace, Qt::NoModifier); }},
        {"field undo",
         [&] {
             EXPECT_TRUE(QTest::qWaitFor([&] { return !field().history().isPushPending(); }, 5000));
             press(Qt::Key_Z);
         }},
        {"undo", [&] { editor().undo(); }},
        {"redo", [&] { editor().redo(); }},
        {"replaced all",
         [&] { editor().setText(QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D ") + editor().text().toString()); }},
        {"converted", [&] { editor().convertToMenksoft(); }},
        {"pasted in the middle",
         [&] {
             editor().controller()->setSelection(TextSelection::collapsed(2));
             typeText(&field(), QString(3000, QChar(0x1820)));
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_TRUE(editor().document().isModified) << name;
        EXPECT_EQ(journalText(), editor().text()) << name;
    }
}

TEST_F(RecoveryTest, TheJournalGoesWhenSavedReplacedOrClosedWithoutSaving) {
    const QString path = file("notes.txt", "abc");
    ASSERT_TRUE(m_app->openPath(path));
    type("abcd");
    EXPECT_EQ(journalText(), "abcd");
    press(Qt::Key_S);
    EXPECT_EQ(journalText(), std::nullopt);
    EXPECT_TRUE(journals().isEmpty());

    type("abcde");
    EXPECT_EQ(journalText(), "abcde");
    m_dialogs->unsavedAnswer = false;  // discard
    press(Qt::Key_N);
    EXPECT_EQ(journalText(), std::nullopt);

    // A new document's text is kept as well.
    type("untitled text");
    EXPECT_EQ(journalText(), "untitled text");
    m_dialogs->unsavedAnswer.reset();  // cancel: the window stays, and the journal
    EXPECT_FALSE(m_app->window()->close());
    EXPECT_EQ(journalText(), "untitled text");
    m_dialogs->unsavedAnswer = false;
    EXPECT_TRUE(m_app->window()->close());
    EXPECT_TRUE(journals().isEmpty());
}

// A file deleted under the document leaves its text only in the editor: it
// is journalled from then on.
TEST_F(RecoveryTest, AFileDeletedUnderTheDocumentIsJournalled) {
    const QString path = file("notes.txt", "abc");
    ASSERT_TRUE(m_app->openPath(path));
    ASSERT_TRUE(QFile::remove(path));
    editor().checkFileOnDisk();
    EXPECT_EQ(journalText(), "abc");
}

// A run that ends without saving or discarding (the system asked it to end,
// it crashed or was killed) leaves the journal; the next start offers it, and
// Enter's answer recovers it as a modified document on its file.
TEST_F(RecoveryTest, TheNextStartOffersTheTextAndRecoversIt) {
    const QString path = file("notes.txt", "saved");
    ASSERT_TRUE(m_app->openPath(path));
    type("saved, and typed since");
    m_app->prepareToEndWithoutAsking();
    ASSERT_NO_FATAL_FAILURE(startAgain());
    ASSERT_EQ(journals().size(), 1);

    m_dialogs->recoveryAnswer = true;
    m_app->offerRecovery();
    EXPECT_EQ(m_dialogs->recoveryAsked, QStringList{"notes.txt"});
    EXPECT_EQ(editor().text(), "saved, and typed since");
    EXPECT_EQ(editor().document().filePath, path);
    EXPECT_TRUE(editor().document().isModified);
    EXPECT_EQ(m_app->window()->windowTitle(), "notes.txt * — Sarnel");
    EXPECT_EQ(home().messageBar()->message(), "");  // the file is as the journal knew it
    // The text is in this run's journal now, and the old one is gone.
    EXPECT_EQ(journals(), QStringList{QFileInfo(m_app->journal().path()).fileName()});
    EXPECT_EQ(journalText(), "saved, and typed since");

    press(Qt::Key_S);
    EXPECT_TRUE(m_dialogs->overwriteAsked.isEmpty());
    EXPECT_EQ(WorkFolder::read(path), "saved, and typed since");
    EXPECT_TRUE(journals().isEmpty());
}

// The recovered text opens with the caret (and the selection) where they
// were, moved after the last edit too; before, it opened at its beginning.
TEST_F(RecoveryTest, TheRecoveredTextOpensWithTheCaretWhereItWas) {
    const QString path = file("notes.txt", "first line\nsecond line\n");
    ASSERT_TRUE(m_app->openPath(path));
    editor().requestFocus();
    editor().controller()->setSelection(TextSelection::collapsed(int(editor().text().size())));
    type(editor().text().toString() + "third");
    m_app->journal().flush();
    // The "r" selected backwards, after the last edit.
    const TextSelection before = TextSelection::collapsed(0).copyWith(27, 26);
    editor().controller()->setSelection(before);
    m_app->prepareToEndWithoutAsking();
    ASSERT_NO_FATAL_FAILURE(startAgain());

    m_dialogs->recoveryAnswer = true;
    m_app->offerRecovery();
    ASSERT_EQ(editor().text(), "first line\nsecond line\nthird");
    EXPECT_EQ(editor().controller()->selection().baseOffset, before.baseOffset);
    EXPECT_EQ(editor().controller()->selection().extentOffset, before.extentOffset);
    // Typing goes on there.
    typeText(&field(), "!");
    EXPECT_EQ(editor().text(), "first line\nsecond line\nthi!d");
}

TEST_F(RecoveryTest, DiscardDeletesTheTextAndLaterKeepsItForTheNextStart) {
    type("untitled text");
    m_app->journal().flush();
    ASSERT_NO_FATAL_FAILURE(startAgain());

    m_app->offerRecovery();  // closed without an answer
    EXPECT_EQ(m_dialogs->recoveryAsked, QStringList{"未命名文档"});
    EXPECT_EQ(editor().text(), "");
    EXPECT_EQ(journals().size(), 1);

    ASSERT_NO_FATAL_FAILURE(startAgain());
    m_dialogs->recoveryAnswer = false;
    m_app->offerRecovery();
    EXPECT_EQ(m_dialogs->recoveryAsked.size(), 1);
    EXPECT_EQ(editor().text(), "");
    EXPECT_TRUE(journals().isEmpty());
}

// The journal of an editor still running is its own, never offered.
TEST_F(RecoveryTest, AnotherRunningEditorsJournalIsNotOffered) {
    type("this run's text");
    m_app->journal().flush();
    SarnelApp other(m_dir.filePath("other.ini"), journalFolder());
    auto dialogs = std::make_unique<FakeDialogService>();
    FakeDialogService* asked = dialogs.get();
    other.commands().setDialogService(std::move(dialogs));
    asked->recoveryAnswer = false;
    other.offerRecovery();
    EXPECT_TRUE(asked->recoveryAsked.isEmpty());
    EXPECT_EQ(journalText(), "this run's text");
}

// The file changed after the text was journalled: the recovered text is
// not written over it unasked.
TEST_F(RecoveryTest, AFileChangedSinceIsNotOverwrittenUnasked) {
    const QString path = file("notes.txt", "saved");
    ASSERT_TRUE(m_app->openPath(path));
    type("mine");
    m_app->journal().flush();
    ASSERT_NO_FATAL_FAILURE(startAgain());
    ASSERT_FALSE(m_dir.write("notes.txt", "changed by another program").isEmpty());

    m_dialogs->recoveryAnswer = true;
    m_app->offerRecovery();
    EXPECT_EQ(editor().text(), "mine");
    EXPECT_EQ(home().messageBar()->message(), "文件已在磁盘上被其他程序修改");
    press(Qt::Key_S);  // asked, and the answer keeps the file
    EXPECT_EQ(m_dialogs->overwriteAsked, QStringList{"notes.txt"});
    EXPECT_EQ(WorkFolder::read(path), "changed by another program");
    EXPECT_TRUE(editor().document().isModified);
}

// A journal cut short (a power cut during a write) gives what it holds whole,
// and says that the last changes may be missing.
TEST_F(RecoveryTest, AJournalCutShortGivesWhatItHoldsWhole) {
    type("abc");
    m_app->journal().flush();
    type("abcd");
    m_app->journal().flush();
    const QString journal = m_app->journal().path();
    ASSERT_NO_FATAL_FAILURE(startAgain());
    QFile cut(journal);
    // Within the last edit record, which the caret's follows.
    ASSERT_TRUE(cut.resize(cut.size() - RecoveryJournal::caret({}).size() - 3));

    m_dialogs->recoveryAnswer = true;
    m_app->offerRecovery();
    EXPECT_EQ(editor().text(), "abc");
    EXPECT_TRUE(editor().document().isModified);
    EXPECT_EQ(editor().fileNotice(), "已恢复未保存的文本，但恢复文件的末尾已损坏：最后的修改可能缺失");
    EXPECT_EQ(editor().fileNoticeKind(), NoticeKind::warning);
}

// A journal that cannot be recovered (damaged where its text begins, or
// unreadable from the disk) is no silent loss: the person is told why and
// where it is, it is kept for another try, and only their answer deletes it.
// Before, it was deleted without a word.
TEST_F(RecoveryTest, AJournalThatCannotBeReadIsToldOfAndKeptUntilDeleted) {
    struct Case {
        const char* name;
        std::function<void(const QString& journal)> spoil;
        std::function<std::unique_ptr<FailingFileSystem>()> files;
        QString reason;
    };
    const auto none = [] { return std::unique_ptr<FailingFileSystem>(); };
    const Case cases[] = {
        {"damaged", [](const QString& journal) { ASSERT_TRUE(QFile(journal).resize(20)); }, none, "文件已损坏"},
        {"unreadable", [](const QString&) {},
         [] {
             auto files = std::make_unique<FailingFileSystem>();
             files->failing = "read";
             files->failAt = 1;
             files->keepFailing = true;
             files->error = EIO;
             return files;
         },
         QString::fromLocal8Bit(std::strerror(EIO))},
    };
    for (const Case& c : cases) {
        type(QStringLiteral("unsaved ") + c.name);
        m_app->journal().flush();
        const QString journal = m_app->journal().path();
        ASSERT_NO_FATAL_FAILURE(startAgain());
        c.spoil(journal);
        m_dialogs->recoveryAsked.clear();
        m_dialogs->recoveryAnswer = true;
        for (const bool deleted : {false, true}) {
            m_dialogs->unreadableAsked.clear();
            m_dialogs->deleteUnreadableAnswer = deleted;
            {
                const std::unique_ptr<FailingFileSystem> files = c.files();
                std::optional<ScopedFileSystem> scope;
                if (files) scope.emplace(*files);
                m_app->offerRecovery();
            }
            EXPECT_EQ(m_dialogs->unreadableAsked, QStringList{journal + ": " + c.reason}) << c.name;
            EXPECT_TRUE(m_dialogs->recoveryAsked.isEmpty()) << c.name;
            EXPECT_EQ(editor().text(), "") << c.name;
            EXPECT_EQ(QFile::exists(journal), !deleted) << c.name;
        }
    }
}

// Recovered text whose new journal cannot be written keeps the old journal:
// a crash now must not lose what the last one left.
TEST_F(RecoveryTest, TheOldJournalStaysWhileTheRecoveredTextHasNoNewOne) {
    type("left behind");
    m_app->journal().flush();
    const QString old = m_app->journal().path();
    ASSERT_NO_FATAL_FAILURE(startAgain());
    // A folder where the new journal is first written.
    ASSERT_TRUE(QDir().mkdir(m_app->journal().path() + LeftoverJournal::newSuffix));
    m_dialogs->recoveryAnswer = true;
    m_app->offerRecovery();
    EXPECT_EQ(editor().text(), "left behind");
    EXPECT_FALSE(m_app->journal().holdsText());
    EXPECT_TRUE(QFile::exists(old));
    EXPECT_TRUE(message().startsWith("无法写入恢复文件")) << message().toStdString();
}

// A journal that cannot be written (here its folder's name is taken by a
// file) is no crash and no silence: the person learns that the unsaved text
// is not safe, once.
TEST_F(RecoveryTest, AJournalThatCannotBeWrittenSaysSo) {
    ASSERT_FALSE(m_dir.write("recovery", "a file where the folder should be").isEmpty());
    ASSERT_NO_FATAL_FAILURE(startAgain());
    type("abc");
    m_app->journal().flush();
    type("abcd");
    EXPECT_TRUE(message().startsWith("无法写入恢复文件")) << message().toStdString();
    home().snackbar()->hide();
    m_app->journal().flush();
    type("abcde");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(editor().text(), "abcde");
}

}  // namespace sarnel
