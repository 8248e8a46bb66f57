/*
 * Puts a menu bar, the document title and four icon buttons in one row for wide windows. Opening a
 * menu emits aboutToShow, which runs its build method; that empties the menu and fills it from the
 * current state, and the id of the chosen item goes to m_commands.run. The buttons take the same
 * route, with their object names as the ids. The encoding and language submenus live as long as
 * the bar and are handed in again at each build. The constructor has to create menus and buttons
 * before retranslate and refresh, since both dereference them.
 */
#include "app/views/toolbar/desktop_menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QToolTip>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/material_icon.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/menu_style.h"

namespace sarnel {

namespace {

// Widest a recent file's name is shown before it ends in an ellipsis.
constexpr int kRecentNameWidth = 260;

// A menu's title without its mnemonic: "文件(&F)" and "&File" as "文件" and "File".
QString withoutMnemonic(QString title) {
    // The first alternative takes a bracketed mnemonic whole, the second just the ampersand before
    // a letter. An ampersand followed by another one does not match, so "A&&B" loses its second
    // ampersand and becomes "A&B", the way Qt displays it.
    static const QRegularExpression mnemonic(QStringLiteral("\\(&[^)]\\)|&(?=[^&])"));
    return title.remove(mnemonic);
}

// A heading is a disabled action, so it cannot be chosen. MenuStyle recognises it by the "heading"
// property, both when it measures the item and when it paints it.
void addHeading(QMenu* menu, const QString& text) {
    QAction* heading = menu->addAction(text);
    heading->setProperty("heading", true);
    heading->setEnabled(false);
}

}  // namespace

DesktopMenuBar::DesktopMenuBar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands,
                               QWidget* parent)
    : TopBar(editor, settings, commands, barHeight, parent), m_menuBar(new QMenuBar(this)) {
    setObjectName(QStringLiteral("DesktopMenuBar"));
    m_menuBar->setNativeMenuBar(false);  // the bar is part of the window's own layout
    m_menuBar->setFixedHeight(barHeight);  // menus open 44 pixels below the bar's top
    // Lets eventFilter answer the tooltip requests for the menu titles.
    m_menuBar->installEventFilter(this);
    // The order of these calls is the order of the titles from left to right.
    m_fileMenu = addMenu(&DesktopMenuBar::buildFileMenu);
    m_editMenu = addMenu(&DesktopMenuBar::buildEditMenu);
    m_viewMenu = addMenu(&DesktopMenuBar::buildViewMenu);
    m_helpMenu = addMenu(&DesktopMenuBar::buildHelpMenu);
    // Their items reach the file and view menus' dispatch as those menus' own.
    m_encodingMenu = new QMenu(this);
    // Not made with addMenu: these two have no build method of their own and are filled while the
    // menu that holds them is built.
    m_languageMenu = new QMenu(this);

    // Each name is also a command id. The tooltips start empty; retranslate sets the first three
    // and refreshModeButton the last.
    m_undo = addIconButton(QStringLiteral("undo"), QString());
    m_redo = addIconButton(QStringLiteral("redo"), QString());
    m_theme = addIconButton(QStringLiteral("toggle_theme"), QString());
    m_mode = addIconButton(QStringLiteral("toggle_read"), QString());
    // F10 opens the first menu; the arrows go on from there.
    auto* openFirstMenu = new QAction(this);
    openFirstMenu->setShortcut(Qt::Key_F10);
    openFirstMenu->setShortcutContext(Qt::WindowShortcut);
    connect(openFirstMenu, &QAction::triggered, this, [this] { m_menuBar->setActiveAction(m_fileMenu->menuAction()); });
    // A shortcut works only once its action has been added to a widget.
    addAction(openFirstMenu);

    for (QToolButton* button : {m_undo, m_redo, m_theme, m_mode}) {
        // Captured by value, because the lambda outlives this loop.
        const QString id = button->objectName();
        connect(button, &QToolButton::clicked, this, [this, id] { m_commands.run(id); });
    }

    layOutRow(m_menuBar, {m_undo, m_redo, m_theme, m_mode});
    styleMenuTitles();
    retranslate();
    // TopBar's constructor cannot do this: a virtual call made there would stop at
    // TopBar::refresh, and the buttons would not exist yet.
    refresh();
}

void DesktopMenuBar::retranslate() {
    // Alt with the underlined letter opens a menu, as F10 opens the first.
    const QList<std::pair<QMenu*, QString>> titles = {
        {m_fileMenu, tr("文件(&F)")},
        {m_editMenu, tr("编辑(&E)")},
        {m_viewMenu, tr("视图(&V)")},
        {m_helpMenu, tr("帮助(&H)")},
    };
    for (const auto& [menu, title] : titles) {
        menu->setTitle(title);
        // A tooltip shows mnemonics literally, so "(&F)" has to go; eventFilter later reads the
        // text from this action.
        menu->menuAction()->setToolTip(withoutMnemonic(title));
    }
    // The mode button is left out here because its label changes with the state; refresh sets it,
    // and TopBar::changeEvent calls refresh on a language change.
    m_undo->setToolTip(m_commands.label(QStringLiteral("undo")));
    m_redo->setToolTip(m_commands.label(QStringLiteral("redo")));
    m_theme->setToolTip(tr("切换主题"));
}

