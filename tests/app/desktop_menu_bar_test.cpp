/*
 * Drives the desktop menu bar of a running editor as a person would: a menu is popped up, an item
 * clicked by its command id, and the outcome read back from the editor, the settings, the disk or
 * the fake services. Menu contents are built from the current state when a menu opens, so texts,
 * enabled states and check marks are read after item() has popped the menu up, and a test that
 * merely looks hides it again. Answers for dialogs must be set in the fakes before the command is
 * chosen, because choose() clicks and processes events before it returns. Several tests are one
 * long chain in which each step starts from the document, font or clipboard the step before left
 * behind.
 */
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QToolButton>

#include "app/providers/search_provider.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/menu_style.h"
#include "commands_test_support.h"
#include "vertical_text/editing/focus_node.h"

namespace sarnel {

namespace {

// Qt gives keyboard focus within an active window, which SetUp() has already waited for; the focus
// checks in these tests depend on that.
class DesktopMenuBarTest : public CommandsFixture {
protected:
    DesktopMenuBar& bar() { return *home().menuBar(); }
    // Finds the button by object name among all descendants of the bar. The name has to match
    // exactly, since findChild() gives null otherwise and callers use the result directly.
    QToolButton* button(const char* name) { return bar().findChild<QToolButton*>(name); }
    bool editorFocused() { return editor().focusNode()->hasFocus(); }

    // Moves the focus away from the editor, so that a focus request shows.
    void unfocusEditor() {
        editor().focusNode()->unfocus();
        QApplication::processEvents();
        // A failed ASSERT leaves this helper but not the calling test, so a later "focus came
        // back" check means little once this line has reported a failure.
        ASSERT_FALSE(editorFocused());
    }

    // The labels of `menu`'s items in order, separators as "-".
    static QStringList labels(QMenu* menu) {
        // Called for its side effect: popping the menu up builds its items from the current state.
        // Which action it returns does not matter here.
        item(menu, QString());
        QStringList result;
        for (QAction* action : menu->actions()) result << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menu->hide();
        return result;
    }
};

}  // namespace

// The shortcut labels name this keyboard's keys; the menu titles have mnemonics.
TEST_F(DesktopMenuBarTest, MenusShowTheirItemsWithShortcutLabels) {
    EXPECT_EQ(bar().height(), 44);
    QStringList titles;
    QStringList tooltips;
    // The title's text carries the mnemonic after its ampersand, while the tooltip is the bare
    // word.
    for (QAction* action : bar().menuBar()->actions()) {
        titles << action->text();
        tooltips << action->toolTip();
    }
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "编辑(&E)", "视图(&V)", "帮助(&H)"}));
    EXPECT_EQ(tooltips, (QStringList{"文件", "编辑", "视图", "帮助"}));
    // Label and shortcut share one text, parted by a tab, so both are compared at once. No file
    // has been opened yet, hence neither recent files nor the item that clears them appears before
    // the close item.
    EXPECT_EQ(labels(bar().fileMenu()),
              (QStringList{"新建\tCtrl+N", "打开\tCtrl+O", "-", "保存\tCtrl+S", "另存为\tCtrl+Shift+S", "以其他编码重新打开", "-", "分享",
                           "导出图片…", "打印预览…", "打印…\tCtrl+P", "-", "关闭\tCtrl+W", "退出\tCtrl+Q"}));
    // Redo names the platform's own key (Ctrl+Shift+Z or Ctrl+Y).
    const QString redo = "重做\t" + QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    EXPECT_EQ(labels(bar().editMenu()),
              (QStringList{"撤销\tCtrl+Z", redo, "-", "剪切\tCtrl+X", "复制\tCtrl+C", "粘贴\tCtrl+V", "删除\tDel", "-",
                           "全选\tCtrl+A", "-", "查找\tCtrl+F", "替换\tCtrl+H", "-", "蒙科立 → 标准Unicode",
                           "标准Unicode → 蒙科立"}));
    // The two mode items name the mode a click would switch to, so a light, editable window offers
    // dark mode and read mode.
    EXPECT_EQ(labels(bar().viewMenu()),
              (QStringList{"放大\tCtrl++", "缩小\tCtrl+-", "默认大小\tCtrl+0", "-", "── 标准编码字体 ──", "OyunHaraTig",
                           "OyunAgulaTig", "── 蒙科立编码字体 ──", "MenksoftHara", "-", "深色模式", "阅读模式", "-",
                           "界面语言"}));
    EXPECT_EQ(labels(bar().helpMenu()),
              (QStringList{"感谢作者", "-", "蒙科立输入法官网", "奥云输入法官网", "其他工具", "-", "关于 Sarnel"}));
    // Every item but the headings has an icon.
    for (QMenu* menu : {bar().fileMenu(), bar().editMenu(), bar().viewMenu(), bar().helpMenu()}) {
        item(menu, QString());
        for (QAction* action : menu->actions()) {
            // A missing property converts to false, so an item without the heading mark counts as
            // a command and needs an icon.
            if (!action->isSeparator() && !action->property("heading").toBool()) {
                EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            }
        }
        menu->hide();
    }
}

