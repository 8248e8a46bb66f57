#include "app/views/toolbar/mobile_toolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/menu_style.h"

MobileToolbar::MobileToolbar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands,
                             QWidget* parent)
    : TopBar(editor, settings, commands, barHeight, parent), m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("MobileToolbar"));
    m_menuButton = addIconButton(QStringLiteral("menu"), QStringLiteral("菜单"));
    m_undo = addIconButton(QStringLiteral("undo"), QStringLiteral("撤销"));
    m_save = addIconButton(QStringLiteral("save"), QStringLiteral("保存"));
    m_search = addIconButton(QStringLiteral("find"), QStringLiteral("查找"));
    m_mode = addIconButton(QStringLiteral("toggle_read"), QString());
    connect(m_menuButton, &QToolButton::clicked, this, &MobileToolbar::openMenu);
    // The buttons run the commands they are named after; run without the bar,
    // the save button shows no message when the save fails.
    for (QToolButton* button : {m_undo, m_save, m_search}) {
        const QString id = button->objectName();
        connect(button, &QToolButton::clicked, this, [this, id] { m_commands.run(id, CommandOrigin::toolbar); });
    }
    connect(m_mode, &QToolButton::clicked, this,
            [this] { m_commands.run(QStringLiteral("toggle_read"), CommandOrigin::toolbar, this); });

    connect(m_menu, &QMenu::aboutToShow, this, &MobileToolbar::buildMenu);
    onCommandChosen(m_menu, this, [this](const QString& id) { m_commands.run(id, CommandOrigin::toolbar, this); });
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(&m_editor, &EditorProvider::requestFocus, Qt::QueuedConnection);
    });

    layOutRow(m_menuButton, {m_undo, m_save, m_search, m_mode});
    refresh();
}

void MobileToolbar::openMenu() { m_menu->popup(mapToGlobal(QPoint(m_menuButton->x(), height()))); }

void MobileToolbar::buildMenu() {
    QMenu* menu = m_menu;
    resetMenu(menu);
    addCommandItems(menu, m_commands,
                    {"new", "open", "save", "save_as", "-", "undo", "redo", "-", "find", "replace", "-", "fonts",
                     "to_unicode", "to_menksoft", "-", "menksoft_ime", "oyun_ime", "other_tools", "share",
                     "export_image", "print", "-", "donate", "about", "-", "toggle_theme", "toggle_read"},
                    CommandOrigin::toolbar);
}

void MobileToolbar::refresh() {
    TopBar::refresh();
    setButtonIcon(m_menuButton, QStringLiteral("menu"));
    setButtonIcon(m_undo, QStringLiteral("undo"));
    setButtonIcon(m_save, QStringLiteral("save"));
    setButtonIcon(m_search, QStringLiteral("search"));
    m_undo->setEnabled(m_editor.canUndo());
    refreshModeButton(m_mode);
}
