#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

#include "vertical_text/editing/text_editing_value.h"
#include "vertical_text/editing/text_history_stack.h"

class TextEditingController;

namespace detail {

// The editing values a field went through, oldest first, with the position of
// the current one. Texts are kept in history stacks that store one text in
// full and the others as differences, so memory follows what changed rather
// than the document size times the number of steps.
class UndoStack {
public:
    // Appends `value` after the current one, dropping the redo tail; a value
    // equal to the current one is not recorded again.
    void push(const TextEditingValue& value);
    // One step back (forward); the current value afterwards, none when empty.
    std::optional<TextEditingValue> undo();
    std::optional<TextEditingValue> redo();
    void clear();
    std::optional<TextEditingValue> currentValue() const;

    bool isEmpty() const { return m_past.isEmpty(); }
    // Position of the current value, -1 when empty.
    int index() const { return int(m_past.size()) - 1; }
    int size() const { return int(m_past.size() + m_future.size()); }
    // Bytes held for texts beyond the current one.
    std::size_t patchBytes() const;

    // "_UndoStack [value, ...]" (for debugging).
    QString toString() const;

private:
    // Everything of a value but its text.
    struct Marks {
        TextSelection selection;
        TextRange composing;
    };
    static TextEditingValue valueOf(const QString& text, const Marks& marks);

    // Entries up to the current one (current on top) and after it (next on top).
    TextHistoryStack m_past;
    TextHistoryStack m_future;
    std::deque<Marks> m_pastMarks;
    std::deque<Marks> m_futureMarks;
};

// The field's own undo history. Records the controller's values, at most one
// every throttle period (the value at the end of the period), never during an
// input-method composition, and restores them on undo and redo through
// `onTriggered`. Each undo or redo goes to the nearest recorded value whose
// text differs from the current one.
class TextEditingHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kThrottleMs = 500;
    // The throttle period of the histories made from now on; tests and fuzz
    // targets shorten it so that waiting for a recording costs nothing.
    static void setThrottleMs(int ms);

    TextEditingHistory(TextEditingController* controller, std::function<void(const TextEditingValue&)> onTriggered,
                       QObject* parent = nullptr);
    ~TextEditingHistory() override;

    // Clears the history and follows the new controller.
    void setController(TextEditingController* controller);

    void undo();
    void redo();

    const UndoStack& stack() const { return m_stack; }
    // Whether a value waits for the end of the throttle period.
    bool isPushPending() const { return m_throttleTimer.isActive(); }

private:
    void push();
    void throttledPush(const TextEditingValue& value);
    // Moves through the stack with `move` to the nearest value whose text
    // differs from the controller's, and restores it.
    void step(std::optional<TextEditingValue> (UndoStack::*move)());
    void restore(const TextEditingValue& value);

    QPointer<TextEditingController> m_controller;
    QMetaObject::Connection m_connection;
    std::function<void(const TextEditingValue&)> m_onTriggered;
    UndoStack m_stack;
    QTimer m_throttleTimer;
    TextEditingValue m_latestValue;
};

}  // namespace detail