TEST_F(DesktopMenuBarTest, ClickingAMenuTitleOpensItsMenuBelowTheBar) {
    QMenuBar* menuBar = bar().menuBar();
    // actionGeometry() is in the menu bar's own coordinates, which is what mouseClick() expects
    // for that widget.
    const QRect title = menuBar->actionGeometry(bar().editMenu()->menuAction());
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, title.center());
    QApplication::processEvents();
    ASSERT_TRUE(bar().editMenu()->isVisible());
    // The bar fills rows 0 to 43, so row 44 is the first one below it. It is mapped to the screen
    // because a popup's geometry is in screen coordinates.
    EXPECT_EQ(bar().editMenu()->geometry().top(), bar().mapToGlobal(QPoint(0, 44)).y());
    bar().editMenu()->hide();
}

TEST_F(DesktopMenuBarTest, FileMenuCommands) {
    const QString opened = file("opened.txt", "opened text");
    // The picker's answer holds the content next to the path, and must be in place before the
    // command runs.
    m_files->picked = PickedFile{opened, "opened text"};
    choose(bar().fileMenu(), "open");
    EXPECT_EQ(editor().text(), "opened text");
    EXPECT_EQ(settings().recentFiles(), QStringList{opened});
    EXPECT_TRUE(editorFocused());

    // type() replaces the whole text, so the old words are repeated to make this an edit of the
    // opened file.
    type("opened text, edited");
    unfocusEditor();
    choose(bar().fileMenu(), "save");
    EXPECT_EQ(WorkFolder::read(opened), "opened text, edited");
    EXPECT_FALSE(editor().document().isModified);
    EXPECT_TRUE(editorFocused());

    const QString copy = m_dir.filePath("copy.txt");
    m_files->chosenPath = copy;
    choose(bar().fileMenu(), "save_as");
    EXPECT_EQ(WorkFolder::read(copy), "opened text, edited");
    // Saving under another name moves the document to the new path, which is why the shared file
    // below is named copy.txt.
    EXPECT_EQ(editor().document().filePath, copy);

    choose(bar().fileMenu(), "share");
    ASSERT_TRUE(m_share->sharedPath.has_value());
    EXPECT_EQ(m_share->subject, "copy.txt");

    choose(bar().fileMenu(), "new");
    EXPECT_EQ(editor().text(), "");
    EXPECT_FALSE(editor().document().filePath.has_value());
    // Counted over the whole test. The document was empty before opening and just saved before the
    // new one, so there was nothing to ask; had the dialog come up, its unset answer would have
    // meant cancel.
    EXPECT_EQ(m_dialogs->unsavedAsked, 0);

    choose(bar().fileMenu(), "clear_recent");
    EXPECT_TRUE(settings().recentFiles().isEmpty());
    // Sharing said who took the file; nothing failed since.
    EXPECT_EQ(message(), AppCommands::sharedByMailMessage("copy.txt"));
}

