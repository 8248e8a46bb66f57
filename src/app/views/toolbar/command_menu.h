#pragma once

#include <QString>
#include <functional>

class AppCommands;
class QAction;
class QMenu;
class QObject;
class SettingsProvider;

// One item of a command menu: the command id, a Material icon name, the
// label and an optional shortcut label.
struct CommandItem {
    QString id;
    QString icon;
    QString label;
    QString shortcutLabel = {};
};

// Adds `item` to `menu`; the id is kept as the action's data. The label is
// shown as it is ("&" is not a mnemonic), the shortcut label grey at the right.
QAction* addCommandItem(QMenu* menu, const CommandItem& item);

// The command id of an action made by addCommandItem.
QString commandId(const QAction* action);

// Runs `dispatch` with the id of the item chosen in `menu`, once the menu has
// closed; not at all when `context` is gone by then.
void onCommandChosen(QMenu* menu, QObject* context, std::function<void(const QString&)> dispatch);

// The three web link items; an item whose address cannot be opened is disabled.
void addWebLinkItems(QMenu* menu, const AppCommands& commands);

// The items of the encodings a file can be read again in ("reopen:UTF-8", ...),
// the one `current` checked.
void addEncodingItems(QMenu* menu, const QString& current);

// The theme and read-mode items, labelled for the current state: "深色模式" or
// "浅色模式", then "阅读模式" or "编辑模式".
void addThemeAndModeItems(QMenu* menu, const SettingsProvider& settings);
