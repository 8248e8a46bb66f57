/*
 * Checks that undo cannot reach from one document back into the text it replaced. The two
 * parameterised suites follow one pattern: record a few edits in the field's history, replace the
 * text in the way under test, then press Control+Z more often than there were edits and expect the
 * text to stay. Each way is a table row whose function receives the running test and works through
 * its helpers. A plain test covers the other side, that edits made after the replacement can still
 * be undone.
 */
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <functional>

#include "app/models/command_table.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/vertical_editor.h"
#include "commands_test_support.h"
#include "text_io/file_system.h"
#include "text_io/journal_writer.h"
#include "text_io/leftover_journal.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

namespace {

// The using-declarations make the inherited helpers public, because the rows' lambdas call them
// from outside the class.
class DocumentBoundaryTest : public CommandsFixture {
public:
    using CommandsFixture::choose;
    using CommandsFixture::editor;
    using CommandsFixture::file;
    using CommandsFixture::home;
    using CommandsFixture::journalFolder;
    using CommandsFixture::m_app;
    using CommandsFixture::m_dialogs;
    using CommandsFixture::m_files;
    using CommandsFixture::press;
    using CommandsFixture::settings;

    MongolEditableText& field() { return home().editorView()->textField()->editableText(); }

    // Types `text` into the focused field and waits until its history recorded it.
    void typeAndRecord(const QString& text) {
        // The history records with a delay, so two edits in quick succession could end up as one
        // step. Waiting after each call makes "a" and then "b" two steps. A failing ASSERT leaves
        // this helper alone, not the test that called it.
        editor().requestFocus();
        typeText(&field(), text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !field().history().isPushPending(); }, 5000));
    }

    void drop(const QString& path) {
        // Both events point to this object. sendEvent() delivers before it returns, so it can live
        // on the stack.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_app->window(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_app->window(), &drop);
        QCoreApplication::processEvents();  // opened once the drop has finished
    }
};

// One way a document takes the place of the open one; `path` names a file
// holding "next".
struct Replacement {
    // Also becomes the last part of the test's name, where GoogleTest accepts letters and digits
    // but no spaces.
    const char* name;
    std::function<void(DocumentBoundaryTest&, const QString& path)> replace;
    QString expectedText;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failure would print the row as raw bytes.
void PrintTo(const Replacement& replacement, std::ostream* out) { *out << replacement.name; }

class UndoAfterReplacementTest : public DocumentBoundaryTest, public ::testing::WithParamInterface<Replacement> {};

}  // namespace

// The field's own history held the earlier document's texts: Control+Z right
// after the replacement brought them back under the new document's name.
TEST_P(UndoAfterReplacementTest, ControlZInTheFieldStaysInTheNewDocument) {
    const QString path = file("next.txt", "next");
    typeAndRecord("a");
    typeAndRecord("b");
    ASSERT_EQ(editor().text(), "ab");
    m_dialogs->unsavedAnswer = false;  // the guard is told to discard

    GetParam().replace(*this, path);
    ASSERT_EQ(editor().text(), GetParam().expectedText);
    // Remembered rather than written into the table: what matters is that undo leaves the mark as
    // the replacement set it.
    const bool modified = editor().document().isModified;

    editor().requestFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field());
    // Three presses against two recorded edits, so even a history that gained one more step in the
    // replacement would be used up.
    for (int i = 0; i < 3; ++i) press(Qt::Key_Z);
    EXPECT_EQ(editor().text(), GetParam().expectedText);
    EXPECT_EQ(editor().document().isModified, modified);
    EXPECT_FALSE(editor().canUndo());
    // Nor does the document's own undo reach back.
    choose(home().menuBar()->editMenu(), "undo");
    EXPECT_EQ(editor().text(), GetParam().expectedText);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, UndoAfterReplacementTest,
    ::testing::Values(
        Replacement{"New", [](DocumentBoundaryTest& t, const QString&) { t.press(Qt::Key_N); }, ""},
        Replacement{"OpenDialog",
                    [](DocumentBoundaryTest& t, const QString& path) {
                        // The fake dialog hands over path and content together, so the text comes
                        // from here and not from reading the file.
                        t.m_files->picked = PickedFile{path, "next"};
                        t.press(Qt::Key_O);
                    },
                    "next"},
        Replacement{"RecentFile",
                    [](DocumentBoundaryTest& t, const QString& path) {
                        // Put on the recent list first, so that the menu has an entry for it to
                        // choose.
                        t.settings().addRecentFile(path);
                        DocumentBoundaryTest::choose(t.home().menuBar()->fileMenu(), CommandTable::recentPrefix + path);
                    },
                    "next"},
        Replacement{"Drop", [](DocumentBoundaryTest& t, const QString& path) { t.drop(path); }, "next"},
        Replacement{"CommandLine", [](DocumentBoundaryTest& t, const QString& path) { t.m_app->openPath(path); },
                    "next"},
        Replacement{"Recovery",
                    [](DocumentBoundaryTest& t, const QString& path) {
                        {
                            // What an earlier run left of the file.
                            JournalWriter earlier(t.journalFolder() + "/earlier" + LeftoverJournal::suffix,
                                                  std::chrono::milliseconds(0), FileSystem::current());
                            // The stamp is taken from the file as it is now, so the journal
                            // matches what is on disk.
                            earlier.start({path, "UTF-8", FileStamp::of(path)}, "next");
                        }
                        // The block above has ended, so the writer is gone and the journal looks
                        // like one that no running program holds.
                        t.m_dialogs->recoveryAnswer = true;
                        t.m_app->offerRecovery();
                    },
                    "next"}),
    [](const ::testing::TestParamInfo<Replacement>& info) { return std::string(info.param.name); });

