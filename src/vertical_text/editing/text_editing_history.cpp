#include "vertical_text/editing/text_editing_history.h"

#include <QStringList>

#include "vertical_text/editing/text_editing_controller.h"

namespace sarnel {

namespace detail {

TextEditingValue UndoStack::valueAt(int index, const TextRope& text) const {
    const Entry& entry = m_entries[std::size_t(index)];
    return TextEditingValue(text, entry.selection, entry.composing);
}

void UndoStack::push(const TextEditingValue& value, std::optional<SharedEnds> sharedWithCurrent) {
    if (m_entries.empty()) {
        m_entries.push_back({value.selection, value.composing, {}});
        m_index = 0;
        m_currentText = value.text;
        return;
    }
    // What turns the new text back into the current one; nothing between the
    // shared ends means the same text.
    TextEdit back = TextEdit::between(value.text, m_currentText, sharedWithCurrent.value_or(SharedEnds{}));
    Entry& current = m_entries[std::size_t(m_index)];
    if (back.removed == back.inserted && value.selection == current.selection && value.composing == current.composing) {
        return;
    }
    m_entries.resize(std::size_t(m_index) + 1);
    m_entries.back().fromNeighbour = std::move(back);
    m_entries.push_back({value.selection, value.composing, {}});
    ++m_index;
    m_currentText = value.text;
}

std::optional<TextEditingValue> UndoStack::move(int step) {
    if (m_entries.empty()) return std::nullopt;
    const int next = m_index + step;
    if (next < 0 || next >= size()) return currentValue();
    // The neighbour's edit makes its text from the current one; turned round,
    // it makes the current text from the neighbour's, now the neighbour of the new current entry.
    TextEdit edit = std::exchange(m_entries[std::size_t(next)].fromNeighbour, {});
    m_currentText = edit.applied(m_currentText);
    m_entries[std::size_t(m_index)].fromNeighbour = edit.inverse();
    m_index = next;
    m_lastStep = std::move(edit);
    return currentValue();
}

std::optional<TextEditingValue> UndoStack::undo() { return move(-1); }

std::optional<TextEditingValue> UndoStack::redo() { return move(+1); }

void UndoStack::clear() {
    m_entries.clear();
    m_index = -1;
    m_currentText = TextRope();
    m_lastStep.reset();
}

std::optional<TextEditingValue> UndoStack::currentValue() const {
    if (m_entries.empty()) return std::nullopt;
    return valueAt(m_index, m_currentText);
}

std::size_t UndoStack::patchBytes() const {
    std::size_t bytes = 0;
    for (const Entry& entry : m_entries) {
        // The edits' texts, whose chunks other versions may share.
        bytes += sizeof(Entry) + std::size_t(entry.fromNeighbour.removedLength() + entry.fromNeighbour.insertedLength()) *
                                     sizeof(QChar);
    }
    return bytes;
}

namespace {

QString describe(const TextEditingValue& value) {
    return QStringLiteral("TextEditingValue(text: \u2524%1\u251C, selection: (%2, %3), composing: (%4, %5))")
        .arg(value.text.toString())
        .arg(value.selection.baseOffset)
        .arg(value.selection.extentOffset)
        .arg(value.composing.start)
        .arg(value.composing.end);
}

}  // namespace

QString UndoStack::toString() const {
    // Rebuild every entry by walking out from the current one both ways.
    QStringList entries;
    if (!m_entries.empty()) {
        TextRope text = m_currentText;
        for (int i = m_index; i >= 0; --i) {
            if (i < m_index) text = m_entries[std::size_t(i)].fromNeighbour.applied(text);
            entries.prepend(describe(valueAt(i, text)));
        }
        text = m_currentText;
        for (int i = m_index + 1; i < size(); ++i) {
            text = m_entries[std::size_t(i)].fromNeighbour.applied(text);
            entries.append(describe(valueAt(i, text)));
        }
    }
    return QStringLiteral("_UndoStack [") + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}

namespace {

int throttleMs = TextEditingHistory::kThrottleMs;

}  // namespace

void TextEditingHistory::setThrottleMs(int ms) { throttleMs = ms; }

TextEditingHistory::TextEditingHistory(TextEditingController* controller,
                                       std::function<void(const TextEditingValue&)> onTriggered, QObject* parent)
    : QObject(parent), m_onTriggered(std::move(onTriggered)) {
    m_throttleTimer.setSingleShot(true);
    m_throttleTimer.setInterval(throttleMs);
    connect(&m_throttleTimer, &QTimer::timeout, this, &TextEditingHistory::record);
    setController(controller);
}

TextEditingHistory::~TextEditingHistory() = default;

void TextEditingHistory::setController(TextEditingController* controller) {
    if (m_controller == controller && m_connection) return;
    disconnect(m_connection);
    disconnect(m_editConnection);
    m_throttleTimer.stop();
    m_stack.clear();
    m_recordedToLatest.restart();
    m_latestToCurrent.restart();
    m_controller = controller;
    if (!m_controller) return;
    m_editConnection = connect(m_controller, &TextEditingController::edited, this, [this](const TextEdit& edit) {
        m_latestToCurrent.follow(edit.sharedEnds(m_controller->text().size()));
    });
    m_connection = connect(m_controller, &TextEditingController::changed, this, &TextEditingHistory::push);
    push();
}

void TextEditingHistory::restart() {
    m_throttleTimer.stop();
    m_stack.clear();
    m_recordedToLatest.restart();
    m_latestToCurrent.restart();
    if (!m_controller) return;
    const TextEditingValue& value = m_controller->value();
    if (value != TextEditingValue() && value.composing.isCollapsed()) m_stack.push(value);
}

void TextEditingHistory::push() {
    if (!m_controller) return;
    const TextEditingValue& value = m_controller->value();
    // This skips the untouched state, empty text with selection -1. Empty text with a caret at 0
    // differs from it and can be recorded.
    if (value == TextEditingValue()) return;
    // An input-method composition is recorded once it is committed.
    if (!value.composing.isCollapsed()) return;
    throttledPush(value);
}

void TextEditingHistory::throttledPush(const TextEditingValue& value) {
    m_latestValue = value;
    m_recordedToLatest.follow(m_latestToCurrent);
    m_latestToCurrent.restart();
    if (!m_throttleTimer.isActive()) m_throttleTimer.start();
}

void TextEditingHistory::record() {
    m_stack.push(m_latestValue, m_recordedToLatest.ends(m_latestValue.text.size()));
    m_recordedToLatest.restart();
}

void TextEditingHistory::recordNow() {
    if (!m_throttleTimer.isActive()) return;
    m_throttleTimer.stop();
    record();
}

void TextEditingHistory::undo() { step(&UndoStack::undo); }

void TextEditingHistory::redo() { step(&UndoStack::redo); }

void TextEditingHistory::step(std::optional<TextEditingValue> (UndoStack::*move)()) {
    if (!m_controller) return;
    // What the stack's current text shares with the controller's: the latest
    // edits may not be recorded yet.
    EditTrail sinceCurrent = m_recordedToLatest;
    sinceCurrent.follow(m_latestToCurrent);
    // Steps that only moved the caret are passed over, so that every press
    // changes the text; at the end of the history nothing changes.
    for (;;) {
        const int index = m_stack.index();
        const std::optional<TextEditingValue> value = (m_stack.*move)();
        if (!value) return;
        const bool moved = m_stack.index() != index;
        // A step's own edit relates the texts before and after it.
        EditTrail toValue = sinceCurrent;
        if (moved) toValue.follow(m_stack.lastStep()->sharedEnds(value->text.size()));
        const TextRope& current = m_controller->value().text;
        const TextEdit edit =
            TextEdit::between(current, value->text, toValue.ends(value->text.size()).value_or(SharedEnds{}));
        if (edit.removed != edit.inserted) {
            restore(*value, edit);
            return;
        }
        if (!moved) break;
        sinceCurrent = toValue;
    }
    // The stack may have moved without a restore: what its current text
    // shares with the latest value goes by the controller's text.
    m_recordedToLatest = sinceCurrent;
    m_recordedToLatest.follow(m_latestToCurrent);
}

void TextEditingHistory::restore(const TextEditingValue& value, const TextEdit& edit) {
    const TextEditingValue& current = m_controller->value();
    // Made as an edit of the current value, so that the controller announces just what changed.
    TextEditingValue restored = current.replaced({edit.start, edit.removedEnd()}, edit.inserted);
    restored.selection = value.selection;
    restored.composing = current.composing;
    // A composing range of the replaced text means nothing in the restored one.
    if (!restored.isComposingRangeValid()) restored.composing = TextRange::empty();
    if (m_onTriggered) m_onTriggered(restored);
    // The controller holds the restored text now, the stack's current one,
    // so what it shares with the latest value is what the controller's does.
    m_recordedToLatest = m_latestToCurrent;
}

}  // namespace detail

}  // namespace sarnel
