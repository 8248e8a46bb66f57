#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>
#include <functional>
#include <optional>

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

class TextEditingController;

namespace detail {

// The editing values a field went through, oldest first, with the position of
// the current one. Only the current value's text is kept whole; every other
// entry keeps the edit that makes its text from its neighbour's on the way to
// the current one. Moving through the stack turns one such edit round, so
// memory follows what changed rather than the document size times the
// number of steps, and nothing compares texts.
class UndoStack {
public:
    // Appends `value` after the current one, dropping the redo tail; a value
    // equal to the current one is not recorded again. `sharedWithCurrent`
    // tells what its text shares with the current value's; without it the
    // two texts are kept whole.
    void push(const TextEditingValue& value, std::optional<SharedEnds> sharedWithCurrent = std::nullopt);
    // One step back (forward); the current value afterwards, none when empty.
    std::optional<TextEditingValue> undo();
    std::optional<TextEditingValue> redo();
    void clear();
    std::optional<TextEditingValue> currentValue() const;
    // The edit that made the current text out of the one current before the
    // last undo or redo that moved; none when none moved.
    const std::optional<TextEdit>& lastStep() const { return m_lastStep; }

    bool isEmpty() const { return m_entries.empty(); }
    // Position of the current value, -1 when empty.
    int index() const { return m_index; }
    int size() const { return int(m_entries.size()); }
    // Bytes held for texts beyond the current one.
    std::size_t patchBytes() const;

    // "_UndoStack [value, ...]" (for debugging).
    QString toString() const;

private:
    struct Entry {
        TextSelection selection;
        TextRange composing;
        // Makes this entry's text from the text of its neighbour towards the
        // current entry; nothing for the current entry itself.
        TextEdit fromNeighbour;
    };
    // Moves the current position to the neighbour `step` (-1 or +1) away.
    std::optional<TextEditingValue> move(int step);
    TextEditingValue valueAt(int index, const TextRope& text) const;

    std::vector<Entry> m_entries;
    int m_index = -1;
    TextRope m_currentText;
    std::optional<TextEdit> m_lastStep;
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
    // Forgets every recorded value, a pending one too, and starts again from
    // the controller's current value, so that no undo goes back past it.
    void restart();

    void undo();
    void redo();

    const UndoStack& stack() const { return m_stack; }
    // Whether a value waits for the end of the throttle period.
    bool isPushPending() const { return m_throttleTimer.isActive(); }
    // Records the value waiting for the end of the throttle period now, as
    // the end of the period would.
    void recordNow();

private:
    void push();
    void throttledPush(const TextEditingValue& value);
    // Records the latest value: the end of a throttle period.
    void record();
    // Moves through the stack with `move` to the nearest value whose text
    // differs from the controller's, and restores it.
    void step(std::optional<TextEditingValue> (UndoStack::*move)());
    // Restores `value`, whose text `edit` makes from the controller's.
    void restore(const TextEditingValue& value, const TextEdit& edit);

    QPointer<TextEditingController> m_controller;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_editConnection;
    // What the text last recorded (the stack's current value) shares with
    // the latest value waiting for the throttle, and that one with the controller's.
    EditTrail m_recordedToLatest;
    EditTrail m_latestToCurrent;
    std::function<void(const TextEditingValue&)> m_onTriggered;
    UndoStack m_stack;
    QTimer m_throttleTimer;
    TextEditingValue m_latestValue;
};

}  // namespace detail

}  // namespace sarnel
