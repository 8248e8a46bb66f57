#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace sarnel {

// Where a command is shown; the compact toolbar's menu labels some
// commands in words of its own.
enum class CommandOrigin { menuBar, toolbar };

// What a command's handler learns about the request.
struct CommandContext {
    // For a command of a family ("recent:" + a path), what follows the prefix.
    QString argument;
};

// One command of the application: how the menus show it, which keys reach
// it, when it applies and what it does. A family of commands that carry an
// argument has an id ending in ':' ("recent:", "font:").
//
// Labels are the program's own texts, marked for translation in the context
// "CommandTable" (QT_TRANSLATE_NOOP("CommandTable", "新建")); the table
// translates them into the interface's language whenever they are shown.
struct Command {
    QString id;
    const char* label = nullptr;  // in the menu bar's menus
    QString icon;   // a Material icon name
    // The application shortcuts, each bound with Control and with Meta
    // (Command); the menus show the first.
    QList<QKeySequence> keys = {};
    // The keys the menus show for a command the focused text field answers
    // itself (undo, copy, …), bound nowhere here.
    QKeySequence fieldKey = {};
    std::function<void(const CommandContext&)> run = {};
    // When the command applies; always when empty.
    std::function<bool()> enabled = {};
    // The label in the compact toolbar's menu, where it differs.
    const char* compactLabel = nullptr;
    // A command that switches a state (the theme, read mode) shows `onLabel`
    // and `onIcon` while `isOn` holds.
    std::function<bool()> isOn = {};
    const char* onLabel = nullptr;
    QString onIcon = {};
    // The command hands the keyboard to something else (the search panel);
    // after any other the text takes it back.
    bool movesFocus = false;
};

// The application's commands by id: the menus, the compact toolbar and the
// keyboard shortcuts all read their labels, icons, keys and rules here and
// run them through run(), so a new command is one more entry.
class CommandTable {
public:
    // The families: a recent file to open, a font to show the text in, an
    // encoding to read the file again in.
    static inline const QString recentPrefix = QStringLiteral("recent:");
    static inline const QString fontPrefix = QStringLiteral("font:");
    static inline const QString reopenPrefix = QStringLiteral("reopen:");
    // The family of the interface's languages ("language:en").
    static inline const QString languagePrefix = QStringLiteral("language:");

    void add(Command command);

    // The command `id` names, a family's entry for "prefix:argument"; null for none.
    const Command* find(const QString& id) const;
    const std::vector<Command>& commands() const { return m_commands; }

    bool isEnabled(const QString& id) const;
    // The label and icon for the current state, as shown at `origin`, in the
    // interface's language.
    QString label(const QString& id, CommandOrigin origin = CommandOrigin::menuBar) const;
    QString icon(const QString& id) const;
    // The shortcut label in this keyboard's words ("Ctrl+S"; "⌘S" on macOS); empty for none.
    QString shortcutLabel(const QString& id) const;

    // What happens after every command that ran (the focus going back to the text).
    void setAfterRun(std::function<void(const Command&)> afterRun) { m_afterRun = std::move(afterRun); }

    // Runs command `id` if it exists and applies.
    void run(const QString& id) const;

private:
    std::vector<Command> m_commands;
    std::function<void(const Command&)> m_afterRun;
};

}  // namespace sarnel
