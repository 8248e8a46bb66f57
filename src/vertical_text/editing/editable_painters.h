#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

namespace detail {

// The caret bar's look. Setters report whether the value changed.
class CaretPainter {
public:
    bool shouldPaint() const { return m_shouldPaint; }
    bool setShouldPaint(bool value);
    const std::optional<QColor>& caretColor() const { return m_caretColor; }
    bool setCaretColor(std::optional<QColor> color);
    std::optional<double> cursorRadius() const { return m_cursorRadius; }
    bool setCursorRadius(std::optional<double> radius);
    QPointF cursorOffset() const { return m_cursorOffset; }
    bool setCursorOffset(QPointF offset);

    // Fills `caretRect` unless hidden or without colour.
    void paint(QPainter& painter, const QRectF& caretRect) const;

private:
    bool m_shouldPaint = true;
    std::optional<QColor> m_caretColor;
    std::optional<double> m_cursorRadius;
    QPointF m_cursorOffset;
};

// The selection highlight painted under the text.
class TextHighlightPainter {
public:
    const std::optional<QColor>& highlightColor() const { return m_highlightColor; }
    bool setHighlightColor(std::optional<QColor> color);
    const std::optional<TextSelection>& highlightedRange() const { return m_highlightedRange; }
    bool setHighlightedRange(std::optional<TextSelection> range);

    // Whether anything would be painted.
    bool hasHighlight() const;
    // Fills the boxes of the highlighted range, already moved into place.
    void paint(QPainter& painter, const QList<QRectF>& boxes) const;

private:
    std::optional<QColor> m_highlightColor;
    std::optional<TextSelection> m_highlightedRange;
};

}  // namespace detail

}  // namespace sarnel
