#pragma once

#include <QPointF>
#include <cstdint>
#include <map>
#include <utility>

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

class MongolRenderEditable;

// Steps the caret line by line to the right (moveNext) or to the left
// (movePrevious), keeping the along-line coordinate the run started with, so
// passing through a shorter line does not lose the height. Valid while the
// render object keeps the layout it was started on.
class HorizontalCaretMovementRun {
public:
    // Use MongolRenderEditable::startHorizontalCaretMovement. `layoutSerial`
    // and `lineCount` are those of the layout the run starts on.
    HorizontalCaretMovementRun(MongolRenderEditable& editable, std::uint64_t layoutSerial, int lineCount,
                               int currentLine, QPointF currentOffset, TextPosition current);

    TextPosition current() const { return m_current; }
    int currentLine() const { return m_currentLine; }
    QPointF currentOffset() const { return m_currentOffset; }
    // Once false, stays false.
    bool isValid();

    bool moveNext();
    bool movePrevious();

private:
    bool moveTo(int line);
    std::pair<QPointF, TextPosition> getTextPositionForLine(int line);

    MongolRenderEditable* m_editable;
    std::uint64_t m_layoutSerial;
    int m_lineCount;
    int m_currentLine;
    QPointF m_currentOffset;
    TextPosition m_current;
    bool m_isValid = true;
    std::map<int, std::pair<QPointF, TextPosition>> m_positionCache;
};

}  // namespace sarnel
