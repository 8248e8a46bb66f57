#include "app/views/toolbar/command_menu.h"

#include <QAction>
#include <QMenu>

#include "app/core/app_theme.h"
#include "app/providers/settings_provider.h"
#include "app/screens/app_commands.h"
#include "app/views/material_icon.h"
#include "text_io/text_decoder.h"

QAction* addCommandItem(QMenu* menu, const CommandItem& item) {
    const QColor iconColor = themeOf(menu).colorScheme.onSurfaceVariant;
    QString text = item.label;
    text.replace(QLatin1Char('&'), QStringLiteral("&&")).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!item.shortcutLabel.isEmpty()) text += QLatin1Char('\t') + item.shortcutLabel;
    auto* action = menu->addAction(text);
    action->setData(item.id);
    if (!item.icon.isEmpty()) action->setIcon(materialIcon(item.icon, iconColor, 20));
    return action;
}

QString commandId(const QAction* action) { return action ? action->data().toString() : QString(); }

void onCommandChosen(QMenu* menu, QObject* context, std::function<void(const QString&)> dispatch) {
    QObject::connect(menu, &QMenu::triggered, context, [context, dispatch](QAction* action) {
        const QString id = commandId(action);
        QMetaObject::invokeMethod(context, [dispatch, id] { dispatch(id); }, Qt::QueuedConnection);
    });
}

void addWebLinkItems(QMenu* menu, const AppCommands& commands) {
    const CommandItem links[] = {{"menksoft_ime", "language", "蒙科立输入法官网"},
                                 {"oyun_ime", "language", "奥云输入法官网"},
                                 {"other_tools", "apps", "其他工具"}};
    for (const CommandItem& link : links) addCommandItem(menu, link)->setEnabled(commands.canOpenLink(link.id));
}

void addEncodingItems(QMenu* menu, const QString& current) {
    for (const QString& encoding : chosenEncodings()) {
        QAction* item = addCommandItem(menu, {AppCommands::reopenPrefix + encoding, QString(), encoding});
        item->setCheckable(true);
        item->setChecked(encoding == current || (encoding == EncodingLabel::utf8 && current == EncodingLabel::utf8Bom));
    }
}

void addThemeAndModeItems(QMenu* menu, const SettingsProvider& settings) {
    const bool dark = settings.themeMode() == ThemeMode::dark;
    addCommandItem(menu, {"toggle_theme", dark ? "light_mode" : "dark_mode", dark ? "浅色模式" : "深色模式"});
    const bool reading = settings.readMode();
    addCommandItem(menu, {"toggle_read", reading ? "edit" : "menu_book", reading ? "编辑模式" : "阅读模式"});
}