// A later edit in the new document is undone as usual, back to the opened text.
TEST_F(DocumentBoundaryTest, TheNewDocumentsOwnEditsAreUndone) {
    const QString path = file("next.txt", "next");
    typeAndRecord("a");
    typeAndRecord("b");
    m_dialogs->unsavedAnswer = false;
    ASSERT_TRUE(m_app->openPath(path));
    editor().requestFocus();
    // Position 4 is the end of "next", so the typed mark gives "next!".
    editor().controller()->setSelection(TextSelection::collapsed(4));
    typeAndRecord("!");
    ASSERT_EQ(editor().text(), "next!");
    press(Qt::Key_Z);
    EXPECT_EQ(editor().text(), "next");
    // The second press finds nothing left: the opened text is the bottom of the history, and
    // neither "a" nor "ab" lies below it.
    press(Qt::Key_Z);
    EXPECT_EQ(editor().text(), "next");
}

// A document with a file is replaced too by reading that file again: the
// version another program left (answering the bar), or the same bytes in
// another encoding.
struct Rereading {
    const char* name;
    std::function<void(DocumentBoundaryTest&)> reread;
    QString expectedText;
};

void PrintTo(const Rereading& rereading, std::ostream* out) { *out << rereading.name; }

class UndoAfterRereadingTest : public DocumentBoundaryTest, public ::testing::WithParamInterface<Rereading> {};

TEST_P(UndoAfterRereadingTest, ControlZInTheFieldStaysInTheTextReadAgain) {
    const QString path = file("next.txt", "next");
    ASSERT_TRUE(m_app->openPath(path));
    editor().controller()->setSelection(TextSelection::collapsed(4));
    typeAndRecord("a");
    typeAndRecord("b");
    ASSERT_EQ(editor().text(), "nextab");
    m_dialogs->unsavedAnswer = false;  // the guard, where there is one, is told to discard

    GetParam().reread(*this);
    ASSERT_EQ(editor().text(), GetParam().expectedText);

    editor().requestFocus();
    for (int i = 0; i < 3; ++i) press(Qt::Key_Z);
    EXPECT_EQ(editor().text(), GetParam().expectedText);
    // The text has just been read from the file, so a fixed value is right here in both rows.
    EXPECT_FALSE(editor().document().isModified);
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, UndoAfterRereadingTest,
    ::testing::Values(Rereading{"ReloadingTheChangedFile",
                                [](DocumentBoundaryTest& t) {
                                    // Writes the file again under the same name, which makes the
                                    // version on disk differ from the open one. The check that
                                    // follows is called directly instead of waiting for the
                                    // program to notice, and it has to come first, because the
                                    // button exists once the bar has asked.
                                    ASSERT_FALSE(t.file("next.txt", "changed on disk").isEmpty());
                                    t.editor().checkFileOnDisk();
                                    QPushButton* reload = t.home().messageBar()->button("重新载入");
                                    ASSERT_NE(reload, nullptr);
                                    QTest::mouseClick(reload, Qt::LeftButton);
                                },
                                "changed on disk"},
                      Rereading{"ReopeningInAnotherEncoding",
                                [](DocumentBoundaryTest& t) {
                                    // "next" is plain ASCII and reads the same in both encodings.
                                    // The text thus cannot show that the file was read again, but
                                    // an undo that brought back "nexta" would show.
                                    t.m_app->commands().run(CommandTable::reopenPrefix + "Latin-1");
                                },
                                "next"}),
    [](const ::testing::TestParamInfo<Rereading>& info) { return std::string(info.param.name); });

}  // namespace sarnel
