// The search panel in the running screen: opening and focus, the counter,
// stepping, replacing, closing, and the matches painted in the editor.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/search_panel.h"
#include "app/views/snackbar.h"
#include "app/views/vertical_editor.h"
#include "app_test_support.h"
#include "text_io/menksoft_conversion.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

namespace {

// A Mongolian word and a document with it three times.
const QString kWord = QStringLiteral(u"\u182E\u1823\u1829");
// The word takes three units and each separator three, so the word stands at 0 to 3, 6 to 9 and 12
// to 15. The offsets and caret positions expected in the tests below follow from this layout.
const QString kDocument = kWord + QStringLiteral(u" \u1820 ") + kWord + QStringLiteral(u" \u1821 ") + kWord;

// Starts a fresh application with its own settings file for each test, so themes, font sizes and
// searches don't carry over. The helpers reach the widgets through the running application, and
// most tests drive the panel with key events and button clicks, then compare three places that
// must agree: the search state, the panel's own widgets and the highlights in the editor's
// controller.
class SearchPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_app = std::make_unique<SarnelApp>(m_dir.filePath("settings.ini"));
        // A fatal failure here ends SetUp and gtest skips the test body, so no test works on a
        // window that didn't come up. The focus checks below depend on that window being active.
        ASSERT_TRUE(showActive(*m_app, QSize(900, 500)));
        m_app->editor().setText(kDocument);
        m_app->editor().requestFocus();
        QApplication::processEvents();
    }

    SearchProvider& search() { return m_app->search(); }
    EditorProvider& editor() { return m_app->editor(); }
    SearchPanel& panel() { return *m_app->homeScreen()->searchPanel(); }
    MongolEditableText& keyword() { return panel().keywordField()->editableText(); }
    MongolEditableText& replacement() { return panel().replacementField()->editableText(); }
    MongolEditableText& editorField() { return m_app->homeScreen()->editorView()->textField()->editableText(); }
    HighlightTextEditingController& controller() { return *editor().controller(); }
    // Looked up anew on each call, so after a theme change the expected colours come from the
    // theme the panel has then.
    const ColorScheme& colors() { return themeOf(&panel()).colorScheme; }
    QColor counterColor() { return panel().counter()->palette().color(QPalette::WindowText); }
    template <typename T>
    T* child(const char* name) {
        // Matches the type T as well as the object name, and gives null if either differs. The
        // names used in the tests therefore have to stay equal to the object names set in the
        // panel.
        return panel().findChild<T*>(name);
    }

    // Opens the panel and types `word` into the keyword field.
    void searchFor(const QString& word) {
        // The event loop runs between opening and typing, so the opened panel has settled before
        // the first key arrives. Focus ends up in the keyword field, which is why tests that need
        // the editor request its focus again afterwards.
        search().show();
        QApplication::processEvents();
        typeText(&keyword(), word);
    }

    // Declared before the application: members are destroyed in reverse order, so the application
    // is gone before the directory with its settings file is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SarnelApp> m_app;
};

TEST_F(SearchPanelTest, HiddenAtStartAndTakesNoSpace) {
    EXPECT_FALSE(panel().isVisible());
    // The editor begins at the left edge of its parent, so the hidden panel reserves no strip
    // beside it.
    EXPECT_EQ(m_app->homeScreen()->editorView()->x(), 0);
}

TEST_F(SearchPanelTest, OpeningFocusesTheEmptyKeywordFieldAndTypingHighlightsAtOnce) {
    search().show();
    QApplication::processEvents();
    ASSERT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().width(), SearchPanel::kWidth);
    EXPECT_TRUE(keyword().hasFocus());
    // An empty keyword gives a blank counter in the neutral colour, which differs from a keyword
    // that was searched and not found.
    EXPECT_EQ(panel().counter()->text(), "");
    EXPECT_EQ(counterColor(), colors().onSurfaceVariant);

    typeText(&keyword(), kWord);
    EXPECT_EQ(search().keyword(), kWord);
    EXPECT_EQ(panel().counter()->text(), "1 / 3");
    EXPECT_EQ(counterColor(), colors().primary);
    // Matches are half-open ranges: the three-unit word at 6 is {6, 9}, and 9 is already the space
    // after it.
    EXPECT_EQ(controller().matches(), (QList<SearchMatch>{{0, 3}, {6, 9}, {12, 15}}));
    // The index counts from zero while the counter text counts from one, so index 0 is shown as "1
    // / 3".
    EXPECT_EQ(controller().currentIndex(), 0);
    EXPECT_TRUE(keyword().hasFocus());
}

