/*
 * Holds the look of the caret and of the selection highlight, and fills their rectangles with it.
 * The setters return true only on a real change, so a caller can tell whether painting again is
 * needed. Where to paint is not decided here: the caller passes in the finished rectangles, and
 * the stored cursor offset and highlighted range do not move them.
 */
#include "vertical_text/editing/editable_painters.h"

namespace sarnel {

namespace detail {

namespace {
template <typename T>
bool assign(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

// Colours compare by their 32-bit ARGB value.
std::optional<QRgb> argb(const std::optional<QColor>& color) {
    return color ? std::optional<QRgb>(color->rgba()) : std::nullopt;
}
}  // namespace

bool CaretPainter::setShouldPaint(bool value) {
    return assign(m_shouldPaint, value);
}

bool CaretPainter::setCaretColor(std::optional<QColor> color) {
    // QColor's own comparison also looks at the colour model, so the same colour given as RGB and
    // as HSV would count as a change. An unset colour still differs from a transparent one.
    if (argb(m_caretColor) == argb(color)) return false;
    m_caretColor = color;
    return true;
}

bool CaretPainter::setCursorRadius(std::optional<double> radius) {
    return assign(m_cursorRadius, radius);
}

bool CaretPainter::setCursorOffset(QPointF offset) {
    return assign(m_cursorOffset, offset);
}

void CaretPainter::paint(QPainter& painter, const QRectF& caretRect) const {
    if (!m_shouldPaint || !m_caretColor || m_caretColor->alpha() == 0) return;
    if (m_cursorRadius && *m_cursorRadius > 0) {
        // The hint, pen and brush set here would otherwise leak into later painting; the plain
        // fill below changes no painter state.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_caretColor);
        painter.drawRoundedRect(caretRect, *m_cursorRadius, *m_cursorRadius);
        painter.restore();
    } else {
        painter.fillRect(caretRect, *m_caretColor);
    }
}

bool TextHighlightPainter::setHighlightColor(std::optional<QColor> color) {
    if (argb(m_highlightColor) == argb(color)) return false;
    m_highlightColor = color;
    return true;
}

bool TextHighlightPainter::setHighlightedRange(std::optional<TextSelection> range) {
    return assign(m_highlightedRange, range);
}

bool TextHighlightPainter::hasHighlight() const {
    // A collapsed or invalid range has nothing to fill. paint() relies on this check before it
    // reads the colour.
    return m_highlightColor && m_highlightedRange && m_highlightedRange->isValid() &&
           !m_highlightedRange->isCollapsed();
}

void TextHighlightPainter::paint(QPainter& painter, const QList<QRectF>& boxes) const {
    if (!hasHighlight()) return;
    for (const QRectF& box : boxes) painter.fillRect(box, *m_highlightColor);
}

}  // namespace detail

}  // namespace sarnel