TEST_F(DesktopMenuBarTest, RecentFileItems) {
    QStringList paths;
    // Each file holds its own number, so the text after opening tells which file was read.
    for (int i = 0; i < 10; ++i) paths << file(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    for (const QString& path : paths) settings().addRecentFile(path);  // f9 is the newest
    const QStringList stored = settings().recentFiles();

    QStringList shown;
    item(bar().fileMenu(), QString());
    for (QAction* action : bar().fileMenu()->actions()) {
        if (commandId(action).startsWith("recent:")) {
            shown << action->text();
            // "recent:" is 7 characters long, so mid(7) leaves the full path. The item shows the
            // bare file name and keeps the path for the tooltip.
            EXPECT_EQ(action->toolTip(), commandId(action).mid(7));
        }
    }
    bar().fileMenu()->hide();
    // Ten files were added, yet the menu lists the five newest, newest first.
    EXPECT_EQ(shown, (QStringList{"f9.txt", "f8.txt", "f7.txt", "f6.txt", "f5.txt"}));
    EXPECT_NE(item(bar().fileMenu(), "clear_recent"), nullptr);

    // Opening one keeps the list's order.
    choose(bar().fileMenu(), "recent:" + paths.at(7));
    EXPECT_EQ(editor().text(), "7");
    EXPECT_EQ(editor().document().filePath, paths.at(7));
    EXPECT_EQ(settings().recentFiles(), stored);

    // A file that vanished leaves the document as it is, and says nothing.
    type("7 and more");
    // An answer of false, unlike no answer, does not cancel the command at the unsaved-changes
    // dialog, so the text staying as it is comes from the missing file.
    m_dialogs->unsavedAnswer = false;
    QFile::remove(paths.at(8));
    // choose() asserts that the item exists and is enabled, so a vanished file must still be
    // listed.
    choose(bar().fileMenu(), "recent:" + paths.at(8));
    EXPECT_EQ(editor().text(), "7 and more");
    EXPECT_EQ(editor().document().filePath, paths.at(7));
    EXPECT_EQ(message(), "");

    choose(bar().fileMenu(), "clear_recent");
    // The clearing item goes away together with the last recent file.
    EXPECT_EQ(item(bar().fileMenu(), "clear_recent"), nullptr);
    bar().fileMenu()->hide();
    const QStringList after = labels(bar().fileMenu());
    EXPECT_EQ(after.mid(after.size() - 3), (QStringList{"-", "关闭\tCtrl+W", "退出\tCtrl+Q"}));
}

TEST_F(DesktopMenuBarTest, ARecentFileNameShowsAsItIsAndLongOnesAreShortened) {
    const QString ampersand = file("a&b.txt", "x");
    const QString longName = file(QString(80, QLatin1Char('n')) + ".txt", "y");
    settings().addRecentFile(ampersand);
    settings().addRecentFile(longName);
    // The id holds the path unescaped; the doubled ampersand belongs to the shown text alone.
    QAction* shortItem = item(bar().fileMenu(), "recent:" + ampersand);
    ASSERT_NE(shortItem, nullptr);
    EXPECT_EQ(shortItem->text(), "a&&b.txt");  // "&&" shows one "&", not a mnemonic
    QAction* longItem = item(bar().fileMenu(), "recent:" + longName);
    ASSERT_NE(longItem, nullptr);
    // U+2026 is the ellipsis that ends a shortened name. The file name is 84 characters long, and
    // the width check below makes sure it does not stretch the menu.
    EXPECT_TRUE(longItem->text().endsWith(QChar(0x2026)));
    EXPECT_LT(bar().fileMenu()->width(), 500);
    bar().fileMenu()->hide();
}

// Every Edit command gives the keyboard back to the text, but find and
// replace, which hand it to the search panel.
TEST_F(DesktopMenuBarTest, EditMenuCommandsGiveTheFocusBackButFindAndReplace) {
    // Two values make two undo steps, so undo must land on "a" and not on the empty text.
    type("a");
    type("ab");
    unfocusEditor();
    choose(bar().editMenu(), "undo");
    EXPECT_EQ(editor().text(), "a");
    EXPECT_TRUE(editorFocused());
    unfocusEditor();
    choose(bar().editMenu(), "redo");
    EXPECT_EQ(editor().text(), "ab");
    EXPECT_TRUE(editorFocused());

    // Five letters of Unicode's Mongolian block. Converting there and back must give the same code
    // points in the same order.
    type(QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D"));
    choose(bar().editMenu(), "to_menksoft");
    EXPECT_TRUE(editor().isMenksoftCode());
    EXPECT_EQ(editor().effectiveFont(), "MenksoftHara");
    unfocusEditor();
    choose(bar().editMenu(), "to_unicode");
    EXPECT_FALSE(editor().isMenksoftCode());
    EXPECT_EQ(editor().text(), QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D"));
    EXPECT_TRUE(editorFocused());

    SearchProvider& search = m_app->search();
    choose(bar().editMenu(), "find");
    EXPECT_TRUE(search.isVisible());
    EXPECT_FALSE(search.isReplaceMode());
    // Hidden first, so that the panel being visible again below is the work of the replace
    // command.
    search.hide();
    choose(bar().editMenu(), "replace");
    EXPECT_TRUE(search.isVisible());
    EXPECT_TRUE(search.isReplaceMode());
    EXPECT_FALSE(editorFocused());
}

// A click anywhere on the bar that runs nothing (a greyed button, the title,
// the empty stretch) leaves the keyboard in the text.
TEST_F(DesktopMenuBarTest, AClickOnTheBarThatRunsNothingLeavesTheKeyboardInTheText) {
    editor().requestFocus();
    QApplication::processEvents();
    ASSERT_TRUE(editorFocused());
    // Remembers the very widget that has the keyboard, so the loop notices focus moving to another
    // widget even if it is close by.
    QWidget* const field = QApplication::focusWidget();
    // A fresh document has no history, which greys both buttons; an enabled one would run a
    // command and defeat the test.
    ASSERT_FALSE(button("undo")->isEnabled());
    ASSERT_FALSE(button("redo")->isEnabled());
    const std::pair<const char*, QPoint> places[] = {
        {"undo", button("undo")->mapTo(&bar(), button("undo")->rect().center())},
        {"redo", button("redo")->mapTo(&bar(), button("redo")->rect().center())},
        {"title", QPoint(bar().width() / 2, bar().height() / 2)},
        {"stretch", QPoint(bar().width() * 3 / 4, bar().height() / 2)},
    };
    for (const auto& [name, place] : places) {
        // Clicks the child under the point, or the bar itself where there is none. The places are
        // in bar coordinates, so mapFrom() converts them to the target's.
        QWidget* target = bar().childAt(place) ? bar().childAt(place) : &bar();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&bar(), place));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), field) << name;
        EXPECT_TRUE(editorFocused()) << name;
    }
}

