#include "app/screens/shortcuts_wrapper.h"

#include <QAction>
#include <QShortcutEvent>
#include <QWidget>

#include "app/screens/app_commands.h"

namespace sarnel {

namespace {

// `key` with Meta (Command) in place of Control.
QKeySequence withMeta(const QKeySequence& key) {
    const QKeyCombination first = key[0];
    const Qt::KeyboardModifiers modifiers = (first.keyboardModifiers() & ~Qt::ControlModifier) | Qt::MetaModifier;
    return QKeySequence(QKeyCombination(modifiers, first.key()));
}

// A command's shortcut. One press can match several of its key sequences:
// on X11, Control with Shift and "=" is "Ctrl++" and "Ctrl+Shift+=" at once.
// Qt calls such a press ambiguous and runs nothing; as no two commands share a
// key, a press that reaches this action is this command's.
class CommandAction : public QAction {
public:
    using QAction::QAction;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            trigger();
            return true;
        }
        return QAction::event(event);
    }
};

}  // namespace

ShortcutsWrapper::ShortcutsWrapper(QWidget* screen, AppCommands& commands) : QObject(screen) {
    for (const Command& command : commands.table().commands()) {
        if (command.keys.isEmpty()) continue;
        auto* action = new CommandAction(screen);
        action->setObjectName(command.id);
        QList<QKeySequence> keys = command.keys;
        for (const QKeySequence& key : command.keys) keys << withMeta(key);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setData(command.id);
        const QString id = command.id;
        connect(action, &QAction::triggered, &commands, [&commands, id] { commands.run(id); });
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

QStringList ShortcutsWrapper::boundIds() const {
    QStringList ids;
    for (const QAction* action : m_actions) ids << action->data().toString();
    return ids;
}

}  // namespace sarnel