QMenu* DesktopMenuBar::addMenu(void (DesktopMenuBar::*build)()) {
    // Parented to the bar, not to the QMenuBar, so that the menu bar's style
    // sheet does not reach the menus.
    auto* menu = new QMenu(this);
    m_menuBar->addMenu(menu);
    // The signal comes before Qt measures and places the menu, so the freshly built items count in
    // its size.
    connect(menu, &QMenu::aboutToShow, this, build);
    // Lets eventFilter see the Show event and correct the menu's position.
    menu->installEventFilter(this);
    onCommandChosen(menu, this, [this](const QString& id) { m_commands.run(id); });
    // A menu closed without a command (Escape, a click outside) gives the
    // keyboard back to the text too, and the menu bar leaves its keyboard
    // mode; not while the arrows went on to the next menu.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // Queued because the closing menu is still the active popup while aboutToHide is emitted.
        // By the time the lambda runs, either no popup is left or the arrows have opened the
        // neighbouring menu, which must keep the keyboard.
        QMetaObject::invokeMethod(
            this, [this] {
                if (!QApplication::activePopupWidget()) m_editor.requestFocus();
            },
            Qt::QueuedConnection);
    });
    return menu;
}

void DesktopMenuBar::buildFileMenu() {
    QMenu* menu = m_fileMenu;
    resetMenu(menu);
    addCommandItems(menu, m_commands, {"new", "open", "-", "save", "save_as"}, CommandOrigin::menuBar);
    // The submenu is a child of the bar, so clearing the file menu removed its entry but left the
    // submenu object alive for reuse.
    addFamilyMenu(menu, m_encodingMenu, m_commands, CommandTable::reopenPrefix);
    addEncodingItems(m_encodingMenu, m_editor.document().encoding);
    addCommandItems(menu, m_commands, {"-", "share", "export_image", "print_preview", "print", "-"},
                    CommandOrigin::menuBar);
    // Takes the first five paths in the order of the settings: eight stored files give five items,
    // two give two, and an empty list skips the loop.
    const QStringList recent = m_settings.recentFiles().mid(0, maxRecentItems);
    for (const QString& path : recent) {
        // "/home/docs/a.txt" yields "a.txt", and a path without a slash stays whole. The width is
        // measured in the menu's font, so resetMenu must have set that font first.
        const QString name = menu->fontMetrics().elidedText(path.section(QLatin1Char('/'), -1), Qt::ElideRight,
                                                            kRecentNameWidth);
        // The id carries the full path, so a shortened name still opens the right file and two
        // files of the same name stay distinct.
        QAction* item = addCommandItem(menu, {CommandTable::recentPrefix + path, m_commands.icon(CommandTable::recentPrefix), name});
        item->setToolTip(path);
    }
    // QMenu shows no tooltips of its actions unless told to, and the full path would be out of
    // reach.
    menu->setToolTipsVisible(true);
    // Without recent files the command and both separators drop out together, so no stray lines
    // remain.
    if (!recent.isEmpty()) {
        menu->addSeparator();
        addCommandItem(menu, m_commands, "clear_recent", CommandOrigin::menuBar);
        menu->addSeparator();
    }
    addCommandItems(menu, m_commands, {"close", "quit"}, CommandOrigin::menuBar);
}

void DesktopMenuBar::buildEditMenu() {
    QMenu* menu = m_editMenu;
    resetMenu(menu);
    addCommandItems(menu, m_commands,
                    {"undo", "redo", "-", "cut", "copy", "paste", "delete", "-", "select_all", "-", "find", "replace",
                     "-", "to_unicode", "to_menksoft"},
                    CommandOrigin::menuBar);
}