// Cut, copy, paste, delete and select all do what their keys do, and apply
// only where they can.
TEST_F(DesktopMenuBarTest, EditMenuClipboardCommands) {
    // Pops the menu up for each question, so the answer reflects the current selection, clipboard
    // and mode. An item that is not there counts as disabled, and the state is read before the
    // menu is hidden.
    const auto enabled = [this](const char* id) {
        QAction* action = item(bar().editMenu(), id);
        const bool result = action && action->isEnabled();
        bar().editMenu()->hide();
        return result;
    };
    // The clipboard outlives a single test, so text left by an earlier one could enable paste.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(enabled("select_all"));
    EXPECT_FALSE(enabled("paste"));
    editor().controller()->setValue(TextEditingValue("abc xyz", TextSelection{0, 3}));
    for (const char* id : {"cut", "copy", "delete", "select_all"}) EXPECT_TRUE(enabled(id)) << id;

    choose(bar().editMenu(), "copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
    choose(bar().editMenu(), "cut");
    EXPECT_EQ(editor().text(), " xyz");
    EXPECT_TRUE(editorFocused());
    // Cutting removed the selected text and left no selection, so the commands that need one are
    // greyed again.
    for (const char* id : {"cut", "copy", "delete"}) EXPECT_FALSE(enabled(id)) << id;
    // Offset 4 is the end of " xyz". Pasting "abc" there gives the 7 characters that select all
    // then covers as 0 to 7.
    editor().controller()->setSelection(TextSelection::collapsed(4));
    choose(bar().editMenu(), "paste");
    EXPECT_EQ(editor().text(), " xyzabc");
    choose(bar().editMenu(), "select_all");
    EXPECT_EQ(editor().controller()->selection(), (TextSelection{0, 7}));
    // Selects just the leading space, so deleting it leaves "xyzabc".
    editor().controller()->setSelection(TextSelection{0, 1});
    choose(bar().editMenu(), "delete");
    EXPECT_EQ(editor().text(), "xyzabc");

    // Read mode does not edit.
    settings().toggleReadMode();
    // With three characters selected and text on the clipboard, these commands would apply in edit
    // mode; read mode alone greys them.
    editor().controller()->setSelection(TextSelection{0, 3});
    for (const char* id : {"cut", "paste", "delete"}) EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(DesktopMenuBarTest, ViewMenuCommandsReturnTheFocusToTheEditor) {
    unfocusEditor();
    choose(bar().viewMenu(), "zoom_in");
    EXPECT_EQ(settings().fontSize(), 24.0);
    EXPECT_TRUE(editorFocused());
    choose(bar().viewMenu(), "zoom_out");
    // The size goes from 22 to 24, then in two steps to 20. Stopping after one step would land on
    // the default of 22 and leave the reset nothing to show.
    choose(bar().viewMenu(), "zoom_out");
    EXPECT_EQ(settings().fontSize(), 20.0);
    choose(bar().viewMenu(), "zoom_reset");
    EXPECT_EQ(settings().fontSize(), 22.0);

    // choose() needs an enabled item, which this font is while the document is not in Menksoft
    // code.
    choose(bar().viewMenu(), "font:OyunAgulaTig");
    EXPECT_EQ(editor().effectiveFont(), "OyunAgulaTig");
    // A font chosen here comes back at the next start.
    EXPECT_EQ(QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat).value("font_family").toString(),
              "OyunAgulaTig");
    EXPECT_TRUE(editorFocused());

    choose(bar().viewMenu(), "toggle_theme");
    EXPECT_EQ(settings().themeMode(), ThemeMode::dark);
    // The item names the theme a click would bring, so it changes once dark is on. item() leaves
    // the menu open, hence the hide() that follows.
    EXPECT_EQ(item(bar().viewMenu(), "toggle_theme")->text(), "浅色模式");
    bar().viewMenu()->hide();
    choose(bar().viewMenu(), "toggle_theme");
    EXPECT_EQ(settings().themeMode(), ThemeMode::light);

    unfocusEditor();
    choose(bar().viewMenu(), "toggle_read");
    EXPECT_TRUE(settings().readMode());
    EXPECT_EQ(item(bar().viewMenu(), "toggle_read")->text(), "编辑模式");
    bar().viewMenu()->hide();
    choose(bar().viewMenu(), "toggle_read");
    EXPECT_FALSE(settings().readMode());
}

TEST_F(DesktopMenuBarTest, FontItemsFollowTheCode) {
    struct Expected {
        QString family;
        bool enabled;
        bool checked;
    };
    // Checks one row per font. Bold text goes with the check mark, and the mark's colour is
    // compared on the checked row alone. The ASSERT ends this lambda, not the test.
    const auto check = [&](const QList<Expected>& rows, const QColor& markColor) {
        for (const Expected& row : rows) {
            QAction* action = item(bar().viewMenu(), "font:" + row.family);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isEnabled(), row.enabled) << row.family.toStdString();
            EXPECT_EQ(action->isChecked(), row.checked) << row.family.toStdString();
            EXPECT_EQ(action->font().bold(), row.checked) << row.family.toStdString();
            if (row.checked) {
                EXPECT_EQ(action->property("textColor").value<QColor>(), markColor);
            }
        }
        bar().viewMenu()->hide();
    };
    // Expected colours come from the theme in use, not from fixed values: primary marks a standard
    // font, tertiary a Menksoft one.
    const ColorScheme& scheme = themeOf(&bar()).colorScheme;
    type(QStringLiteral(u"\u182A\u1822"));
    check({{"OyunHaraTig", true, true}, {"OyunAgulaTig", true, false}, {"MenksoftHara", false, false}}, scheme.primary);
    choose(bar().viewMenu(), "font:OyunAgulaTig");
    check({{"OyunHaraTig", true, false}, {"OyunAgulaTig", true, true}, {"MenksoftHara", false, false}}, scheme.primary);

    // After converting, the enabled fonts swap sides and the check moves to the Menksoft font,
    // although OyunAgulaTig was chosen just before.
    editor().convertToMenksoft();
    check({{"OyunHaraTig", false, false}, {"OyunAgulaTig", false, false}, {"MenksoftHara", true, true}},
          scheme.tertiary);
    // The headings are never enabled.
    item(bar().viewMenu(), QString());
    int headings = 0;
    for (QAction* action : bar().viewMenu()->actions()) {
        if (action->property("heading").toBool()) {
            ++headings;
            EXPECT_FALSE(action->isEnabled());
            EXPECT_EQ(bar().viewMenu()->actionGeometry(action).height(), MenuStyle::headingHeight);
        }
    }
    bar().viewMenu()->hide();
    // Without this count the loop would pass even if no item were marked as a heading.
    EXPECT_EQ(headings, 2);
}

