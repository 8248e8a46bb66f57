#include "app/views/toolbar/desktop_menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QToolTip>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/screens/app_commands.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/material_icon.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/menu_style.h"

namespace {

// Widest a recent file's name is shown before it ends in an ellipsis.
constexpr int kRecentNameWidth = 260;

void addHeading(QMenu* menu, const QString& text) {
    QAction* heading = menu->addAction(text);
    heading->setProperty("heading", true);
    heading->setEnabled(false);
}

}  // namespace

DesktopMenuBar::DesktopMenuBar(EditorProvider& editor, SettingsProvider& settings, AppCommands& commands,
                               QWidget* parent)
    : TopBar(editor, settings, commands, barHeight, parent), m_menuBar(new QMenuBar(this)) {
    setObjectName(QStringLiteral("DesktopMenuBar"));
    m_menuBar->setNativeMenuBar(false);  // the bar is part of the window's own layout
    m_menuBar->setFixedHeight(barHeight);  // menus open 44 pixels below the bar's top
    m_menuBar->installEventFilter(this);
    m_fileMenu = addMenu(QStringLiteral("文件"), &DesktopMenuBar::buildFileMenu, &DesktopMenuBar::handleFileAction);
    m_editMenu = addMenu(QStringLiteral("编辑"), &DesktopMenuBar::buildEditMenu, &DesktopMenuBar::handleEditAction);
    m_viewMenu = addMenu(QStringLiteral("视图"), &DesktopMenuBar::buildViewMenu, &DesktopMenuBar::handleViewAction);
    m_helpMenu = addMenu(QStringLiteral("帮助"), &DesktopMenuBar::buildHelpMenu, &DesktopMenuBar::handleHelpAction);

    m_undo = addIconButton(QStringLiteral("undo"), QStringLiteral("撤销"));
    m_redo = addIconButton(QStringLiteral("redo"), QStringLiteral("重做"));
    m_theme = addIconButton(QStringLiteral("toggle_theme"), QStringLiteral("切换主题"));
    m_mode = addIconButton(QStringLiteral("toggle_read"), QString());
    connect(m_undo, &QToolButton::clicked, &m_editor, &EditorProvider::undo);
    connect(m_redo, &QToolButton::clicked, &m_editor, &EditorProvider::redo);
    connect(m_theme, &QToolButton::clicked, &m_settings, &SettingsProvider::toggleTheme);
    connect(m_mode, &QToolButton::clicked, &m_settings, &SettingsProvider::toggleReadMode);

    layOutRow(m_menuBar, {m_undo, m_redo, m_theme, m_mode});
    styleMenuTitles();
    refresh();
}

QMenu* DesktopMenuBar::addMenu(const QString& title, void (DesktopMenuBar::*build)(),
                               void (DesktopMenuBar::*dispatch)(const QString&)) {
    // Parented to the bar, not to the QMenuBar, so that the menu bar's style
    // sheet does not reach the menus.
    auto* menu = new QMenu(title, this);
    menu->menuAction()->setToolTip(title);
    m_menuBar->addMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, build);
    menu->installEventFilter(this);
    onCommandChosen(menu, this, [this, dispatch](const QString& id) { (this->*dispatch)(id); });
    return menu;
}

void DesktopMenuBar::handleFileAction(const QString& id) { m_commands.handleFileAction(id); }
void DesktopMenuBar::handleEditAction(const QString& id) { m_commands.handleEditAction(id); }
void DesktopMenuBar::handleViewAction(const QString& id) { m_commands.handleViewAction(id); }
void DesktopMenuBar::handleHelpAction(const QString& id) { m_commands.handleHelpAction(id); }

void DesktopMenuBar::buildFileMenu() {
    QMenu* menu = m_fileMenu;
    resetMenu(menu);
    addCommandItem(menu, {"new", "note_add", "新建", "⌘N"});
    addCommandItem(menu, {"open", "folder_open", "打开", "⌘O"});
    menu->addSeparator();
    addCommandItem(menu, {"save", "save", "保存", "⌘S"});
    addCommandItem(menu, {"save_as", "save_as", "另存为", "⇧⌘S"});
    menu->addSeparator();
    addCommandItem(menu, {"share", "share", "分享"});
    addCommandItem(menu, {"export_image", "image", "导出图片…"});
    menu->addSeparator();
    const QStringList recent = m_settings.recentFiles().mid(0, maxRecentItems);
    for (const QString& path : recent) {
        const QString name = menu->fontMetrics().elidedText(path.section(QLatin1Char('/'), -1), Qt::ElideRight,
                                                            kRecentNameWidth);
        QAction* item = addCommandItem(menu, {AppCommands::recentPrefix + path, "history", name});
        item->setToolTip(path);
    }
    menu->setToolTipsVisible(true);
    if (!recent.isEmpty()) {
        menu->addSeparator();
        addCommandItem(menu, {"clear_recent", "delete_sweep", "清除最近文件"});
    }
}

