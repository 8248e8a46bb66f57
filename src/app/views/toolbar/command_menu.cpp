/*
 * Fills menus with command items and reports which one was chosen. The id stored in each action's
 * data is the only link between the two: onCommandChosen() reads it back and passes it on.
 * Encoding and language items carry a prefix followed by their value as the id, so they go through
 * the same dispatch as plain commands.
 */
#include "app/views/toolbar/command_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/core/app_theme.h"
#include "app/services/interface_language.h"
#include "app/views/material_icon.h"
#include "app/views/toolbar/menu_style.h"
#include "text_io/text_decoder.h"

namespace sarnel {

QAction* addCommandItem(QMenu* menu, const CommandItem& item) {
    const QColor iconColor = themeOf(menu).colorScheme.onSurfaceVariant;
    QString text = item.label;
    // Done before the shortcut is added: Qt shows what follows a tab as the shortcut, so a tab in
    // the label would split it. "A&B" becomes "A&&B", which shows as "A&B".
    text.replace(QLatin1Char('&'), QStringLiteral("&&")).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!item.shortcutLabel.isEmpty()) text += QLatin1Char('\t') + item.shortcutLabel;
    auto* action = menu->addAction(text);
    action->setData(item.id);
    if (!item.icon.isEmpty()) action->setIcon(materialIcon(item.icon, iconColor, 20));
    return action;
}

QAction* addCommandItem(QMenu* menu, const CommandTable& table, const QString& id, CommandOrigin origin) {
    // An id that the table does not know adds nothing and gives null.
    const Command* command = table.find(id);
    if (!command) return nullptr;
    // Only the menu bar shows shortcuts; for other origins the label stands alone.
    const QString shortcut = origin == CommandOrigin::menuBar ? table.shortcutLabel(id) : QString();
    QAction* action = addCommandItem(menu, {id, table.icon(id), table.label(id, origin), shortcut});
    action->setEnabled(table.isEnabled(id));
    return action;
}

void addCommandItems(QMenu* menu, const CommandTable& table, const QStringList& ids, CommandOrigin origin) {
    for (const QString& id : ids) {
        if (id == QLatin1String("-")) {
            menu->addSeparator();
        } else {
            addCommandItem(menu, table, id, origin);
        }
    }
}

QString commandId(const QAction* action) { return action ? action->data().toString() : QString(); }

void onCommandChosen(QMenu* menu, QObject* context, std::function<void(const QString&)> dispatch) {
    QObject::connect(menu, &QMenu::triggered, context, [context, dispatch](QAction* action) {
        const QString id = commandId(action);
        // The id is copied out first, since the action may be gone when the queued call runs.
        // Queuing lets the dispatch rebuild this very menu, outside the signal of its action.
        QMetaObject::invokeMethod(context, [dispatch, id] { dispatch(id); }, Qt::QueuedConnection);
    });
}

void addFamilyMenu(QMenu* menu, QMenu* submenu, const CommandTable& table, const QString& prefix) {
    // The submenu is reused, so items from an earlier filling have to go first.
    resetMenu(submenu);
    submenu->setTitle(table.label(prefix));
    submenu->menuAction()->setIcon(materialIcon(table.icon(prefix), themeOf(menu).colorScheme.onSurfaceVariant, 20));
    submenu->setEnabled(table.isEnabled(prefix));
    menu->addMenu(submenu);
}

void addEncodingItems(QMenu* menu, const QString& current) {
    for (const QString& encoding : chosenEncodings()) {
        QAction* item = addCommandItem(menu, {CommandTable::reopenPrefix + encoding, QString(), encoding});
        item->setCheckable(true);
        // A document labelled utf8Bom checks the utf8 item too.
        item->setChecked(encoding == current || (encoding == EncodingLabel::utf8 && current == EncodingLabel::utf8Bom));
    }
}

void addLanguageItems(QMenu* menu, const QString& current) {
    // One of them is spoken: they show radio marks.
    auto* group = new QActionGroup(menu);
    for (const InterfaceLanguage::Choice& language : InterfaceLanguage::choices()) {
        QAction* item = addCommandItem(menu, {CommandTable::languagePrefix + language.code, QString(), language.name});
        item->setCheckable(true);
        item->setChecked(language.code == current);
        item->setActionGroup(group);
    }
}

}  // namespace sarnel
