/*
 * Runs each way of replacing or closing the open document against each answer to the
 * unsaved-changes question, then checks the editor, the disk, the window and the message bar. The
 * fixture leaves an edited file open and a second file ready to be opened. The answer is stored in
 * m_dialogs before the entry is triggered, and unsavedAsked counts how often the question came up.
 * The plain fixture tests after the table cover an unmodified document, a document without a file,
 * a close refused by an open dialog, and repeated close events.
 */
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/views/dialogs/about_dialog.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "commands_test_support.h"

namespace sarnel {

namespace {

// Every way the open document can be replaced or dropped.
enum class Entry { newFromMenu, openFromMenu, newFromToolbar, openFromToolbar, newFromShortcut, openFromShortcut,
                   recent, drop, commandLine, windowClose };

// The user's answer to the unsaved-changes dialog.
enum class Answer { save, saveFails, discard, cancel };

struct Case {
    Entry entry;
    Answer answer;
};

std::string name(const ::testing::TestParamInfo<Case>& info) {
    // Both arrays are indexed by enumerator value, so their order must match Entry and Answer.
    // {Entry::drop, Answer::saveFails} reads entries[7] and answers[1] and gives "DropSaveFails".
    static const char* entries[] = {"NewFromMenu", "OpenFromMenu", "NewFromToolbar", "OpenFromToolbar",
                                    "NewFromShortcut", "OpenFromShortcut", "Recent", "Drop", "CommandLine",
                                    "WindowClose"};
    static const char* answers[] = {"Save", "SaveFails", "Discard", "Cancel"};
    return std::string(entries[int(info.param.entry)]) + answers[int(info.param.answer)];
}

class UnsavedChangesGuardTest : public CommandsFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        CommandsFixture::SetUp();
        // A document with a file and unsaved changes.
        m_path = file("document.txt", "saved text");
        ASSERT_TRUE(editor().openFilePath(m_path));
        // The checks compare the whole editor text with "unsaved text", so they rely on this
        // replacing "saved text" rather than adding to it.
        type("unsaved text");
        m_other = file("other.txt", "other text");
        // The recent entry chooses the menu item "recent:" plus this path, so the file must be
        // listed before the entry runs.
        settings().addRecentFile(m_other);
        // The picker hands back the same file that the recent, drop and command line entries use,
        // so one expected text serves every entry that opens something.
        m_files->picked = PickedFile{m_other, "other text"};
    }

    // Runs the entry; true when the window closed.
    bool run(Entry entry) {
        switch (entry) {
        case Entry::newFromMenu: choose(home().menuBar()->fileMenu(), "new"); break;
        case Entry::openFromMenu: choose(home().menuBar()->fileMenu(), "open"); break;
        case Entry::newFromToolbar:
        case Entry::openFromToolbar:
            resizeTo(kNarrowWidth);
            choose(home().toolbar()->menu(), entry == Entry::newFromToolbar ? "new" : "open");
            break;
        case Entry::newFromShortcut:
        case Entry::openFromShortcut:
            editor().requestFocus();
            press(entry == Entry::newFromShortcut ? Qt::Key_N : Qt::Key_O);
            break;
        case Entry::recent: choose(home().menuBar()->fileMenu(), "recent:" + m_other); break;
        case Entry::drop: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(m_other)});
            // Qt delivers a drop only to a widget that accepted the drag entering it, so the enter
            // event has to go first. Both events point to data, which must outlive them.
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_app->window(), &enter);
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_app->window(), &drop);
            QApplication::processEvents();
            break;
        }
        case Entry::commandLine: m_app->openPath(m_other); break;
        case Entry::windowClose: return m_app->window()->close();
        }
        // For the other entries false carries no result; the test reads it only for windowClose.
        return false;
    }

    static bool replaces(Entry entry) { return entry != Entry::windowClose; }
    // The three "new" entries replace the document with an empty one; the other replacing entries
    // load m_other.
    static bool opens(Entry entry) { return replaces(entry) && entry != Entry::newFromMenu &&
                                            entry != Entry::newFromToolbar && entry != Entry::newFromShortcut; }

    QString m_path;
    QString m_other;
};

}  // namespace

