#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "app/models/command_table.h"

class QAction;
class QMenu;
class QObject;

namespace sarnel {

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

// Adds the item of command `id` as the table shows it at `origin`: its
// label and icon for the current state, its shortcut label, enabled as its
// rule says.
QAction* addCommandItem(QMenu* menu, const CommandTable& table, const QString& id, CommandOrigin origin);

// Adds the items of `ids` in order, "-" standing for a separator.
void addCommandItems(QMenu* menu, const CommandTable& table, const QStringList& ids, CommandOrigin origin);

// The command id of an action made by addCommandItem.
QString commandId(const QAction* action);

// Runs `dispatch` with the id of the item chosen in `menu`, once the menu has
// closed; not at all when `context` is gone by then.
void onCommandChosen(QMenu* menu, QObject* context, std::function<void(const QString&)> dispatch);

// Adds `submenu` to `menu` as the item of the command family `prefix`:
// emptied, with the family's label and icon, enabled as its rule says. Its
// items are the caller's to add; they reach `menu`'s dispatch as its own.
void addFamilyMenu(QMenu* menu, QMenu* submenu, const CommandTable& table, const QString& prefix);

// The items of the encodings a file can be read again in ("reopen:UTF-8", ...),
// the one `current` checked.
void addEncodingItems(QMenu* menu, const QString& current);

// The items of the interface's languages ("language:en", ...), each named in
// its own language, the one `current` checked.
void addLanguageItems(QMenu* menu, const QString& current);

}  // namespace sarnel