TEST_F(DesktopMenuBarTest, HelpMenuCommands) {
    choose(bar().helpMenu(), "donate");
    EXPECT_EQ(m_dialogs->donationShown, 1);
    choose(bar().helpMenu(), "about");
    EXPECT_EQ(m_dialogs->aboutShown, 1);
    choose(bar().helpMenu(), "menksoft_ime");
    choose(bar().helpMenu(), "oyun_ime");
    choose(bar().helpMenu(), "other_tools");
    // The addresses are those startApp() passes to setWebLinks(). Comparing whole lists also
    // checks the order and that nothing else was opened.
    EXPECT_EQ(m_opener->opened, (QList<QUrl>{QUrl("http://ime.example.com/download"), QUrl("http://oyun.example.com/"),
                                             QUrl("https://tools.example.com/")}));
}

TEST_F(DesktopMenuBarTest, ALinkWithoutAUsableAddressIsDisabledAndOpensNothing) {
    // One address for each way to be unusable: empty, not a URL, and a scheme that is not a web
    // one.
    m_app->commands().setWebLinks({"", "not an address", "ftp://tools.example.com/"});
    for (const char* id : {"menksoft_ime", "oyun_ime", "other_tools"}) {
        QAction* link = item(bar().helpMenu(), id);
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(link->isEnabled()) << id;
        bar().helpMenu()->hide();
        // Runs the command directly, past the greyed item, so the command itself has to refuse the
        // address.
        m_app->commands().run(id);
    }
    EXPECT_TRUE(m_opener->opened.isEmpty());
}

