#pragma once

#include <QPointF>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "vertical_text/base/mongol_line_metrics.h"
#include "vertical_text/editing/text_editing_value.h"

class MongolRenderEditable;

// Steps the caret line by line to the right (moveNext) or to the left
// (movePrevious), keeping the along-line coordinate the run started with, so
// passing through a shorter line does not lose the height. Valid while the
// render object keeps the layout it was started on.
class HorizontalCaretMovementRun {
public:
    // Use MongolRenderEditable::startHorizontalCaretMovement.
    HorizontalCaretMovementRun(MongolRenderEditable& editable,
                               std::shared_ptr<const std::vector<MongolLineMetrics>> lineMetrics,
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
    std::shared_ptr<const std::vector<MongolLineMetrics>> m_lineMetrics;
    int m_currentLine;
    QPointF m_currentOffset;
    TextPosition m_current;
    bool m_isValid = true;
    std::map<int, std::pair<QPointF, TextPosition>> m_positionCache;
};