TEST_F(SearchPanelTest, AKeywordThatDoesNotOccurTurnsTheCounterToTheErrorColour) {
    searchFor(QStringLiteral(u"\u1830"));
    EXPECT_EQ(panel().counter()->text(), QStringLiteral("无结果"));
    EXPECT_EQ(counterColor(), colors().error);
    // The panel isn't in replace mode here, yet the button can be asked: in Qt a hidden widget
    // keeps its own enabled state.
    EXPECT_FALSE(child<QPushButton>("replaceCurrent")->isEnabled());
}

TEST_F(SearchPanelTest, FieldsHaveTheMongolianHintsAndFollowTheDocumentFont) {
    EXPECT_EQ(panel().keywordField()->decoration().hintText, SearchPanel::keywordHint);
    EXPECT_EQ(panel().replacementField()->decoration().hintText, SearchPanel::replacementHint);
    EXPECT_EQ(panel().keywordField()->style()->fontFamily, editor().unicodeFont());
    // These glyph codes turn the document into a Menksoft one, and the fields take its font at
    // once, with no event loop run and without the panel having been opened. The hint carries a
    // style of its own, so its font is checked separately.
    editor().setText(QStringLiteral(u"\uE264\uE265"));
    for (MongolTextField* field : {panel().keywordField(), panel().replacementField()}) {
        EXPECT_EQ(field->style()->fontFamily, EditorProvider::menksoftFont);
        EXPECT_EQ(field->decoration().hintStyle->fontFamily, EditorProvider::menksoftFont);
    }
}

TEST_F(SearchPanelTest, ReplaceModeWidensThePanelAndShowsTheReplaceControls) {
    search().showWithReplace();
    QApplication::processEvents();
    EXPECT_EQ(panel().width(), SearchPanel::kReplaceModeWidth);
    EXPECT_TRUE(panel().replacementField()->isVisible());
    EXPECT_TRUE(child<QPushButton>("replaceAll")->isVisible());
    EXPECT_EQ(child<QToolButton>("replaceToggle")->toolTip(), QStringLiteral("收起"));

    // Leaving replace mode narrows the panel but doesn't close it. The toggle's tooltip names what
    // the next click does, so it changes together with the mode.
    child<QToolButton>("replaceToggle")->click();
    QApplication::processEvents();
    EXPECT_EQ(panel().width(), SearchPanel::kWidth);
    EXPECT_FALSE(panel().replacementField()->isVisible());
    EXPECT_FALSE(child<QPushButton>("replaceAll")->isVisible());
    EXPECT_EQ(child<QToolButton>("replaceToggle")->toolTip(), QStringLiteral("替换"));
}

TEST_F(SearchPanelTest, StepsMoveTheCaretToTheMatchAndWrapAround) {
    searchFor(kWord);
    child<QToolButton>("nextMatch")->click();
    EXPECT_EQ(panel().counter()->text(), "2 / 3");
    // A step places a collapsed caret at the start of the match and doesn't select the word.
    EXPECT_EQ(controller().selection(), TextSelection::collapsed(6));
    EXPECT_EQ(controller().currentIndex(), 1);
    // From index 1 the first click goes back to 0 and the second wraps to 2, the match at 12.
    child<QToolButton>("previousMatch")->click();
    child<QToolButton>("previousMatch")->click();
    EXPECT_EQ(panel().counter()->text(), "3 / 3");
    EXPECT_EQ(controller().selection(), TextSelection::collapsed(12));
}

