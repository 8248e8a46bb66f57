#include "vertical_text/editing/text_editing_history.h"

#include <QStringList>

#include "vertical_text/editing/text_editing_controller.h"

namespace detail {

TextEditingValue UndoStack::valueOf(const QString& text, const Marks& marks) {
    return TextEditingValue(text, marks.selection, marks.composing);
}

void UndoStack::push(const TextEditingValue& value) {
    if (!m_past.isEmpty() && value == *currentValue()) return;
    m_future.clear();
    m_futureMarks.clear();
    m_past.push(value.text);
    m_pastMarks.push_back({value.selection, value.composing});
}

std::optional<TextEditingValue> UndoStack::undo() {
    if (m_past.isEmpty()) return std::nullopt;
    if (m_past.size() > 1) {
        m_future.push(m_past.pop());
        m_futureMarks.push_back(m_pastMarks.back());
        m_pastMarks.pop_back();
    }
    return currentValue();
}

std::optional<TextEditingValue> UndoStack::redo() {
    if (m_past.isEmpty()) return std::nullopt;
    if (!m_future.isEmpty()) {
        m_past.push(m_future.pop());
        m_pastMarks.push_back(m_futureMarks.back());
        m_futureMarks.pop_back();
    }
    return currentValue();
}

void UndoStack::clear() {
    m_past.clear();
    m_future.clear();
    m_pastMarks.clear();
    m_futureMarks.clear();
}

std::optional<TextEditingValue> UndoStack::currentValue() const {
    if (m_past.isEmpty()) return std::nullopt;
    return valueOf(m_past.top(), m_pastMarks.back());
}

std::size_t UndoStack::patchBytes() const {
    const std::size_t nextText = m_future.isEmpty() ? 0 : std::size_t(m_future.top().size()) * sizeof(QChar);
    return m_past.patchBytes() + m_future.patchBytes() + nextText;
}

namespace {

QString describe(const TextEditingValue& value) {
    return QStringLiteral("TextEditingValue(text: \u2524%1\u251C, selection: (%2, %3), composing: (%4, %5))")
        .arg(value.text)
        .arg(value.selection.baseOffset)
        .arg(value.selection.extentOffset)
        .arg(value.composing.start)
        .arg(value.composing.end);
}

}  // namespace

QString UndoStack::toString() const {
    // Rebuild every entry by walking copies of both stacks.
    TextHistoryStack past = m_past;
    TextHistoryStack future = m_future;
    QStringList entries;
    for (std::size_t i = m_pastMarks.size(); i-- > 0;) entries.prepend(describe(valueOf(past.pop(), m_pastMarks[i])));
    for (std::size_t i = m_futureMarks.size(); i-- > 0;) entries.append(describe(valueOf(future.pop(), m_futureMarks[i])));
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
    connect(&m_throttleTimer, &QTimer::timeout, this, [this] { m_stack.push(m_latestValue); });
    setController(controller);
}

TextEditingHistory::~TextEditingHistory() = default;

void TextEditingHistory::setController(TextEditingController* controller) {
    if (m_controller == controller && m_connection) return;
    disconnect(m_connection);
    m_throttleTimer.stop();
    m_stack.clear();
    m_controller = controller;
    if (!m_controller) return;
    m_connection = connect(m_controller, &TextEditingController::changed, this, &TextEditingHistory::push);
    push();
}

void TextEditingHistory::push() {
    if (!m_controller) return;
    const TextEditingValue& value = m_controller->value();
    if (value == TextEditingValue()) return;
    // An input-method composition is recorded once it is committed.
    if (!value.composing.isCollapsed()) return;
    throttledPush(value);
}

void TextEditingHistory::throttledPush(const TextEditingValue& value) {
    m_latestValue = value;
    if (!m_throttleTimer.isActive()) m_throttleTimer.start();
}

void TextEditingHistory::undo() { step(&UndoStack::undo); }

void TextEditingHistory::redo() { step(&UndoStack::redo); }

void TextEditingHistory::step(std::optional<TextEditingValue> (UndoStack::*move)()) {
    if (!m_controller) return;
    // Steps that only moved the caret are passed over, so that every press
    // changes the text; at the end of the history nothing changes.
    for (;;) {
        const int index = m_stack.index();
        const std::optional<TextEditingValue> value = (m_stack.*move)();
        if (!value) return;
        if (value->text != m_controller->value().text) {
            restore(*value);
            return;
        }
        if (m_stack.index() == index) return;
    }
}

void TextEditingHistory::restore(const TextEditingValue& value) {
    const TextEditingValue& current = m_controller->value();
    TextEditingValue restored(value.text, value.selection, current.composing);
    // A composing range of the replaced text means nothing in the restored one.
    if (!restored.isComposingRangeValid()) restored.composing = TextRange::empty();
    if (m_onTriggered) m_onTriggered(restored);
}

}  // namespace detail