void DesktopMenuBar::buildViewMenu() {
    QMenu* menu = m_viewMenu;
    resetMenu(menu);
    const ColorScheme& s = themeOf(this).colorScheme;
    addCommandItems(menu, m_commands, {"zoom_in", "zoom_out", "zoom_reset", "-"}, CommandOrigin::menuBar);

    // The font items: a radio mark, filled for the editor's font; the group
    // that does not apply to the text is greyed and disabled.
    auto* fonts = new QActionGroup(menu);
    const auto addFont = [&](const QString& family, bool applies, const QColor& markColor) {
        // The family name is part of the id, which tells the dispatcher which font was chosen.
        QAction* item = addCommandItem(menu, {CommandTable::fontPrefix + family, QString(), family});
        const bool chosen = m_editor.effectiveFont() == family;
        item->setCheckable(true);
        item->setChecked(chosen);
        item->setEnabled(applies);
        item->setActionGroup(fonts);
        QColor iconColor = chosen ? markColor : s.onSurfaceVariant;
        // The same opacity resetMenu gives disabled text, so mark and label fade alike.
        if (!applies) iconColor.setAlphaF(0.25f);
        const QString markIcon = chosen ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked");
        const QIcon mark = materialIcon(markIcon, iconColor, 20);
        QIcon icon(mark);
        // Without a pixmap for the disabled mode Qt would derive a grey one itself and alter the
        // already faded colour.
        icon.addPixmap(mark.pixmap(20, 20), QIcon::Disabled);
        item->setIcon(icon);
        if (chosen) {
            QFont bold = menu->font();
            bold.setBold(true);
            item->setFont(bold);
            // MenuStyle applies this colour to enabled items only, so a chosen font whose group
            // does not apply keeps the grey label.
            item->setProperty("textColor", markColor);
        }
    };
    // Exactly one of the two groups is enabled: for Menksoft text the standard fonts get applies =
    // false and the Menksoft font true, otherwise the reverse.
    const bool menksoft = m_editor.isMenksoftCode();
    addHeading(menu, tr("── 标准编码字体 ──"));
    for (const QString& family : EditorProvider::standardFonts) addFont(family, !menksoft, s.primary);
    addHeading(menu, tr("── 蒙科立编码字体 ──"));
    // An invalid colour would be ignored by MenuStyle and leave the label without its accent,
    // hence the fallback to the secondary colour.
    addFont(EditorProvider::menksoftFont, menksoft, s.tertiary.isValid() ? s.tertiary : s.secondary);
    menu->addSeparator();

    addCommandItems(menu, m_commands, {"toggle_theme", "toggle_read"}, CommandOrigin::menuBar);
    menu->addSeparator();
    addFamilyMenu(menu, m_languageMenu, m_commands, CommandTable::languagePrefix);
    addLanguageItems(m_languageMenu, m_settings.language());
}

void DesktopMenuBar::buildHelpMenu() {
    QMenu* menu = m_helpMenu;
    resetMenu(menu);
    addCommandItems(menu, m_commands, {"donate", "-", "menksoft_ime", "oyun_ime", "other_tools", "-", "about"},
                    CommandOrigin::menuBar);
}

// The style sheet holds the colours as text, so it does not follow the theme by itself;
// changeEvent calls this again when the palette changes.
void DesktopMenuBar::styleMenuTitles() {
    const ThemeData& theme = themeOf(this);
    QColor hover = theme.colorScheme.onSurface;
    hover.setAlphaF(0.08f);
    m_menuBar->setStyleSheet(QStringLiteral("QMenuBar { background: transparent; border: none; }"
                                            "QMenuBar::item { color: %1; background: transparent; padding: 6px 12px;"
                                            " margin: 6px 2px; border-radius: 8px; }"
                                            "QMenuBar::item:selected, QMenuBar::item:pressed { background: %2; }")
                                 .arg(cssColor(theme.appBarForeground), cssColor(hover)));
}

void DesktopMenuBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) styleMenuTitles();
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The base class calls the virtual refresh for both event types, which brings the buttons up
    // to date after the titles.
    TopBar::changeEvent(event);
}

// Runs on every change of the editor or the settings, so it must stay cheap; setButtonIcon returns
// early while icon and theme are the same.
void DesktopMenuBar::refresh() {
    TopBar::refresh();
    setButtonIcon(m_undo, QStringLiteral("undo"));
    setButtonIcon(m_redo, QStringLiteral("redo"));
    m_undo->setEnabled(m_editor.canUndo());
    m_redo->setEnabled(m_editor.canRedo());
    setButtonIcon(m_theme, m_commands.icon(QStringLiteral("toggle_theme")));
    refreshModeButton(m_mode);
}

bool DesktopMenuBar::eventFilter(QObject* watched, QEvent* event) {
    // A menu that opens below the bar stands right on its bottom edge.
    if (event->type() == QEvent::Show && watched->parent() == this) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const QPoint top = mapToGlobal(QPoint(0, 0));
            // With the bar's top at y = 100, a menu opened at 140 moves to 144. One that Qt placed
            // above the bar, say at 60, stays where it is.
            if (menu->y() >= top.y()) menu->move(menu->x(), top.y() + barHeight);
        }
    }
    // The menu titles show their title as a tooltip.
    if (watched == m_menuBar && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The action lookup needs the position within the menu bar, the tooltip the one on the
        // screen. Between two titles there is no action, and an old tooltip is taken away.
        if (QAction* action = m_menuBar->actionAt(help->pos())) {
            QToolTip::showText(help->globalPos(), action->toolTip(), m_menuBar);
        } else {
            QToolTip::hideText();
        }
        // Handled here, so QMenuBar does not process the request a second time.
        return true;
    }
    return TopBar::eventFilter(watched, event);
}

}  // namespace sarnel
