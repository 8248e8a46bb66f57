#include <QShortcutEvent>
#include <QSet>
#include "app/providers/search_provider.h"
#include "app/screens/shortcuts_wrapper.h"
#include "app/views/dialogs/unsaved_dialog.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/vertical_editor.h"
#include "commands_test_support.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

namespace {

// The parameter is the modifier held down, so each TEST_P runs once per modifier. Tests on
// CommandsFixture itself run once.
class ShortcutsWrapperTest : public CommandsFixture, public ::testing::WithParamInterface<Qt::KeyboardModifier> {
protected:
    void SetUp() override {
        CommandsFixture::SetUp();
        editor().requestFocus();
        // Pending events are handled first so that the focus change has taken effect before it is
        // checked.
        QApplication::processEvents();
        // A failure here keeps the test body from running, so no key is pressed with the focus in
        // the wrong place.
        ASSERT_EQ(QApplication::focusWidget(), &home().editorView()->textField()->editableText());
    }
    Qt::KeyboardModifiers command() const { return GetParam(); }
};

}  // namespace

// Every binding works with Control and with Meta (Command) while the text field has the focus.
TEST_P(ShortcutsWrapperTest, EveryBindingReachesItsCommand) {
    press(Qt::Key_Equal, command());
    EXPECT_EQ(settings().fontSize(), 24.0);
    press(Qt::Key_Minus, command());
    press(Qt::Key_Minus, command());
    EXPECT_EQ(settings().fontSize(), 20.0);

    press(Qt::Key_F, command());
    EXPECT_TRUE(m_app->search().isVisible());
    EXPECT_FALSE(m_app->search().isReplaceMode());
    m_app->search().hide();
    editor().requestFocus();
    press(Qt::Key_H, command());
    EXPECT_TRUE(m_app->search().isReplaceMode());
    editor().requestFocus();

    const QString path = file("opened.txt", "opened");
    m_files->picked = PickedFile{path, "opened"};
    press(Qt::Key_O, command());
    EXPECT_EQ(editor().text(), "opened");
    EXPECT_EQ(settings().recentFiles(), QStringList{path});

    type("opened, edited");
    press(Qt::Key_S, command());
    EXPECT_EQ(WorkFolder::read(path), "opened, edited");
    m_files->chosenPath = m_dir.filePath("copy.txt");
    press(Qt::Key_S, command() | Qt::ShiftModifier);
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("copy.txt")), "opened, edited");
    EXPECT_EQ(editor().document().filePath, m_dir.filePath("copy.txt"));
    EXPECT_EQ(settings().recentFiles().value(0), m_dir.filePath("copy.txt"));  // Save As adds the file

    press(Qt::Key_N, command());
    EXPECT_EQ(editor().text(), "");
    EXPECT_EQ(m_dialogs->unsavedAsked, 0);

    // Close asks about unsaved text, then leaves an empty new document.
    type("unsaved");
    m_dialogs->unsavedAnswer = false;
    press(Qt::Key_W, command());
    EXPECT_EQ(m_dialogs->unsavedAsked, 1);
    EXPECT_EQ(editor().text(), "");
    EXPECT_FALSE(editor().document().filePath);
    EXPECT_TRUE(m_app->window()->isVisible());

    // Quit asks too; cancelled, the window stays.
    type("unsaved again");
    m_dialogs->unsavedAnswer = std::nullopt;
    press(Qt::Key_Q, command());
    EXPECT_EQ(m_dialogs->unsavedAsked, 2);
    EXPECT_TRUE(m_app->window()->isVisible());
    m_dialogs->unsavedAnswer = false;
    press(Qt::Key_Q, command());
    EXPECT_FALSE(m_app->window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ControlAndMeta, ShortcutsWrapperTest, ::testing::Values(Qt::ControlModifier, Qt::MetaModifier));

// Control with "+" zooms in however it is typed, Control+0 goes back to the
// default size; the undo keys are not application shortcuts.
TEST_F(CommandsFixture, ZoomKeysAndTheUndoKeys) {
    EXPECT_EQ(home().shortcuts()->boundIds(), (QStringList{"new", "open", "save", "save_as", "print", "close", "quit", "find",
                                                           "replace", "zoom_in", "zoom_out", "zoom_reset"}));

    editor().requestFocus();
    QApplication::processEvents();
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(settings().fontSize(), 30.0);
    press(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(settings().fontSize(), 28.0);
    press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(settings().fontSize(), 22.0);

    // Control+Z reaches the field's own history, not the document's.
    QWidget* field = &home().editorView()->textField()->editableText();
    QTest::keyClicks(field, "a");
    QTest::qWait(2 * detail::TextEditingHistory::kThrottleMs);
    QTest::keyClicks(field, "b");
    QTest::qWait(2 * detail::TextEditingHistory::kThrottleMs);
    ASSERT_EQ(editor().text(), "ab");
    const int documentUndoSteps = editor().undoCount();
    press(Qt::Key_Z, Qt::ControlModifier);
    // The field went back in its history; the document recorded that as one more step.
    EXPECT_NE(editor().text(), "ab");
    EXPECT_EQ(editor().undoCount(), documentUndoSteps + 1);
}

// One press may match several keys of a command at once (on X11, Control
// with Shift and "=" is both "Ctrl++" and "Ctrl+Shift+="): it runs the command,
// which no other command's keys can be mistaken for.
TEST_F(CommandsFixture, APressMatchingSeveralKeysOfACommandRunsIt) {
    QSet<QKeySequence> bound;
    for (const QString& id : home().shortcuts()->boundIds()) {
        for (const QKeySequence& key : home().shortcuts()->action(id)->shortcuts()) {
            EXPECT_FALSE(bound.contains(key)) << key.toString().toStdString() << " is bound twice";
            bound.insert(key);
        }
    }
    QShortcutEvent ambiguous(QKeySequence(QStringLiteral("Ctrl++")), 0, true);
    QCoreApplication::sendEvent(home().shortcuts()->action("zoom_in"), &ambiguous);
    QApplication::processEvents();
    EXPECT_EQ(settings().fontSize(), SettingsProvider::defaultFontSize + SettingsProvider::zoomStep);
}

TEST_F(CommandsFixture, ShortcutsAreQuietWhileADialogIsOpen) {
    editor().requestFocus();
    QApplication::processEvents();
    ModalOverlay* dialog = UnsavedDialog::create(m_app->window());
    dialog->open();
    QApplication::processEvents();
    press(Qt::Key_Equal);
    press(Qt::Key_F);
    EXPECT_EQ(settings().fontSize(), 22.0);
    EXPECT_FALSE(m_app->search().isVisible());
    dialog->done(ModalOverlay::noAnswer);
    delete dialog;
    // The same key works again, so the silence before came from the open dialog and not from a
    // press that went astray.
    press(Qt::Key_Equal);
    EXPECT_EQ(settings().fontSize(), 24.0);
}

TEST_F(CommandsFixture, ShortcutsWorkWhereverTheFocusIsInTheScreen) {
    // The focus leaves the text field and goes to the screen itself, so the shortcut cannot depend
    // on the field receiving the key.
    editor().focusNode()->unfocus();
    home().setFocus();
    QApplication::processEvents();
    press(Qt::Key_Equal);
    EXPECT_EQ(settings().fontSize(), 24.0);
    resizeTo(kNarrowWidth);  // the compact layout has the same shortcuts
    press(Qt::Key_Minus);
    EXPECT_EQ(settings().fontSize(), 22.0);
}

}  // namespace sarnel
