/*
 * Finds commands by id, tells how to show them and runs them. The lookups go through find, which
 * takes the first entry that matches, so the order of adding matters where ids overlap.
 */
#include "app/models/command_table.h"

#include <QCoreApplication>

namespace sarnel {

void CommandTable::add(Command command) { m_commands.push_back(std::move(command)); }

const Command* CommandTable::find(const QString& id) const {
    for (const Command& command : m_commands) {
        const bool family = command.id.endsWith(QLatin1Char(':'));
        // "recent:/tmp/a" matches the entry "recent:", while a plain id has to match whole.
        if (family ? id.startsWith(command.id) : id == command.id) return &command;
    }
    return nullptr;
}

bool CommandTable::isEnabled(const QString& id) const {
    const Command* command = find(id);
    return command && (!command->enabled || command->enabled());
}

QString CommandTable::label(const QString& id, CommandOrigin origin) const {
    const Command* command = find(id);
    if (!command) return {};
    const char* label = command->label;
    // The label of a state that is on goes before the compact one, even in the toolbar.
    if (command->isOn && command->isOn()) {
        label = command->onLabel;
    } else if (origin == CommandOrigin::toolbar && command->compactLabel) {
        label = command->compactLabel;
    }
    return label ? QCoreApplication::translate("CommandTable", label) : QString();
}

QString CommandTable::icon(const QString& id) const {
    const Command* command = find(id);
    if (!command) return {};
    return command->isOn && command->isOn() ? command->onIcon : command->icon;
}

QString CommandTable::shortcutLabel(const QString& id) const {
    const Command* command = find(id);
    if (!command) return {};
    const QKeySequence key = command->keys.isEmpty() ? command->fieldKey : command->keys.first();
    return key.toString(QKeySequence::NativeText);
}

void CommandTable::run(const QString& id) const {
    const Command* command = find(id);
    // A disabled command stops here, so m_afterRun is not called for it either.
    if (!command || !command->run || !isEnabled(id)) return;
    const bool family = command->id.endsWith(QLatin1Char(':'));
    // The entry stays where it is while it runs: the table is filled once.
    command->run({family ? id.mid(command->id.size()) : QString()});
    if (m_afterRun) m_afterRun(*command);
}

}  // namespace sarnel
