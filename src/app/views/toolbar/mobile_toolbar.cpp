#include "app/views/toolbar/mobile_toolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/screens/app_commands.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/menu_style.h"

MobileToolbar::MobileToolbar(EditorProvider& editor, SettingsProvider& settings, AppCommands& commands,
                             QWidget* parent)
    : TopBar(editor, settings, commands, barHeight, parent), m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("MobileToolbar"));
    m_menuButton = addIconButton(QStringLiteral("menu"), QStringLiteral("菜单"));
    m_undo = addIconButton(QStringLiteral("undo"), QStringLiteral("撤销"));
    m_save = addIconButton(QStringLiteral("save"), QStringLiteral("保存"));
    m_search = addIconButton(QStringLiteral("find"), QStringLiteral("查找"));
    m_mode = addIconButton(QStringLiteral("toggle_read"), QString());
    connect(m_menuButton, &QToolButton::clicked, this, &MobileToolbar::openMenu);
    connect(m_undo, &QToolButton::clicked, &m_editor, &EditorProvider::undo);
    // The save button shows no message when the save fails.
    connect(m_save, &QToolButton::clicked, &m_editor, [this] { m_editor.save(); });
    connect(m_search, &QToolButton::clicked, this, [this] { m_commands.handleEditAction(QStringLiteral("find")); });
    // The mode button, like the menu item, first takes the focus away.
    connect(m_mode, &QToolButton::clicked, this, [this] { m_commands.handleToolbarAction(QStringLiteral("toggle_read")); });

    connect(m_menu, &QMenu::aboutToShow, this, &MobileToolbar::buildMenu);
    onCommandChosen(m_menu, this, [this](const QString& id) { m_commands.handleToolbarAction(id); });

    layOutRow(m_menuButton, {m_undo, m_save, m_search, m_mode});
    refresh();
}

void MobileToolbar::openMenu() { m_menu->popup(mapToGlobal(QPoint(m_menuButton->x(), height()))); }

void MobileToolbar::buildMenu() {
    QMenu* menu = m_menu;
    resetMenu(menu);
    addCommandItem(menu, {"new", "note_add", "新建"});
    addCommandItem(menu, {"open", "folder_open", "打开"});
    addCommandItem(menu, {"save", "save", "保存"});
    addCommandItem(menu, {"save_as", "save_as", "另存为"});
    menu->addSeparator();
    addCommandItem(menu, {"undo", "undo", "撤销"});
    addCommandItem(menu, {"redo", "redo", "重做"});
    menu->addSeparator();
    addCommandItem(menu, {"find", "search", "查找"});
    addCommandItem(menu, {"replace", "find_replace", "替换"});
    menu->addSeparator();
    addCommandItem(menu, {"fonts", "font_download", "切换字体"});
    addCommandItem(menu, {"to_unicode", "swap_horiz", "蒙科立→标准"});
    addCommandItem(menu, {"to_menksoft", "swap_horiz", "标准→蒙科立"});
    menu->addSeparator();
    addWebLinkItems(menu, m_commands);
    addCommandItem(menu, {"share", "share", "分享文件"});
    addCommandItem(menu, {"export_image", "image", "导出图片…"});
    menu->addSeparator();
    addCommandItem(menu, {"donate", "favorite", "感谢作者"});
    addCommandItem(menu, {"about", "info", "关于编辑器"});
    menu->addSeparator();
    addThemeAndModeItems(menu, m_settings);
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