TEST_F(SearchPanelTest, F3StepsFromTheEditorWhileThePanelShows) {
    editorField().setFocus();
    QTest::keyClick(&editorField(), Qt::Key_F3);  // hidden: nothing to step
    // An index of -1 stands for no current match. The key must leave it so while the panel is
    // hidden.
    EXPECT_EQ(search().currentIndex(), -1);

    searchFor(kWord);
    // Typing the keyword left the focus in the panel. It has to return to the editor, or the key
    // would not show that F3 works from there.
    editor().requestFocus();
    ASSERT_TRUE(editorField().hasFocus());
    QTest::keyClick(&editorField(), Qt::Key_F3);
    EXPECT_EQ(search().currentIndex(), 1);
    // Going back twice from index 1 passes 0 and wraps to 2.
    QTest::keyClick(&editorField(), Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(&editorField(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(search().currentIndex(), 2);
    // F3 and Shift+F3 are used up as commands and leave nothing in the text.
    EXPECT_EQ(editor().text(), kDocument);
}

TEST_F(SearchPanelTest, TypingInTheEditorSearchesAgainAndKeepsTheEditorFocus) {
    searchFor(kWord);
    child<QToolButton>("nextMatch")->click();  // caret at the second match
    editor().requestFocus();
    // The caret goes to the front so that the typed letter shifts every match by one: {0, 3}
    // becomes {1, 4}, and so on. The index then comes from the caret and doesn't stay at 1, where
    // the earlier step had left it.
    QTest::keyClick(&editorField(), Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(controller().selection(), TextSelection::collapsed(0));
    typeText(&editorField(), QStringLiteral(u"\u1820"));
    EXPECT_TRUE(editorField().hasFocus());
    EXPECT_EQ(controller().matches(), (QList<SearchMatch>{{1, 4}, {7, 10}, {13, 16}}));
    EXPECT_EQ(controller().currentIndex(), 0);  // the first match after the caret
    // Deleting a letter of the second match leaves two.
    controller().setSelection(TextSelection::collapsed(9));
    // Offset 9 lies inside {7, 10}, so Backspace removes the unit at 8 and breaks that word. The
    // last match moves from 13 to 12, and being the next one after the caret at 8, it becomes the
    // current one, "2 / 2".
    QTest::keyClick(&editorField(), Qt::Key_Backspace);
    EXPECT_EQ(search().matchInfo(), "2 / 2");
    EXPECT_EQ(controller().matches(), (QList<SearchMatch>{{1, 4}, {12, 15}}));
    // Undo of the whole document searches again too.
    editor().undo();
    // The word occurs three times both before the Backspace and before the typed letter, so this
    // count holds whichever of the two states the undo step returns to.
    EXPECT_EQ(controller().matches().size(), 3);
}

TEST_F(SearchPanelTest, TheEmptyKeywordFieldDoesNotTakeTheFocusBackFromTheEditor) {
    search().show();
    QApplication::processEvents();
    ASSERT_TRUE(keyword().hasFocus());
    editor().requestFocus();
    // Edits in the document reach the search state even while the keyword is empty. The panel may
    // update on them but must not treat them as another opening and pull the focus to its field.
    typeText(&editorField(), QStringLiteral(u"\u1820\u1821"));
    // Runs the event loop once more, so that a focus change put off until then would show in the
    // checks below.
    QApplication::processEvents();
    EXPECT_TRUE(editorField().hasFocus());
    EXPECT_FALSE(keyword().hasFocus());
}

TEST_F(SearchPanelTest, CaseToggleSearchesAgain) {
    editor().setText("ab AB Ab");
    searchFor("AB");
    // Without case, "AB" matches the words at 0, 3 and 6. With case only {3, 5} is left, so the
    // counter falls from three to one.
    EXPECT_EQ(panel().counter()->text(), "1 / 3");
    child<QToolButton>("caseToggle")->click();
    EXPECT_TRUE(search().caseSensitive());
    EXPECT_TRUE(child<QToolButton>("caseToggle")->isChecked());
    EXPECT_EQ(panel().counter()->text(), "1 / 1");
    EXPECT_EQ(controller().matches(), (QList<SearchMatch>{{3, 5}}));
}

TEST_F(SearchPanelTest, ReplaceReplacesTheCurrentMatchAsOneUndoStep) {
    search().showWithReplace();
    QApplication::processEvents();
    typeText(&keyword(), kWord);
    typeText(&replacement(), QStringLiteral(u"\u1830"));
    EXPECT_EQ(search().replacement(), QStringLiteral(u"\u1830"));
    // Read after typing into the two fields and before stepping. The difference of one below
    // therefore also shows that moving to the next match adds no undo step.
    const int undoBefore = editor().undoCount();
    child<QToolButton>("nextMatch")->click();
    child<QPushButton>("replaceCurrent")->click();
    // The match {6, 9} shrinks to one letter, so everything after it moves back by two and the
    // third match goes from 12 to 10. The index stays 1, which now means that match, and the caret
    // is placed at its start.
    EXPECT_EQ(editor().text(), kWord + QStringLiteral(u" \u1820 \u1830 \u1821 ") + kWord);
    EXPECT_EQ(editor().undoCount(), undoBefore + 1);
    EXPECT_EQ(panel().counter()->text(), "2 / 2");  // the former third match
    EXPECT_EQ(controller().selection(), TextSelection::collapsed(10));
    EXPECT_EQ(controller().matches(), (QList<SearchMatch>{{0, 3}, {10, 13}}));
}

TEST_F(SearchPanelTest, ReplaceAllWithAnEmptyReplacementDeletesEveryMatchAndSaysHowMany) {
    search().showWithReplace();
    QApplication::processEvents();
    typeText(&keyword(), kWord);
    // Nothing was typed into the replacement field, so each match is replaced with empty text. The
    // spaces that stood around the middle word are left side by side.
    child<QPushButton>("replaceAll")->click();
    EXPECT_EQ(editor().text(), QStringLiteral(u" \u1820  \u1821 "));
    EXPECT_EQ(m_app->homeScreen()->snackbar()->message(), QStringLiteral("已替换 3 处"));
    EXPECT_EQ(panel().counter()->text(), QStringLiteral("无结果"));
    EXPECT_FALSE(child<QPushButton>("replaceCurrent")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("replaceAll")->isEnabled());
    // One undo brings back all three words, so replacing them counts as a single step. The keyword
    // is still set, and the restored text is searched again without any action in the panel.
    editor().undo();
    EXPECT_EQ(editor().text(), kDocument);
    EXPECT_EQ(panel().counter()->text(), "1 / 3");
}

// A document in the Menksoft code: the word typed in Unicode is highlighted
// alone, as a stem and before a suffix, and replaced in the forms of each place.
TEST_F(SearchPanelTest, AUnicodeKeywordFindsAndReplacesInAMenksoftDocument) {
    const QString suffix = QStringLiteral(u"\u202F\u1824\u1828");
    const QString unicode = kWord + QStringLiteral(u"\u182D\u1823\u182F ") + kWord + u' ' + kWord + suffix;
    // Converted beforehand, so the document holds glyph codes while the keyword typed below stays
    // in Unicode.
    editor().setText(toMenksoft(unicode));
    ASSERT_TRUE(editor().isMenksoftCode());
    search().showWithReplace();
    QApplication::processEvents();
    typeText(&keyword(), kWord);
    EXPECT_EQ(panel().counter()->text(), "1 / 3");
    // The offsets count units of the converted document. The first word has six letters and one
    // glyph for each, so with the space after it the second match starts at 7.
    EXPECT_EQ(controller().matches(), (QList<SearchMatch>{{0, 3}, {7, 10}, {11, 14}}));

    const QString sara = QStringLiteral(u"\u1830\u1820\u1837\u1820");
    typeText(&replacement(), sara);
    child<QPushButton>("replaceAll")->click();
    // The expected text is built in Unicode and then converted as a whole. Comparing with that
    // also checks the glyphs next to each replacement, which can change their form when their
    // neighbour does. The replacement has four letters for three, so later matches move as well.
    EXPECT_EQ(editor().text(),
              toMenksoft(sara + QStringLiteral(u"\u182D\u1823\u182F ") + sara + u' ' + sara + suffix));
    EXPECT_EQ(m_app->homeScreen()->snackbar()->message(), QStringLiteral("已替换 3 处"));
    editor().undo();
    EXPECT_EQ(editor().text(), toMenksoft(unicode));
}

// A press on a panel button takes the focus from the field it was in, but it
// stays in the screen: the window's shortcuts still reach their commands.
TEST_F(SearchPanelTest, ShortcutsStillWorkAfterAButtonPressTookTheFocusFromAField) {
    search().showWithReplace();
    QApplication::processEvents();
    typeText(&keyword(), kWord);
    // A mouse press is sent because calling click() would run the command without moving the
    // focus. The command deletes every match, which leaves the pressed button disabled.
    QTest::mouseClick(child<QPushButton>("replaceAll"), Qt::LeftButton);
    ASSERT_EQ(editor().text(), QStringLiteral(u" \u1820  \u1821 "));
    EXPECT_FALSE(keyword().hasFocus());
    QWidget* focused = QApplication::focusWidget();
    // Key events travel from the focused widget up through its parents, so the focus has to be on
    // the home screen or inside it for its shortcuts to be reached.
    ASSERT_TRUE(focused && (focused == m_app->homeScreen() || m_app->homeScreen()->isAncestorOf(focused)));
    const double fontSize = m_app->settings().fontSize();
    // Sent to whichever widget holds the focus now, and not to a field chosen by the test. The
    // larger font size proves that the command ran.
    QTest::keyClick(focused, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_GT(m_app->settings().fontSize(), fontSize);
}

TEST_F(SearchPanelTest, CloseAndReopenStartEmpty) {
    search().showWithReplace();
    QApplication::processEvents();
    typeText(&keyword(), kWord);
    typeText(&replacement(), QStringLiteral(u"\u1830"));
    child<QToolButton>("close")->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel().isVisible());
    // Closing hands the focus back to the editor, so typing goes on there without a click.
    EXPECT_TRUE(editorField().hasFocus());
    EXPECT_TRUE(controller().matches().isEmpty());

    search().showWithReplace();
    QApplication::processEvents();
    // Reads the texts of the two fields themselves. An emptied search state alone would not show
    // that old words are gone from the screen.
    EXPECT_TRUE(panel().keywordField()->editableText().controller()->text().isEmpty());
    EXPECT_TRUE(panel().replacementField()->editableText().controller()->text().isEmpty());
    EXPECT_EQ(panel().counter()->text(), "");
    EXPECT_FALSE(child<QPushButton>("replaceCurrent")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("replaceAll")->isEnabled());
    EXPECT_TRUE(keyword().hasFocus());
}

// The second round opens the panel that Escape closed in the first, so it also covers opening
// again. The round's flag is printed on failure to tell which field had the focus.
TEST_F(SearchPanelTest, EscapeInEitherFieldClosesThePanel) {
    for (bool inReplacement : {false, true}) {
        search().showWithReplace();
        QApplication::processEvents();
        typeText(&keyword(), kWord);
        MongolEditableText& field = inReplacement ? replacement() : keyword();
        // Typing went into the keyword field, so the focus is set explicitly; in the second round
        // this moves it to the replacement.
        field.setFocus();
        ASSERT_TRUE(field.hasFocus());
        QTest::keyClick(&field, Qt::Key_Escape);
        EXPECT_FALSE(search().isVisible()) << inReplacement;
        EXPECT_TRUE(search().keyword().isEmpty());
    }
}

TEST_F(SearchPanelTest, FindInTheTextsContextMenuSearchesForTheSelection) {
    struct Case {
        const char* name;
        TextSelection selection;
        QString expectedKeyword;
    };
    // The second case has its caret inside the first word, at offset 2, and still expects an empty
    // keyword: only selected text is taken over, not the word around the caret.
    const Case cases[] = {
        {"a selected word is the keyword", TextSelection{0, int(kWord.size())}, kWord},
        {"no selection opens the panel empty", TextSelection::collapsed(2), QString()},
    };
    MongolTextField& field = *m_app->homeScreen()->editorView()->textField();
    for (const Case& c : cases) {
        // Hiding clears the keyword, so the second case can't pass or fail on the word left by the
        // first one.
        search().hide();
        controller().setSelection(c.selection);
        field.showContextMenu(field.mapToGlobal(QPoint(20, 20)));
        QMenu* menu = field.contextMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        QAction* find = nullptr;
        for (QAction* action : menu->actions()) {
            // Compares only the start of the text, so anything shown after the label doesn't
            // matter.
            if (action->text().startsWith(QStringLiteral("查找"))) find = action;
        }
        ASSERT_NE(find, nullptr) << c.name;
        EXPECT_EQ(menu->actions().last(), find) << c.name;
        // Triggers the action directly, without a click in the menu. The menu is closed and events
        // run before the focus is looked at, since an open popup takes the keyboard.
        find->trigger();
        menu->close();
        QApplication::processEvents();
        EXPECT_TRUE(search().isVisible()) << c.name;
        EXPECT_EQ(search().keyword(), c.expectedKeyword) << c.name;
        EXPECT_EQ(keyword().textEditingValue().text, c.expectedKeyword) << c.name;
        // The word is found three times in the document, while an empty keyword finds nothing.
        EXPECT_EQ(search().matches().size(), c.expectedKeyword.isEmpty() ? 0 : 3) << c.name;
        // The window's keyboard goes to the keyword (the offscreen platform
        // leaves no window active once a menu has closed).
        EXPECT_EQ(keyword().window()->focusWidget(), &keyword()) << c.name;
    }
}

TEST_F(SearchPanelTest, TabGoesFromTheKeywordToTheReplacement) {
    search().showWithReplace();
    QApplication::processEvents();
    typeText(&keyword(), "a");
    ASSERT_TRUE(keyword().hasFocus());
    QTest::keyClick(&keyword(), Qt::Key_Tab);
    EXPECT_TRUE(replacement().hasFocus());
    // Tab moves on without adding a tab character to the keyword. The letter typed doesn't occur
    // in the document, so the move needs no match.
    EXPECT_EQ(search().keyword(), "a");
}

// Enter in the keyword steps to the next match, Shift+Enter to the previous;
// Enter in the replacement replaces the current match and steps on. Neither
// puts a line feed into its field.
TEST_F(SearchPanelTest, EnterStepsThroughTheMatchesAndReplaces) {
    searchFor(kWord);
    // Qt reports the main Return key and the keypad's Enter as two different keys, so both are
    // pressed. The index goes from 0 to 1, then 2, and Shift+Return takes it back to 1.
    QTest::keyClick(&keyword(), Qt::Key_Return);
    EXPECT_EQ(search().keyword(), kWord);
    EXPECT_EQ(panel().counter()->text(), "2 / 3");
    QTest::keyClick(&keyword(), Qt::Key_Enter);
    EXPECT_EQ(panel().counter()->text(), "3 / 3");
    QTest::keyClick(&keyword(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(panel().counter()->text(), "2 / 3");
    EXPECT_EQ(controller().selection(), TextSelection::collapsed(6));

    // Switching to replace mode in an open panel keeps the keyword and the current match, so the
    // first Return below replaces the middle word.
    search().toggleReplace();
    QApplication::processEvents();
    typeText(&replacement(), QStringLiteral(u"\u1830"));
    QTest::keyClick(&replacement(), Qt::Key_Return);
    EXPECT_EQ(search().replacement(), QStringLiteral(u"\u1830"));
    EXPECT_EQ(editor().text(), kWord + QStringLiteral(u" \u1820 \u1830 \u1821 ") + kWord);
    EXPECT_EQ(panel().counter()->text(), "2 / 2");
    // No step is needed in between: after the first replacement the former third match is already
    // current, and this Return replaces it.
    QTest::keyClick(&replacement(), Qt::Key_Return);
    EXPECT_EQ(editor().text(), kWord + QStringLiteral(u" \u1820 \u1830 \u1821 \u1830"));
}

// Opening the panel with a selection looks for the selected text; a
// selection over several lines is not a keyword.
TEST_F(SearchPanelTest, OpeningWithASelectionPutsItInTheKeyword) {
    // Offset 4 holds the single letter between the first two words, which occurs once in the
    // document.
    controller().setSelection(TextSelection{4, 5});
    search().show();
    QApplication::processEvents();
    EXPECT_EQ(search().keyword(), QStringLiteral(u"\u1820"));
    EXPECT_EQ(panel().counter()->text(), "1 / 1");
    // Closes the panel so that the next show() is a new opening, which is when the selection is
    // read.
    panel().closePanel();

    editor().setText("one\ntwo");
    // The range {0, 5} covers "one", the line feed and the "t", so it crosses a line and the
    // keyword stays empty.
    controller().setSelection(TextSelection{0, 5});
    search().show();
    QApplication::processEvents();
    EXPECT_EQ(search().keyword(), "");
}

TEST_F(SearchPanelTest, ThemeChangeRepaintsTheMatchesWithoutANewSearch) {
    searchFor(kWord);
    const TextSpan light = editorField().buildTextSpan();
    // Created after the search, so it counts only signals that the theme change causes. Zero means
    // the highlights were recoloured from the matches already there.
    QSignalSpy searched(&search(), &SearchProvider::changed);
    m_app->settings().setThemeMode(ThemeMode::dark);
    QApplication::processEvents();
    ASSERT_EQ(themeOf(&panel()).brightness, Brightness::dark);
    EXPECT_EQ(searched.count(), 0);
    EXPECT_EQ(controller().highlightColor(), AppTheme::searchHighlightColor(Brightness::dark));
    EXPECT_EQ(controller().textColor(), AppTheme::editorTextColor(Brightness::dark));
    // The highlighted span differs from the light one in colours alone, so the text has to be
    // painted again but not laid out again.
    EXPECT_EQ(editorField().buildTextSpan().compareTo(light), RenderComparison::paint);
    EXPECT_EQ(counterColor(), AppTheme::dark().colorScheme.primary);
}

TEST_F(SearchPanelTest, HidingThePanelRemovesTheHighlights) {
    searchFor(kWord);
    ASSERT_FALSE(controller().matches().isEmpty());
    // The matches are gone as soon as hide() returns; no event loop run is needed.
    search().hide();
    EXPECT_TRUE(controller().matches().isEmpty());
}

TEST_F(SearchPanelTest, ControlFAndControlHOpenThePanel) {
    editor().requestFocus();
    QTest::keyClick(&editorField(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search().isVisible());
    EXPECT_FALSE(search().isReplaceMode());
    EXPECT_TRUE(keyword().hasFocus());
    // Ctrl+H is pressed from the editor while the panel is already open. It must switch the mode
    // and also bring the focus back to the keyword.
    editor().requestFocus();
    QTest::keyClick(&editorField(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(search().isReplaceMode());
    EXPECT_TRUE(keyword().hasFocus());
}

// The replace toggle is missing here because its tooltip depends on the mode; it is checked
// together with replace mode above.
TEST_F(SearchPanelTest, ButtonsCarryTheirTooltips) {
    search().show();
    EXPECT_EQ(child<QToolButton>("previousMatch")->toolTip(), QStringLiteral("上一个"));
    EXPECT_EQ(child<QToolButton>("nextMatch")->toolTip(), QStringLiteral("下一个"));
    EXPECT_EQ(child<QToolButton>("caseToggle")->toolTip(), "Aa");
    EXPECT_EQ(child<QToolButton>("close")->toolTip(), QStringLiteral("关闭"));
}

}  // namespace

}  // namespace sarnel
