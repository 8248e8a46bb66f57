/*
 * Steps the caret from line to line while keeping its place along the line. Each step asks the
 * text painter for the position nearest the starting y on the new line and caches the answer. The
 * run belongs to one layout, so callers should check isValid() before moving, as the moves do not
 * check it themselves.
 */
#include "vertical_text/editing/horizontal_caret_movement_run.h"

#include "vertical_text/editing/mongol_render_editable.h"

namespace sarnel {

HorizontalCaretMovementRun::HorizontalCaretMovementRun(MongolRenderEditable& editable, std::uint64_t layoutSerial,
                                                       int lineCount, int currentLine, QPointF currentOffset,
                                                       TextPosition current)
    : m_editable(&editable),
      m_layoutSerial(layoutSerial),
      m_lineCount(lineCount),
      m_currentLine(currentLine),
      m_currentOffset(currentOffset),
      m_current(current) {}

bool HorizontalCaretMovementRun::isValid() {
    if (!m_isValid) return false;
    // Once the layout serial differs the run stays invalid for good, since its line count and
    // cached positions describe the old layout.
    if (m_editable->layoutSerial() != m_layoutSerial) m_isValid = false;
    return m_isValid;
}

bool HorizontalCaretMovementRun::moveNext() {
    if (m_currentLine + 1 >= m_lineCount) return false;
    return moveTo(m_currentLine + 1);
}

bool HorizontalCaretMovementRun::movePrevious() {
    // At the first line the run stays where it is and reports false, as moveNext() does at the
    // last.
    if (m_currentLine < 1) return false;
    return moveTo(m_currentLine - 1);
}

bool HorizontalCaretMovementRun::moveTo(int line) {
    const auto [offset, position] = getTextPositionForLine(line);
    m_currentLine = line;
    // Only x changes here, as y is carried over: a run begun at y 120 still asks for 120 after
    // crossing a line that ends at 80.
    m_currentOffset = offset;
    m_current = position;
    return true;
}

std::pair<QPointF, TextPosition> HorizontalCaretMovementRun::getTextPositionForLine(int line) {
    if (const auto cached = m_positionCache.find(line); cached != m_positionCache.end()) return cached->second;
    // Same along-line coordinate as where the run started, on that line's baseline.
    const QPointF point(m_editable->textPainter().lineMetrics(line).baseline, m_currentOffset.y());
    const auto entry = std::make_pair(point, m_editable->textPainter().getPositionForOffset(point));
    m_positionCache.emplace(line, entry);
    return entry;
}

}  // namespace sarnel
