#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QString>

class AppCommands;
class QAction;
class QWidget;

// The application's keyboard shortcuts. Each key of the table is bound twice,
// with Control and with Meta (Command), on `screen` for the focus anywhere
// inside it; a dialog over the screen keeps them quiet. Undo and redo are not
// bound here: their keys belong to the focused text field's own history.
class ShortcutsWrapper : public QObject {
    Q_OBJECT
public:
    struct Binding {
        Qt::Key key;
        Qt::KeyboardModifiers extraModifiers;
        QString commandId;
    };
    static const QList<Binding>& bindings();

    ShortcutsWrapper(QWidget* screen, AppCommands& commands);

    // The action that carries command `id`; null when it has no shortcut.
    QAction* action(const QString& id) const;

private:
    QList<QAction*> m_actions;
};