void DesktopMenuBar::buildEditMenu() {
    QMenu* menu = m_editMenu;
    resetMenu(menu);
    addCommandItem(menu, {"undo", "undo", "撤销", "⌘Z"});
    addCommandItem(menu, {"redo", "redo", "重做", "⇧⌘Z"});
    menu->addSeparator();
    addCommandItem(menu, {"find", "search", "查找", "⌘F"});
    addCommandItem(menu, {"replace", "find_replace", "替换", "⌘H"});
    menu->addSeparator();
    addCommandItem(menu, {"to_unicode", "swap_horiz", "蒙科立 → 标准Unicode"});
    addCommandItem(menu, {"to_menksoft", "swap_horiz", "标准Unicode → 蒙科立"});
}

void DesktopMenuBar::buildViewMenu() {
    QMenu* menu = m_viewMenu;
    resetMenu(menu);
    const ColorScheme& s = themeOf(this).colorScheme;
    addCommandItem(menu, {"zoom_in", "zoom_in", "放大", "⌘+"});
    addCommandItem(menu, {"zoom_out", "zoom_out", "缩小", "⌘-"});
    menu->addSeparator();

    // The font items: a radio mark, filled for the editor's font; the group
    // that does not apply to the text is greyed and disabled.
    auto* fonts = new QActionGroup(menu);
    const auto addFont = [&](const QString& family, bool applies, const QColor& markColor) {
        QAction* item = addCommandItem(menu, {AppCommands::fontPrefix + family, QString(), family});
        const bool chosen = m_editor.effectiveFont() == family;
        item->setCheckable(true);
        item->setChecked(chosen);
        item->setEnabled(applies);
        item->setActionGroup(fonts);
        QColor iconColor = chosen ? markColor : s.onSurfaceVariant;
        if (!applies) iconColor.setAlphaF(0.25f);
        const QString markIcon = chosen ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked");
        const QIcon mark = materialIcon(markIcon, iconColor, 20);
        QIcon icon(mark);
        icon.addPixmap(mark.pixmap(20, 20), QIcon::Disabled);
        item->setIcon(icon);
        if (chosen) {
            QFont bold = menu->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setProperty("textColor", markColor);
        }
    };
    const bool menksoft = m_editor.isMenksoftCode();
    addHeading(menu, QStringLiteral("── 标准编码字体 ──"));
    for (const QString& family : EditorProvider::standardFonts) addFont(family, !menksoft, s.primary);
    addHeading(menu, QStringLiteral("── 蒙科立编码字体 ──"));
    addFont(EditorProvider::menksoftFont, menksoft, s.tertiary.isValid() ? s.tertiary : s.secondary);
    menu->addSeparator();

    addThemeAndModeItems(menu, m_settings);
}

void DesktopMenuBar::buildHelpMenu() {
    QMenu* menu = m_helpMenu;
    resetMenu(menu);
    addCommandItem(menu, {"donate", "favorite", "感谢作者"});
    menu->addSeparator();
    addWebLinkItems(menu, m_commands);
    menu->addSeparator();
    addCommandItem(menu, {"about", "info", "关于 Sarnel"});
}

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
    TopBar::changeEvent(event);
}

void DesktopMenuBar::refresh() {
    TopBar::refresh();
    setButtonIcon(m_undo, QStringLiteral("undo"));
    setButtonIcon(m_redo, QStringLiteral("redo"));
    m_undo->setEnabled(m_editor.canUndo());
    m_redo->setEnabled(m_editor.canRedo());
    setButtonIcon(m_theme, m_settings.themeMode() == ThemeMode::dark ? QStringLiteral("light_mode")
                                                                      : QStringLiteral("dark_mode"));
    refreshModeButton(m_mode);
}

bool DesktopMenuBar::eventFilter(QObject* watched, QEvent* event) {
    // A menu that opens below the bar stands right on its bottom edge.
    if (event->type() == QEvent::Show && watched->parent() == this) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const QPoint top = mapToGlobal(QPoint(0, 0));
            if (menu->y() >= top.y()) menu->move(menu->x(), top.y() + barHeight);
        }
    }
    // The menu titles show their title as a tooltip.
    if (watched == m_menuBar && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (QAction* action = m_menuBar->actionAt(help->pos())) {
            QToolTip::showText(help->globalPos(), action->toolTip(), m_menuBar);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return TopBar::eventFilter(watched, event);
}
