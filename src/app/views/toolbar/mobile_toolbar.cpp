/*
 * Puts a menu button, the title and four command buttons in one row for narrow windows. A click on
 * the menu button runs openMenu, whose popup call emits aboutToShow and so has buildMenu refill
 * the single menu before it appears; the chosen id goes to m_commands.run, as do the ids of the
 * other buttons. Changes of the editor or the settings arrive through refresh.
 */
#include "app/views/toolbar/mobile_toolbar.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/menu_style.h"

namespace sarnel {

MobileToolbar::MobileToolbar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands,
                             QWidget* parent)
    : TopBar(editor, settings, commands, barHeight, parent), m_menu(new QMenu(this)), m_languageMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("MobileToolbar"));
    m_menuButton = addIconButton(QStringLiteral("menu"), QString());
    m_undo = addIconButton(QStringLiteral("undo"), QString());
    m_save = addIconButton(QStringLiteral("save"), QString());
    // The name is the command id; the icon is called "search" and is set in refresh.
    m_search = addIconButton(QStringLiteral("find"), QString());
    m_mode = addIconButton(QStringLiteral("toggle_read"), QString());
    connect(m_menuButton, &QToolButton::clicked, this, &MobileToolbar::openMenu);
    // The buttons run the commands they are named after; run without the bar,
    // the save button shows no message when the save fails.
    for (QToolButton* button : {m_undo, m_save, m_search}) {
        const QString id = button->objectName();
        connect(button, &QToolButton::clicked, this, [this, id] { m_commands.run(id); });
    }
    connect(m_mode, &QToolButton::clicked, this,
            [this] { m_commands.run(QStringLiteral("toggle_read")); });

    connect(m_menu, &QMenu::aboutToShow, this, &MobileToolbar::buildMenu);
    onCommandChosen(m_menu, this, [this](const QString& id) { m_commands.run(id); });
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        // Queued so that the focus request runs after the menu has finished closing, not while it
        // still holds the keyboard.
        QMetaObject::invokeMethod(&m_editor, &EditorProvider::requestFocus, Qt::QueuedConnection);
    });

    layOutRow(m_menuButton, {m_undo, m_save, m_search, m_mode});
    retranslate();
    // Comes last because it uses all five buttons, which do not exist while TopBar's constructor
    // runs.
    refresh();
}

void MobileToolbar::retranslate() {
    m_menuButton->setToolTip(tr("菜单"));
    // The object names serve as ids for the labels too. The mode button is missing because
    // refreshModeButton sets its tooltip.
    for (QToolButton* button : {m_undo, m_save, m_search}) button->setToolTip(m_commands.label(button->objectName()));
}

void MobileToolbar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The base class calls refresh on a palette or language change, which updates the icons and
    // the mode button.
    TopBar::changeEvent(event);
}

void MobileToolbar::openMenu() {
    // The menu's corner: the left edge of the menu button and the bottom edge of the bar, on the
    // screen. QRect's bottom() is the last row inside, hence the + 1 below: on a screen from 0 to
    // 799 with the bar ending at 48, the menu may be 800 - 48 = 752 pixels high. The limit must be
    // set before popup, which uses it to place the menu.
    const QPoint below = mapToGlobal(QPoint(m_menuButton->x(), height()));
    // A menu taller than the room below the bar scrolls there instead of
    // covering the bar (Qt would move it up the screen).
    if (const QScreen* screen = this->screen()) m_menu->setMaximumHeight(screen->availableGeometry().bottom() + 1 - below.y());
    m_menu->popup(below);
    // popup may still have shifted the menu upwards, so it is put back under the bar.
    if (m_menu->y() < below.y()) m_menu->move(m_menu->x(), below.y());
}

void MobileToolbar::buildMenu() {
    QMenu* menu = m_menu;
    resetMenu(menu);
    addCommandItems(menu, m_commands,
                    {"new", "open", "save", "save_as", "-", "undo", "redo", "-", "find", "replace", "-", "fonts",
                     "to_unicode", "to_menksoft", "-", "menksoft_ime", "oyun_ime", "other_tools", "share",
                     "export_image", "print", "-", "donate", "about", "-", "toggle_theme", "toggle_read"},
                    CommandOrigin::toolbar);
    // The submenu belongs to the bar, not to the menu cleared above, so the same object is used at
    // each opening.
    addFamilyMenu(menu, m_languageMenu, m_commands, CommandTable::languagePrefix);
    addLanguageItems(m_languageMenu, m_settings.language());
}

void MobileToolbar::refresh() {
    TopBar::refresh();
    setButtonIcon(m_menuButton, QStringLiteral("menu"));
    setButtonIcon(m_undo, QStringLiteral("undo"));
    setButtonIcon(m_save, QStringLiteral("save"));
    setButtonIcon(m_search, QStringLiteral("search"));
    // Follows the undo history, as refresh runs on each change the editor reports.
    m_undo->setEnabled(m_editor.canUndo());
    refreshModeButton(m_mode);
}

}  // namespace sarnel
