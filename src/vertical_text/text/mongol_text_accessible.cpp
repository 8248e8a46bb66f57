/*
 * Answers accessibility queries by reading the widget's paragraph each time, keeping no copy of
 * the text, so answers follow its current content and size. Offsets are indexes into the plain
 * text, counted in QString's UTF-16 units. Once install has registered the factory, Qt calls it to
 * create these objects.
 */
#include "vertical_text/text/mongol_text_accessible.h"

#include <algorithm>

#include "vertical_text/text/mongol_rich_text.h"

namespace sarnel {

namespace {

QAccessibleInterface* richTextFactory(const QString&, QObject* object) {
    auto* text = qobject_cast<MongolRichText*>(object);
    // Null tells Qt to try its other factories for the object.
    return text ? new MongolTextAccessible(text) : nullptr;
}

}  // namespace

// The role alone suggests an editable field; state() corrects that with its flags.
MongolTextAccessible::MongolTextAccessible(MongolRichText* text)
    : QAccessibleWidget(text, QAccessible::EditableText) {}

void MongolTextAccessible::install() {
    // The initializer runs on the first call only, though every MongolRichText constructor calls
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(richTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

MongolRichText* MongolTextAccessible::richText() const { return static_cast<MongolRichText*>(widget()); }

const QString& MongolTextAccessible::value() const {
    // Refers to the painter's own text, so it must not be held across a change of text.
    return richText()->renderParagraph().textPainter().plainText().toString();
}

void* MongolTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the text interface is the second base, and its address differs from that
    // of the whole object once converted to void*.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MongolTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    return state;
}

QString MongolTextAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return value();
    return QAccessibleWidget::text(type);
}

void MongolTextAccessible::selection(int, int* startOffset, int* endOffset) const {
    if (startOffset) *startOffset = 0;
    if (endOffset) *endOffset = 0;
}

QString MongolTextAccessible::text(int startOffset, int endOffset) const {
    const QString& text = value();
    const int start = std::clamp(startOffset, 0, int(text.size()));
    // Using start as the lower bound keeps the length from going negative. In a text of 5, offsets
    // 3 and 99 give two characters, and 4 and 2 give none.
    const int end = std::clamp(endOffset, start, int(text.size()));
    return text.mid(start, end - start);
}

int MongolTextAccessible::characterCount() const { return int(value().size()); }

QRect MongolTextAccessible::characterRect(int offset) const {
    // The position after the last character has no rectangle.
    if (offset < 0 || offset >= characterCount()) return {};
    MongolRenderParagraph& paragraph = richText()->renderParagraph();
    // A size hint may have left the painter laid out for another height.
    paragraph.performLayout(BoxConstraints::tight(richText()->size()));
    const QList<QRectF> boxes = paragraph.textPainter().getBoxesForSelection(TextSelection{offset, offset + 1});
    if (boxes.isEmpty()) return {};
    QRectF united = boxes.first();
    // One character may yield several boxes; the result encloses them all, in screen coordinates.
    for (const QRectF& box : boxes) united = united.united(box);
    return QRect(widget()->mapToGlobal(united.topLeft().toPoint()), united.size().toSize());
}

int MongolTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QRect box = widget()->rect();
    const QPoint local = widget()->mapFromGlobal(point);
    // Points outside the widget give -1 rather than the nearest position.
    if (!box.contains(local)) return -1;
    return richText()->renderParagraph().positionAt(local).offset;
}

QString MongolTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // Both ends get the same clamped offset, an empty run without attributes: 9 in a text of 5
    // gives 5 and 5.
    if (startOffset) *startOffset = std::clamp(offset, 0, characterCount());
    if (endOffset) *endOffset = std::clamp(offset, 0, characterCount());
    return {};
}

}  // namespace sarnel