TEST_F(DesktopMenuBarTest, TitleAndButtonsFollowTheState) {
    EXPECT_EQ(bar().title(), "未命名文档");
    EXPECT_FALSE(button("undo")->isEnabled());
    EXPECT_FALSE(button("redo")->isEnabled());
    type("a");
    // The trailing asterisk marks unsaved changes.
    EXPECT_EQ(bar().title(), "未命名文档 *");
    EXPECT_TRUE(button("undo")->isEnabled());

    // No events are processed between a click and its checks, so the buttons have to follow the
    // history at once.
    QTest::mouseClick(button("undo"), Qt::LeftButton);
    EXPECT_EQ(editor().text(), "");
    EXPECT_FALSE(button("undo")->isEnabled());
    EXPECT_TRUE(button("redo")->isEnabled());
    QTest::mouseClick(button("redo"), Qt::LeftButton);
    EXPECT_EQ(editor().text(), "a");

    EXPECT_EQ(button("toggle_theme")->toolTip(), "切换主题");
    QTest::mouseClick(button("toggle_theme"), Qt::LeftButton);
    EXPECT_EQ(settings().themeMode(), ThemeMode::dark);
    // The icon stands for the theme a click would bring, so dark mode shows the light one.
    EXPECT_TRUE(button("toggle_theme")->property("iconKey").toString().startsWith("light_mode"));

    EXPECT_EQ(button("toggle_read")->toolTip(), "阅读模式");
    QTest::mouseClick(button("toggle_read"), Qt::LeftButton);
    EXPECT_TRUE(settings().readMode());
    EXPECT_EQ(button("toggle_read")->toolTip(), "编辑模式");
}

}  // namespace sarnel
