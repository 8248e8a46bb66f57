/*
 * Answers assistive technology's questions about the vertical text field and carries its edits
 * back. Reads fetch text, selection, boxes and boundaries from the render object on each call, so
 * no copy here can go stale. Writes take one of two paths, applySelection or applyText, which
 * check focus and permissions and hand a whole new value to the selection delegate. A write that
 * fails these checks is dropped without a report.
 */
#include "vertical_text/editing/mongol_editable_accessible.h"

#include <QWidget>
#include <algorithm>

#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

namespace {

// Qt offers the factory objects of other classes too; the null result for anything but a
// MongolEditableText leaves them to other factories.
QAccessibleInterface* editableTextFactory(const QString&, QObject* object) {
    auto* editable = qobject_cast<MongolEditableText*>(object);
    return editable ? new MongolEditableAccessible(editable, editable->renderEditable()) : nullptr;
}

}  // namespace

MongolEditableAccessible::MongolEditableAccessible(QWidget* widget, MongolRenderEditable& editable)
    : QAccessibleWidget(widget, QAccessible::EditableText), m_editable(editable) {}

void MongolEditableAccessible::install() {
    // The initialiser of the static runs on the first call alone, so the constructor of every
    // MongolEditableText can call this and the factory is still installed once.
    static const bool installed = [] {
        QAccessible::installFactory(editableTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void* MongolEditableAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each cast picks its base by name: with several bases their addresses differ, and the caller
    // turns the void pointer straight back into the interface it asked for.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MongolEditableAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !m_editable.readOnly();
    state.readOnly = m_editable.readOnly();
    state.multiLine = m_editable.isMultiline();
    state.focused = m_editable.hasFocus();
    state.selectableText = m_editable.enableInteractiveSelection();
    state.passwordEdit = false;
    return state;
}

QString MongolEditableAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return value();
    return QAccessibleWidget::text(type);
}

TextSelectionDelegate* MongolEditableAccessible::delegate() const {
    return m_editable.textSelectionDelegate();
}

QString MongolEditableAccessible::value() const {
    return m_editable.plainText().toString();
}

// Needs focus and a delegate but not write access: a read-only view can still have its selection
// moved, whereas acceptsText also refuses read-only.
bool MongolEditableAccessible::acceptsSelection() const {
    return m_editable.hasFocus() && m_editable.enableInteractiveSelection() && delegate();
}

bool MongolEditableAccessible::acceptsText() const {
    return m_editable.hasFocus() && !m_editable.readOnly() && delegate();
}

// Swaps only the selection in the delegate's current value, so the text stays. Base and extent are
// clamped separately and keep their order: with 10 characters, (12, 3) becomes base 10 and extent
// 3, a backward selection.
void MongolEditableAccessible::applySelection(int base, int extent) {
    if (!acceptsSelection()) return;
    const int length = characterCount();
    TextEditingValue next = delegate()->textEditingValue();
    next.selection = TextSelection{std::clamp(base, 0, length), std::clamp(extent, 0, length)};
    delegate()->userUpdateTextEditingValue(next, SelectionChangedCause::keyboard);
}

void MongolEditableAccessible::applyText(const QString& text) {
    if (!acceptsText()) return;
    delegate()->userUpdateTextEditingValue(TextEditingValue(text, TextSelection::collapsed(int(text.size()))),
                                           SelectionChangedCause::keyboard);
}

// ---- Text

void MongolEditableAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const TextSelection& selection = m_editable.selection();
    // Index 0 is the one selection there can be; another index or a bare caret yields 0 and 0.
    // Either pointer may be null.
    const bool has = selectionIndex == 0 && selection.isValid() && !selection.isCollapsed();
    if (startOffset) *startOffset = has ? selection.start() : 0;
    if (endOffset) *endOffset = has ? selection.end() : 0;
}

