#include "app/screens/shortcuts_wrapper.h"

#include <QAction>
#include <QWidget>

#include "app/screens/app_commands.h"

const QList<ShortcutsWrapper::Binding>& ShortcutsWrapper::bindings() {
    // Control+Shift+Equals (the plus sign) stays unbound.
    static const QList<Binding> table = {
        {Qt::Key_N, Qt::NoModifier, QStringLiteral("new")},
        {Qt::Key_O, Qt::NoModifier, QStringLiteral("open")},
        {Qt::Key_S, Qt::NoModifier, QStringLiteral("save")},
        {Qt::Key_S, Qt::ShiftModifier, QStringLiteral("save_as")},
        {Qt::Key_F, Qt::NoModifier, QStringLiteral("find")},
        {Qt::Key_H, Qt::NoModifier, QStringLiteral("replace")},
        {Qt::Key_P, Qt::NoModifier, QStringLiteral("print")},
        {Qt::Key_Equal, Qt::NoModifier, QStringLiteral("zoom_in")},
        {Qt::Key_Minus, Qt::NoModifier, QStringLiteral("zoom_out")},
    };
    return table;
}

ShortcutsWrapper::ShortcutsWrapper(QWidget* screen, AppCommands& commands) : QObject(screen) {
    for (const Binding& binding : bindings()) {
        auto* action = new QAction(screen);
        action->setObjectName(binding.commandId);
        action->setShortcuts({QKeySequence(QKeyCombination(Qt::ControlModifier | binding.extraModifiers, binding.key)),
                              QKeySequence(QKeyCombination(Qt::MetaModifier | binding.extraModifiers, binding.key))});
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setData(binding.commandId);
        const QString id = binding.commandId;
        connect(action, &QAction::triggered, &commands, [&commands, id] { commands.handleShortcut(id); });
        screen->addAction(action);
        m_actions << action;
    }
}

QAction* ShortcutsWrapper::action(const QString& id) const {
    for (QAction* action : m_actions) {
        if (action->data().toString() == id) return action;
    }
    return nullptr;
}
