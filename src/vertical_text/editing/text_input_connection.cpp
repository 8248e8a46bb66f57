/*
 * Keeps the platform's input method and the client's editing value in step. Outward, changes of
 * the value or of the caret's place are announced to Qt, which then reads the details through
 * query(). Inward, input method events and typed text are worked into a copy of the client's
 * value, which goes back through updateEditingValue(). The value stays with the client; the state
 * used here is the open flag, the batch depth and the value last announced, which keeps equal
 * values from being announced twice.
 */
#include "vertical_text/editing/text_input_connection.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <algorithm>

#include "vertical_text/base/line_breaker.h"

namespace sarnel {

namespace {

// How far around the caret the input method sees the text.
constexpr int kSurroundingTextReach = 1000;

}  // namespace

// The first call records the current value as known and has everything queried, so later updates
// are sent just for real changes. Calling it again while open only asks for the input panel.
void TextInputConnection::open() {
    if (!m_open) {
        m_open = true;
        m_lastKnownRemoteTextEditingValue = m_client.currentTextEditingValue();
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }
    QGuiApplication::inputMethod()->show();
}

void TextInputConnection::close() {
    m_open = false;
    m_lastKnownRemoteTextEditingValue.reset();
}

// The depth stops at zero, so a surplus call cannot hold back later updates. With two nested
// batches the first end leaves depth 1 and sends nothing; the second reaches 0 and announces the
// net change.
void TextInputConnection::endBatchEdit() {
    m_batchEditDepth = std::max(0, m_batchEditDepth - 1);
    updateRemoteEditingValueIfNeeded();
}

void TextInputConnection::updateRemoteEditingValueIfNeeded() {
    if (m_batchEditDepth > 0 || !m_open) return;
    const TextEditingValue& value = m_client.currentTextEditingValue();
    // After close() the stored value is empty, which equals no value. The new one is stored before
    // Qt is told, so a call that comes back here during the update finds nothing left to send.
    if (m_lastKnownRemoteTextEditingValue == value) return;
    m_lastKnownRemoteTextEditingValue = value;
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

// The caret can move on screen while the value stays equal, so this goes past the comparison of
// values.
void TextInputConnection::updateGeometry() {
    if (m_open) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
}

// In "ab\ncd\nef" with the caret at 4 the result is 3..5, the line "cd". Without a valid selection
// the caret counts as being at the text end.
TextRange TextInputConnection::surroundingRange() const {
    const TextEditingValue& value = m_client.currentTextEditingValue();
    const TextRope& text = value.text;
    const int caret = value.selection.isValid() ? std::clamp(value.selection.extentOffset, 0, int(text.size()))
                                                : int(text.size());
    const int anchor = value.selection.isValid() ? std::clamp(value.selection.baseOffset, 0, int(text.size())) : caret;
    // The hard line around the selection, at most a fixed reach on either side.
    int start = std::min(caret, anchor);
    // Bounds the scan in a very long line: with the caret at 5000 of 9000 unbroken units the range
    // is 4000..6000.
    const int lowest = std::max(0, start - kSurroundingTextReach);
    while (start > lowest && !isHardLineBreak(text.at(start - 1).unicode())) --start;
    int end = std::max(caret, anchor);
    const int highest = std::min(int(text.size()), end + kSurroundingTextReach);
    while (end < highest && !isHardLineBreak(text.at(end).unicode())) ++end;
    // A carriage return before the line feed belongs to the break, not to the line.
    if (end < highest && end > 0 && text.at(end - 1) == u'\r') --end;
    if (start > 0 && text.at(start).isLowSurrogate()) ++start;
    // A reach that ends between the halves of a surrogate pair gives up the high half, so no
    // broken character is reported.
    if (end < text.size() && end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    // The trimming above can pull an edge past the caret, for instance when it stands between a
    // carriage return and its line feed. Widening again keeps caret and anchor inside, which the
    // relative positions in query() rely on.
    return {std::min(start, std::min(caret, anchor)), std::max(end, std::max(caret, anchor))};
}

QVariant TextInputConnection::query(Qt::InputMethodQuery query) const {
    const TextEditingValue& value = m_client.currentTextEditingValue();
    // Falls back to the text end just as surroundingRange() does, so that positions and
    // surrounding text agree.
    const TextSelection selection = value.selection.isValid()
                                        ? value.selection
                                        : TextSelection::collapsed(int(value.text.size()));
    switch (query) {
    case Qt::ImCursorRectangle: {
        // While composing, the start of the composition is reported, so the rectangle does not
        // follow the cursor through the preedit text.
        const TextPosition at = value.composing.isValid() && !value.composing.isCollapsed()
                                    ? TextPosition{value.composing.start, TextAffinity::downstream}
                                    : selection.extent();
        return m_client.caretRectForInputMethod(at);
    }
    case Qt::ImAnchorRectangle: return m_client.caretRectForInputMethod(selection.base());
    case Qt::ImAbsolutePosition: return selection.extentOffset;
    case Qt::ImCurrentSelection: return selection.range().textInside(value.text);
    default: break;
    }
    // The queries answered above need no scan for the line, so it is put off until here.
    const TextRange around = surroundingRange();
    switch (query) {
    case Qt::ImSurroundingText: return around.textInside(value.text);
    // Counted from the start of the surrounding text: extent 4 in the range 3..5 gives 1, whereas
    // ImAbsolutePosition gives 4.
    case Qt::ImCursorPosition: return selection.extentOffset - around.start;
    case Qt::ImAnchorPosition: return selection.baseOffset - around.start;
    case Qt::ImTextBeforeCursor: return value.text.mid(around.start, selection.extentOffset - around.start);
    case Qt::ImTextAfterCursor: return value.text.mid(selection.extentOffset, around.end - selection.extentOffset);
    default: return {};
    }
}

// The order matters: the old composition or selection goes first, then the commit string is put
// in, then the new preedit after it, and the selection is set last. The client sees only the
// finished value.
void TextInputConnection::handleInputMethodEvent(const QInputMethodEvent& event) {
    const TextEditingValue& current = m_client.currentTextEditingValue();
    const int surroundingStart = surroundingRange().start;
    TextEditingValue value = current;
    const int length = int(value.text.size());
    if (!value.selection.isValid()) value.selection = TextSelection::collapsed(length);

    const QString& commit = event.commitString();
    const QString& preedit = event.preeditString();
    // Each step below edits the value made by the one before, so that the
    // value handed over knows them as one edit of the current text.
    const auto removeRange = [&value](TextRange range) {
        // `range` is a copy, so resetting the composing range here does not alter it even when
        // that very range was passed in.
        value.selection = TextSelection::collapsed(range.start);
        value.composing = TextRange::empty();
        value = value.replaced(range, QString());
    };
    // The composition so far is replaced by what the event brings.
    if (value.composing.isValid() && !value.composing.isCollapsed() && value.isComposingRangeValid()) {
        // Done even when the event brings no text, so an empty event cancels the composition.
        // Selected text, in contrast, is deleted only if something takes its place.
        removeRange(value.composing);
    } else if (!value.selection.isCollapsed() && (!commit.isEmpty() || !preedit.isEmpty())) {
        removeRange(value.selection.range());
    }
    const int size = int(value.text.size());
    const int caret = std::clamp(value.selection.extentOffset, 0, size);
    // The replacement start is relative to the caret and may be negative. With size 10, caret 5,
    // start -2 and length 2 the range is 3..5; committing "x" then gives insertAt 4. The 64-bit
    // sums cannot overflow before they are clamped.
    const qint64 replaceFrom = std::clamp<qint64>(qint64(caret) + event.replacementStart(), 0, size);
    const qint64 replaceTo = std::clamp<qint64>(replaceFrom + std::max(0, event.replacementLength()), 0, size);
    value.selection = TextSelection::collapsed(caret);
    value.composing = TextRange::empty();
    value = value.replaced({int(replaceFrom), int(replaceTo)}, commit);
    int insertAt = int(replaceFrom + commit.size());
    value.selection = TextSelection::collapsed(insertAt);
    value.composing = TextRange::empty();
    if (!preedit.isEmpty()) {
        // The preedit becomes part of the text, and the composing range marks it for removal by
        // the next event. Three units at 4 give 4..7 with the caret at 7; a Cursor attribute of 1
        // puts it at 5.
        value = value.replaced(TextRange::collapsed(insertAt), preedit);
        value.composing = {insertAt, insertAt + int(preedit.size())};
        int cursorInPreedit = int(preedit.size());
        for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor) {
                cursorInPreedit = std::clamp(attribute.start, 0, int(preedit.size()));
            }
        }
        value.selection = TextSelection::collapsed(insertAt + cursorInPreedit);
    }
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type != QInputMethodEvent::Selection || !preedit.isEmpty()) continue;
        const int textSize = int(value.text.size());
        // Offsets count from the surrounding text as it began before the edits: with start 3, an
        // attribute of start 1 and length 2 selects 4..6. A negative length puts the extent before
        // the base.
        const int base = std::clamp(surroundingStart + attribute.start, 0, textSize);
        const int extent = std::clamp(surroundingStart + attribute.start + attribute.length, 0, textSize);
        value.selection = TextSelection{base, extent, TextAffinity::downstream, false};
    }
    m_client.updateEditingValue(value);
}

// Typing "X" over 1..3 of "abcd" gives "aXd" with the caret at 2. Text still being composed
// outside that range stays as ordinary text, since the composing range is dropped.
void TextInputConnection::insertTypedText(const QString& text) {
    const TextEditingValue& current = m_client.currentTextEditingValue();
    const TextRange range = current.selection.isValid()
                                ? current.selection.range()
                                : TextRange::collapsed(int(current.text.size()));
    TextEditingValue value = current;
    value.selection = TextSelection::collapsed(range.start);
    value.composing = TextRange::empty();
    value = value.replaced(range, text);
    // Set explicitly because replaced() leaves the selection where it was when old and new text
    // are equally long.
    value.selection = TextSelection::collapsed(range.start + int(text.size()));
    m_client.updateEditingValue(value);
}

}  // namespace sarnel