int MongolEditableAccessible::selectionCount() const {
    const TextSelection& selection = m_editable.selection();
    return m_editable.enableInteractiveSelection() && selection.isValid() && !selection.isCollapsed() ? 1 : 0;
}

// With a single selection to hold, adding one replaces it.
void MongolEditableAccessible::addSelection(int startOffset, int endOffset) {
    applySelection(startOffset, endOffset);
}

void MongolEditableAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    // Collapses to the extent, the end that cursorPosition reports as the caret.
    const TextSelection& selection = m_editable.selection();
    if (selection.isValid()) applySelection(selection.extentOffset, selection.extentOffset);
}

void MongolEditableAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) applySelection(startOffset, endOffset);
}

int MongolEditableAccessible::cursorPosition() const {
    const TextSelection& selection = m_editable.selection();
    return selection.isValid() ? selection.extentOffset : 0;
}

void MongolEditableAccessible::setCursorPosition(int position) {
    applySelection(position, position);
}

QString MongolEditableAccessible::text(int startOffset, int endOffset) const {
    const QString text = value();
    const int start = std::clamp(startOffset, 0, int(text.size()));
    // The end is clamped from start upwards, so a reversed range gives an empty string: for 8
    // characters, (6, 2) becomes 6 to 6.
    const int end = std::clamp(endOffset, start, int(text.size()));
    return text.mid(start, end - start);
}

QString MongolEditableAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    // Words and lines come from the render object, since line breaks depend on its layout; other
    // boundary types go to Qt's default.
    if (boundaryType != QAccessible::WordBoundary && boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    const TextPosition position{std::clamp(offset, 0, characterCount())};
    const TextRange range = boundaryType == QAccessible::WordBoundary ? m_editable.getWordBoundary(position)
                                                                      : m_editable.getLineAtOffset(position).range();
    if (!range.isValid()) {
        if (startOffset) *startOffset = -1;
        if (endOffset) *endOffset = -1;
        return {};
    }
    if (startOffset) *startOffset = range.start;
    if (endOffset) *endOffset = range.end;
    return text(range.start, range.end);
}

int MongolEditableAccessible::characterCount() const {
    return int(value().size());
}

QRect MongolEditableAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) return {};
    // The range from offset to offset + 1 can yield several boxes, which are united into one. Only
    // the corner is mapped to the screen, as the mapping leaves the size alone.
    const QList<QRectF> boxes = m_editable.getBoxesForSelection(TextSelection{offset, offset + 1});
    if (boxes.isEmpty()) return {};
    QRectF united = boxes.first();
    for (const QRectF& box : boxes) united = united.united(box);
    return QRect(widget()->mapToGlobal(united.topLeft().toPoint()), united.size().toSize());
}

int MongolEditableAccessible::offsetAtPoint(const QPoint& point) const {
    const QPointF local = widget()->mapFromGlobal(point);
    // The render object takes global points, so its own origin is added back to the widget's local
    // one.
    return m_editable.getPositionForPoint(local + m_editable.globalOrigin()).offset;
}

void MongolEditableAccessible::scrollToSubstring(int startIndex, int) {
    // Only the start is brought into view; the end index has no effect.
    if (TextSelectionDelegate* target = delegate()) target->bringIntoView({std::clamp(startIndex, 0, characterCount())});
}

QString MongolEditableAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    if (startOffset) *startOffset = std::clamp(offset, 0, characterCount());
    if (endOffset) *endOffset = std::clamp(offset, 0, characterCount());
    return {};
}

// ---- Editing: every change becomes a new text with the caret at its end.

void MongolEditableAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void MongolEditableAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void MongolEditableAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString next = value();
    // insertText arrives here with equal offsets and deleteText with an empty string, so all three
    // share this clamping. Replacing 2 to 4 of "abcdef" with "X" gives "abXef".
    const int start = std::clamp(startOffset, 0, int(next.size()));
    const int end = std::clamp(endOffset, start, int(next.size()));
    applyText(next.replace(start, end - start, text));
}

}  // namespace sarnel
