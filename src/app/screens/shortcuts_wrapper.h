#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace sarnel {

class AppCommands;

// The application's keyboard shortcuts, read from the command table. Each key
// is bound twice, with Control and with Meta (Command), on `screen` for the
// focus anywhere inside it; a dialog over the screen keeps them quiet. Undo
// and redo are not bound here: their keys belong to the focused text field's
// own history.
class ShortcutsWrapper : public QObject {
    Q_OBJECT
public:
    ShortcutsWrapper(QWidget* screen, AppCommands& commands);

    // The action that carries command `id`; null when it has no shortcut.
    QAction* action(const QString& id) const;
    // The ids of the commands that have shortcuts, in the table's order.
    QStringList boundIds() const;

private:
    QList<QAction*> m_actions;
};

}  // namespace sarnel
