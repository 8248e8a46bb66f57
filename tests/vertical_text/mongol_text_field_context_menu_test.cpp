// The context menu of the vertical text field: its labelled items, enabled as
// they apply, what they do, the user's own items, and opening it from the
// keyboard.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <gtest/gtest.h>

#include "text_field_fixture.h"

namespace sarnel {

namespace {

// The items of `menu` as "label" or "label (off)", separators left out.
QStringList items(const QMenu* menu) {
    QStringList result;
    // A menu that did not open gives an empty list, so a comparison fails instead of crashing.
    if (!menu) return result;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        // A menu text may carry its shortcut after a tab; section 0 keeps what stands before it,
        // so "剪切\tCtrl+X" gives "剪切".
        const QString label = action->text().section(QLatin1Char('\t'), 0, 0);
        result << (action->isEnabled() ? label : label + QStringLiteral(" (off)"));
    }
    return result;
}

// Finds an item by its label without the shortcut part. The menu must not be null, and the result
// is null when no label matches, so callers that trigger it at once must name an item the menu
// has.
QAction* item(const QMenu* menu, const QString& label) {
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == label) return action;
    }
    return nullptr;
}

class TextFieldContextMenuTest : public TextFieldFixture {
protected:
    // Gives the field `selection`, then right-clicks inside it (or, for a
    // caret, on it) and returns the menu that opened.
    QMenu* openMenuOn(TextSelection selection) {
        // The plain click has to come before setSelection(), because it places a caret and would
        // otherwise undo the range. The right click then aims at the middle of the first selected
        // character, which lies inside the range and so keeps it.
        click(pointAt(selection.start()));
        controller.setSelection(selection);
        settle();
        click(middleOf(selection.start()), 1, Qt::RightButton);
        settle();
        return field->contextMenu();
    }
    void TearDown() override {
        // A test may end with its menu still open; it is closed here before the base class takes
        // down its part.
        if (field && field->contextMenu()) field->contextMenu()->close();
        TextFieldFixture::TearDown();
    }
};

TEST_F(TextFieldContextMenuTest, ItemsAreLabelledAndEnabledAsTheyApply) {
    struct Case {
        const char* name;
        QString clipboard;
        bool readOnly;
        TextSelection selection;
        QStringList expected;
    };
    const QString all = QStringLiteral("剪切 复制 粘贴 全选");
    // The text is 45 characters long and {17, 22} is "delta". Items that do not apply stay in the
    // menu switched off, such as select all on {0, 45}, but a read-only field leaves cut and paste
    // out altogether.
    const Case cases[] = {
        {"a word selected, text to paste", "x", false, {17, 22}, {"剪切", "复制", "粘贴", "全选"}},
        {"a caret, nothing to paste", "", false, TextSelection::collapsed(17),
         {"剪切 (off)", "复制 (off)", "粘贴 (off)", "全选"}},
        {"everything selected", "x", false, {0, 45}, {"剪切", "复制", "粘贴", "全选 (off)"}},
        {"read-only: copy and select all only", "x", true, {17, 22}, {"复制", "全选"}},
    };
    for (const Case& c : cases) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        field->setReadOnly(c.readOnly);
        // A right click on a caret selects the word under it; keep the caret.
        QMenu* menu = nullptr;
        if (c.selection.isCollapsed()) {
            click(pointAt(c.selection.baseOffset));
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QApplication::sendEvent(&editable(), &event);
            menu = field->contextMenu();
        } else {
            menu = openMenuOn(c.selection);
        }
        // Stops the test on a null menu, since the lines after it use the pointer.
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(items(menu), c.expected) << c.name;
        menu->close();
        settle();
    }
}

TEST_F(TextFieldContextMenuTest, TheItemsCutCopyPasteAndSelectAll) {
    QMenu* menu = openMenuOn({17, 22});
    item(menu, QStringLiteral("复制"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("delta"));
    EXPECT_EQ(controller.text(), kText);

    // The range takes in the space after "alpha", so the text that remains starts with "beta" at
    // offset 0.
    menu = openMenuOn({0, 6});
    item(menu, QStringLiteral("剪切"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("alpha "));
    EXPECT_EQ(controller.text(), kText.mid(6));

    menu = openMenuOn({0, 4});  // "beta"
    // The clipboard still holds "alpha " from the cut, so this step depends on the one before.
    // Pasting over "beta" leaves "alpha " followed by the old text from its first line break at
    // 10.
    item(menu, QStringLiteral("粘贴"))->trigger();
    EXPECT_EQ(controller.text(), QStringLiteral("alpha ") + kText.mid(10));

    // A part is selected first, because select all is switched off once everything is selected.
    // The text now has 6 + 35 = 41 characters.
    menu = openMenuOn({0, 4});
    item(menu, QStringLiteral("全选"))->trigger();
    EXPECT_EQ(selection(), (TextSelection{0, int(controller.text().size())}));
}

TEST_F(TextFieldContextMenuTest, TheHookAddsItemsThatGetTheSelectedText) {
    // The starting value tells a hook that never ran from one that was given an empty text.
    QString given = QStringLiteral("not called");
    field->setContextMenuHook([&given](QMenu& menu, const QString& selected) {
        given = selected;
        menu.addAction(QStringLiteral("查找"));
    });
    QMenu* menu = openMenuOn({17, 22});
    EXPECT_EQ(given, QStringLiteral("delta"));
    // The hook's item comes after the built-in ones, so the hook runs on a menu that is already
    // filled.
    EXPECT_EQ(items(menu), (QStringList{"剪切", "复制", "粘贴 (off)", "全选", "查找"}));
}

TEST_F(TextFieldContextMenuTest, TheKeyboardOpensItBesideTheCaret) {
    click(pointAt(14));
    const QRectF caret = render().getLocalRectForCaret({14, TextAffinity::downstream});
    // The menu's corner is compared in screen coordinates, so the caret's corner is converted to
    // them too. The caret stays at 14 in both rounds, so one expected point serves for both.
    const QPoint caretEnd = editable().mapToGlobal(caret.bottomRight().toPoint());
    for (const bool shiftF10 : {false, true}) {
        if (shiftF10) {
            QTest::keyClick(&editable(), Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // The event carries the pointer's position, yet the menu is expected at the caret: for
            // a keyboard event the caret decides.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QApplication::sendEvent(&editable(), &menuKey);
        }
        ASSERT_NE(field->contextMenu(), nullptr) << shiftF10;
        EXPECT_EQ(field->contextMenu()->geometry().topLeft(), caretEnd) << shiftF10;
        // Unlike a right click, opening from the keyboard leaves the caret alone and selects no
        // word.
        EXPECT_EQ(selection(), TextSelection::collapsed(14));
        field->contextMenu()->close();
        settle();
    }
}

}  // namespace

}  // namespace sarnel
