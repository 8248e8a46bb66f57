/*
 * Drives the toolbar of a narrow window through its menu and its buttons, then reads the outcome
 * from the editor, the settings, the saved files and what the fixture recorded of dialogs, sharing
 * and opened pages. Answers a command will need, such as a picked file or a font, are set before
 * the command is chosen. Several tests are about keyboard focus, which has to be placed on purpose
 * beforehand for the result to mean anything.
 */
#include <QScreen>
#include <QSettings>
#include <QToolButton>

#include "app/providers/search_provider.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "commands_test_support.h"
#include "vertical_text/editing/focus_node.h"

namespace sarnel {

namespace {

class MobileToolbarTest : public CommandsFixture {
protected:
    // The window is narrowed only after the base fixture is set up. If the bar does not show, the
    // fatal failure here keeps gtest from running the test body.
    void SetUp() override {
        CommandsFixture::SetUp();
        resizeTo(kNarrowWidth);
        ASSERT_TRUE(bar().isVisible());
    }

    MobileToolbar& bar() { return *home().toolbar(); }
    // Looks the button up by object name at any depth below the bar; the result is null when none
    // matches.
    QToolButton* button(const char* name) { return bar().findChild<QToolButton*>(name); }
    bool editorFocused() { return editor().focusNode()->hasFocus(); }
    // Focus changes may arrive as events, so these are processed before the check. The assertion
    // ends only this helper, not the test that called it.
    void focusEditor() {
        editor().requestFocus();
        QApplication::processEvents();
        ASSERT_TRUE(editorFocused());
    }
};

}  // namespace

TEST_F(MobileToolbarTest, MenuListsTheCommandsInOrder) {
    EXPECT_EQ(bar().height(), 48);
    item(bar().menu(), QString());
    QStringList entries;
    for (QAction* action : bar().menu()->actions()) {
        // A separator becomes "-" and a command "id=text", so one list comparison covers order,
        // grouping and wording. The language entry at the end has an empty id, hence "=界面语言".
        entries << (action->isSeparator() ? QStringLiteral("-") : commandId(action) + "=" + action->text());
        // Nothing has been typed yet, and still undo and redo must be enabled in the menu, while
        // the undo button is expected to be disabled in that state.
        EXPECT_TRUE(action->isSeparator() || action->isEnabled()) << action->text().toStdString();
    }
    bar().menu()->hide();
    EXPECT_EQ(entries, (QStringList{"new=新建", "open=打开", "save=保存", "save_as=另存为", "-", "undo=撤销",
                                    "redo=重做", "-", "find=查找", "replace=替换", "-", "fonts=切换字体",
                                    "to_unicode=蒙科立→标准", "to_menksoft=标准→蒙科立", "-",
                                    "menksoft_ime=蒙科立输入法官网", "oyun_ime=奥云输入法官网",
                                    "other_tools=其他工具", "share=分享文件", "export_image=导出图片…", "print=打印…", "-",
                                    "donate=感谢作者", "about=关于编辑器", "-", "toggle_theme=深色模式", "toggle_read=阅读模式",
                                    "=界面语言"}));
}

TEST_F(MobileToolbarTest, TheMenuButtonOpensTheMenuBelowTheBar) {
    EXPECT_EQ(button("menu")->toolTip(), "菜单");
    QTest::mouseClick(button("menu"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(bar().menu()->isVisible());
    // Right below the bar, and within the screen: a menu taller than the
    // room below scrolls there.
    const QRect menu = bar().menu()->geometry();
    // The bar is 48 high, so its local y of 48 is the first row beneath it; mapping to global
    // matches the menu's geometry, which is in screen coordinates as for any popup.
    EXPECT_EQ(menu.top(), bar().mapToGlobal(QPoint(0, 48)).y());
    EXPECT_LE(menu.bottom(), bar().screen()->geometry().bottom());
    bar().menu()->hide();
}

// One session runs through the commands, each step starting from what the last one left, so the
// order matters: the file opened first is the one saved, and the text typed late is the one `new`
// asks about.
TEST_F(MobileToolbarTest, MenuCommands) {
    const QString opened = file("opened.txt", "opened");
    m_files->picked = PickedFile{opened, "opened"};
    choose(bar().menu(), "open");
    EXPECT_EQ(editor().text(), "opened");
    EXPECT_EQ(settings().recentFiles(), QStringList{opened});

    // type() takes the whole new text rather than an addition: the file held "opened", and
    // "opened!" is what gets saved.
    type("opened!");
    choose(bar().menu(), "save");
    EXPECT_EQ(WorkFolder::read(opened), "opened!");
    m_files->chosenPath = m_dir.filePath("other.txt");
    choose(bar().menu(), "save_as");
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("other.txt")), "opened!");
    choose(bar().menu(), "share");
    // The subject shows that saving under another name made other.txt the current document.
    EXPECT_EQ(m_share->subject, "other.txt");

    type("opened!?");
    choose(bar().menu(), "undo");
    EXPECT_EQ(editor().text(), "opened!");
    choose(bar().menu(), "redo");
    EXPECT_EQ(editor().text(), "opened!?");

    choose(bar().menu(), "find");
    EXPECT_TRUE(m_app->search().isVisible());
    m_app->search().hide();
    choose(bar().menu(), "replace");
    EXPECT_TRUE(m_app->search().isReplaceMode());

    type(QStringLiteral(u"\u182A\u1822"));
    choose(bar().menu(), "to_menksoft");
    EXPECT_TRUE(editor().isMenksoftCode());
    choose(bar().menu(), "to_unicode");
    EXPECT_FALSE(editor().isMenksoftCode());

    choose(bar().menu(), "menksoft_ime");
    choose(bar().menu(), "oyun_ime");
    choose(bar().menu(), "other_tools");
    // Each of the three commands above opens one page, so the total is 3.
    EXPECT_EQ(m_opener->opened.size(), 3);
    choose(bar().menu(), "donate");
    choose(bar().menu(), "about");
    EXPECT_EQ(m_dialogs->donationShown, 1);
    EXPECT_EQ(m_dialogs->aboutShown, 1);

    choose(bar().menu(), "toggle_theme");
    EXPECT_EQ(settings().themeMode(), ThemeMode::dark);
    // The entry names the theme a click would switch to, so in dark mode it offers the light one.
    EXPECT_EQ(item(bar().menu(), "toggle_theme")->text(), "浅色模式");
    bar().menu()->hide();
    choose(bar().menu(), "toggle_read");
    EXPECT_TRUE(settings().readMode());

    // The text has changed since it was saved to other.txt, so `new` has to ask. A count of
    // exactly one also shows that the earlier `open`, on an untouched document, did not ask.
    choose(bar().menu(), "new");
    EXPECT_EQ(m_dialogs->unsavedAsked, 1);  // cancelled: the text stays
    EXPECT_EQ(editor().text(), QStringLiteral(u"\u182A\u1822"));
}

TEST_F(MobileToolbarTest, FontsOpensThePickerAndStoresTheChoice) {
    // The text has the focus before the picker opens, so the check further down can tell that it
    // comes back.
    focusEditor();
    m_dialogs->fontAnswer = "OyunAgulaTig";
    choose(bar().menu(), "fonts");
    EXPECT_EQ(m_dialogs->fontPickerShown, 1);
    EXPECT_EQ(m_dialogs->pickerEffectiveFont, "OyunHaraTig");
    EXPECT_FALSE(m_dialogs->pickerMenksoft);
    EXPECT_EQ(editor().effectiveFont(), "OyunAgulaTig");
    // Reads the setting through a separate QSettings on the same INI file, so the stored key and
    // value are checked and not just what the editor reports.
    EXPECT_EQ(QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat).value("font_family").toString(),
              "OyunAgulaTig");
    EXPECT_TRUE(editorFocused());  // back in the text once the picker closed