TEST_P(UnsavedChangesGuardTest, AsksAndDoesWhatTheAnswerSays) {
    const Case c = GetParam();
    switch (c.answer) {
    case Answer::save: m_dialogs->unsavedAnswer = true; break;
    // The answer is still to save; the failure is arranged on disk, so the save itself has to
    // report it.
    case Answer::saveFails:
        m_dialogs->unsavedAnswer = true;
        // The file cannot be written in place: a folder took its name.
        ASSERT_TRUE(QFile::remove(m_path) && QDir().mkdir(m_path));
        break;
    case Answer::discard: m_dialogs->unsavedAnswer = false; break;
    // An empty optional stands for cancel, as distinct from false, which discards.
    case Answer::cancel: m_dialogs->unsavedAnswer.reset(); break;
    }
    const bool closed = run(c.entry);
    EXPECT_EQ(m_dialogs->unsavedAsked, 1);

    // A failed save must stop the command just as cancel does, or the unsaved text would be lost.
    const bool proceeds = c.answer == Answer::save || c.answer == Answer::discard;
    // After saveFails the path names a folder, so there is no file content to compare.
    if (c.answer != Answer::saveFails) {
        EXPECT_EQ(WorkFolder::read(m_path), c.answer == Answer::save ? "unsaved text" : "saved text");
    }
    if (c.entry == Entry::windowClose) {
        EXPECT_EQ(closed, proceeds);
        EXPECT_EQ(m_app->window()->isVisible(), !proceeds);
    }
    // A window that closed also enters this branch, since windowClose replaces nothing, but the
    // inner condition then skips the editor checks. Discard with windowClose therefore ends with
    // only the window and file checked.
    if (!proceeds || !replaces(c.entry)) {
        // The text is still there to work on.
        if (c.entry != Entry::windowClose || !proceeds) {
            EXPECT_EQ(editor().text(), "unsaved text");
            EXPECT_EQ(editor().document().filePath, m_path);
        }
    } else {
        EXPECT_EQ(editor().text(), opens(c.entry) ? "other text" : "");
        EXPECT_FALSE(editor().document().isModified);
    }
    // Only a failed save says so, and why.
    const QString shown = home().messageBar()->message();
    EXPECT_EQ(shown.contains(m_path), c.answer == Answer::saveFails) << shown.toStdString();
    EXPECT_EQ(message(), "");
}

// Ten entries times four answers give 40 tests. The lists are written by hand, so a new enumerator
// must be added here as well as to the name arrays.
INSTANTIATE_TEST_SUITE_P(
    EveryEntryAndAnswer, UnsavedChangesGuardTest,
    ::testing::ValuesIn([] {
        std::vector<Case> cases;
        for (Entry entry : {Entry::newFromMenu, Entry::openFromMenu, Entry::newFromToolbar, Entry::openFromToolbar,
                            Entry::newFromShortcut, Entry::openFromShortcut, Entry::recent, Entry::drop,
                            Entry::commandLine, Entry::windowClose}) {
            for (Answer answer : {Answer::save, Answer::saveFails, Answer::discard, Answer::cancel}) {
                cases.push_back({entry, answer});
            }
        }
        return cases;
    }()),
    name);

TEST_F(CommandsFixture, AnUnmodifiedDocumentIsReplacedAndClosedWithoutAsking) {
    const QString path = file("a.txt", "a");
    ASSERT_TRUE(m_app->openPath(path));
    choose(home().menuBar()->fileMenu(), "new");
    EXPECT_TRUE(m_app->window()->close());
    EXPECT_EQ(m_dialogs->unsavedAsked, 0);
}

// Saving a new document from the dialog goes through the save dialog; when
// that is cancelled, the command stops and the text stays.
TEST_F(CommandsFixture, SavingANewDocumentFromTheGuardGoesThroughTheSaveDialog) {
    type("new text");
    m_dialogs->unsavedAnswer = true;
    choose(home().menuBar()->fileMenu(), "new");
    // The recorded request proves that the save dialog was reached; without a chosen path the save
    // counts as cancelled.
    ASSERT_TRUE(m_files->saveRequest.has_value());
    EXPECT_EQ(editor().text(), "new text");
    EXPECT_TRUE(m_app->window()->isVisible());
    EXPECT_FALSE(m_app->window()->close());

    // With a path chosen, the same close that was just refused saves the text and goes through.
    m_files->chosenPath = m_dir.filePath("chosen.txt");
    EXPECT_TRUE(m_app->window()->close());
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("chosen.txt")), "new text");
}

TEST_F(CommandsFixture, TheWindowDoesNotCloseWhileADialogIsOpen) {
    type("text");
    m_dialogs->unsavedAnswer = false;
    ModalOverlay* about = AboutDialog::create(m_app->window());
    about->open();
    EXPECT_FALSE(m_app->window()->close());
    // The refusal comes before the question, so the count is still zero and only the later close
    // raises it to one.
    EXPECT_EQ(m_dialogs->unsavedAsked, 0);
    about->done(ModalOverlay::noAnswer);
    delete about;
    EXPECT_TRUE(m_app->window()->close());
    EXPECT_EQ(m_dialogs->unsavedAsked, 1);
}

// Qt can deliver a second close event to a window that already agreed to close.
TEST_F(CommandsFixture, AWindowThatMayCloseDoesNotAskAgainOnTheNextCloseEvent) {
    type("text");
    m_dialogs->unsavedAnswer = false;
    for (int i = 0; i < 2; ++i) {
        QCloseEvent close;
        QApplication::sendEvent(m_app->window(), &close);
        EXPECT_TRUE(close.isAccepted()) << i;
    }
    // The first event asks and is answered with discard; the second is accepted on the strength of
    // that answer, so the count stays at one.
    EXPECT_EQ(m_dialogs->unsavedAsked, 1);

    // A change after that is guarded again.
    type("more");
    // Cancel tells the two outcomes apart: if the earlier discard still held, the event would be
    // accepted and the count would stay at one.
    m_dialogs->unsavedAnswer.reset();
    QCloseEvent close;
    QApplication::sendEvent(m_app->window(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(m_dialogs->unsavedAsked, 2);
}

}  // namespace sarnel
