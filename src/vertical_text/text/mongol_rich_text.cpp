/*
 * Shows a render paragraph in a widget, handing it the widget's size as tight constraints on
 * resize, on paint and when the paragraph asks for layout. Setters only forward to the paragraph,
 * whose callbacks then refresh the geometry or repaint. The paragraph is mutable because even the
 * const size hints lay out its painter, so code reading that painter directly must lay it out at
 * the widget's size first.
 */
#include "vertical_text/text/mongol_rich_text.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <cmath>

#include "vertical_text/text/mongol_text_accessible.h"

namespace sarnel {

MongolRichText::MongolRichText(TextSpan text, QWidget* parent)
    : QWidget(parent), m_render(std::move(text)) {
    m_render.onNeedsLayout = [this] {
        updateGeometry();
        // Laid out at once at the present size, as a text change alone brings no resize event.
        m_render.performLayout(BoxConstraints::tight(size()));
        update();
    };
    m_render.onNeedsPaint = [this] { update(); };
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    MongolTextAccessible::install();
}

void MongolRichText::setText(const TextSpan& text) {
    if (!QAccessible::isActive()) {
        m_render.setText(text);
        return;
    }
    // Has to be a copy, taken before the paragraph's text is replaced.
    const QString before = m_render.textPainter().plainText().toString();
    m_render.setText(text);
    const QString& after = m_render.textPainter().plainText().toString();
    if (after != before) {
        // Reports the whole old text as replaced from offset 0; a change of style alone sends no
        // event.
        QAccessibleTextUpdateEvent event(this, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
}

void MongolRichText::setTextAlign(MongolTextAlign align) {
    m_render.setTextAlign(align);
}

void MongolRichText::setOverflow(TextOverflow overflow) {
    m_render.setOverflow(overflow);
}

void MongolRichText::setTextScaleFactor(double factor) {
    m_render.setTextScaleFactor(factor);
}

void MongolRichText::setMaxLines(std::optional<int> maxLines) {
    m_render.setMaxLines(maxLines);
}

void MongolRichText::setSelection(TextRange range, QColor color) {
    // Invalid and collapsed ranges become one value, so replacing one by another causes no
    // repaint.
    if (!range.isValid() || range.isCollapsed()) range = TextRange::empty();
    if (range == m_selection && color == m_selectionColor) return;
    m_selection = range;
    m_selectionColor = color;
    update();
}

double MongolRichText::widthForHeight(double height) {
    return m_render.computeMaxIntrinsicWidth(height);
}

QSize MongolRichText::sizeHint() const {
    // At zero height the longest unwrapped line sets the length. Rounding up keeps a fraction from
    // being cut: 40.2 becomes 41.
    const double lineLength = height() > 0 ? height() : std::ceil(m_render.computeMaxIntrinsicHeight());
    return {int(std::ceil(m_render.computeMaxIntrinsicWidth(lineLength))), int(lineLength)};
}

QSize MongolRichText::minimumSizeHint() const {
    // The width may shrink to nothing, while the height leaves room for the longest unbreakable
    // run.
    return {0, int(std::ceil(m_render.computeMinIntrinsicHeight()))};
}

void MongolRichText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_render.performLayout(BoxConstraints::tight(size()));
}

void MongolRichText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The lines outside the exposed part (of a long text in a scroll area) are not drawn.
    painter.setClipRect(event->rect());
    // The selection boxes below come straight from the painter, which a size hint may have laid
    // out for another height.
    m_render.performLayout(BoxConstraints::tight(size()));
    if (m_selection.isValid() && !m_selection.isCollapsed()) {
        const QRectF exposed(event->rect());
        for (const QRectF& box : m_render.textPainter().getBoxesForSelection({m_selection.start, m_selection.end})) {
            // Filled before the text is painted, so the highlight lies beneath it.
            if (box.intersects(exposed)) painter.fillRect(box, m_selectionColor);
        }
    }
    m_render.paint(painter, {0, 0});
}

void MongolRichText::mousePressEvent(QMouseEvent* event) {
    // No node of the text reacts to taps; the position is only looked up.
    m_render.positionAt(event->position());
    QWidget::mousePressEvent(event);
}

}  // namespace sarnel