    // Closed without a choice: nothing changes.
    m_dialogs->fontAnswer.reset();
    choose(bar().menu(), "fonts");
    EXPECT_EQ(editor().effectiveFont(), "OyunAgulaTig");
}

// After a command, its dialog or the menu closing, the keyboard is back in
// the text, the caret where it was; find and replace hand it to the search panel.
TEST_F(MobileToolbarTest, FocusRules) {
    type("abc");
    for (const char* id : {"save", "undo", "redo", "share", "to_unicode", "to_menksoft", "toggle_theme", "fonts",
                           "donate", "about", "new"}) {
        // Focus is taken away first; otherwise the check would pass for a command that never gives
        // it back.
        editor().focusNode()->unfocus();
        choose(bar().menu(), id);
        EXPECT_TRUE(editorFocused()) << id;
    }
    for (const char* id : {"find", "replace"}) {
        // The opposite start: the text has the focus, so losing it must come from the command.
        // Hiding the panel afterwards lets the next command begin without it.
        focusEditor();
        choose(bar().menu(), id);
        EXPECT_FALSE(editorFocused()) << id;
        m_app->search().hide();
    }
    editor().focusNode()->unfocus();
    bar().openMenu();
    QApplication::processEvents();
    // Escape closes the menu without choosing a command, so the focus can only return because the
    // menu closed. Events are processed before the key, for the menu to open, and after it, for
    // the focus to settle.
    QTest::keyClick(bar().menu(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(editorFocused());
}

TEST_F(MobileToolbarTest, Buttons) {
    EXPECT_EQ(bar().title(), "未命名文档");
    EXPECT_EQ(button("undo")->toolTip(), "撤销");
    EXPECT_FALSE(button("undo")->isEnabled());
    type("a");
    // The " *" after the name marks text that is not saved yet.
    EXPECT_EQ(bar().title(), "未命名文档 *");
    ASSERT_TRUE(button("undo")->isEnabled());
    QTest::mouseClick(button("undo"), Qt::LeftButton);
    EXPECT_EQ(editor().text(), "");

    EXPECT_EQ(button("save")->toolTip(), "保存");
    // The document has no file yet, so saving needs a path to be chosen.
    m_files->chosenPath = m_dir.filePath("saved.txt");
    type("b");
    QTest::mouseClick(button("save"), Qt::LeftButton);
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("saved.txt")), "b");

    EXPECT_EQ(button("find")->toolTip(), "查找");
    QTest::mouseClick(button("find"), Qt::LeftButton);
    EXPECT_TRUE(m_app->search().isVisible());

    // Find has just been opened, so the focus is put back in the text before read mode is tried.
    focusEditor();
    EXPECT_EQ(button("toggle_read")->toolTip(), "阅读模式");
    QTest::mouseClick(button("toggle_read"), Qt::LeftButton);
    EXPECT_TRUE(settings().readMode());
    // The tooltip names the mode a click leads to: reading while editing, editing while reading.
    EXPECT_EQ(button("toggle_read")->toolTip(), "编辑模式");
    QTest::mouseClick(button("toggle_read"), Qt::LeftButton);
    EXPECT_FALSE(settings().readMode());
    EXPECT_TRUE(editorFocused());
}

TEST_F(MobileToolbarTest, ALongTitleEndsInAnEllipsis) {
    const QString path = file(QString(120, QLatin1Char('x')) + ".txt", "text");
    ASSERT_TRUE(editor().openFilePath(path));
    // title() keeps the full name, 120 letters plus ".txt"; only the widget showing it has to stay
    // clear of the undo button.
    EXPECT_EQ(bar().title(), QString(120, QLatin1Char('x')) + ".txt");
    QWidget* title = bar().findChild<QWidget*>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->geometry().right(), button("undo")->geometry().left());
}

}  // namespace sarnel
