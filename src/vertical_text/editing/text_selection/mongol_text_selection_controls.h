#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

#include "vertical_text/editing/clipboard_status_notifier.h"

class QPainter;

namespace sarnel {

class TextSelectionDelegate;
struct TextSelectionPoint;

// Which end of the selection a handle marks: the start of a range (left), its
// end (right), or a caret (collapsed).
enum class TextSelectionHandleType { left, right, collapsed };

// One button of the selection toolbar: a Material icon and what it does.
struct TextSelectionToolbarItem {
    QString icon;
    std::function<void()> action;
};

// Where the selection toolbar stands: to the left of the left anchor when it
// fits there, otherwise to the right of the right anchor (window coordinates).
struct TextSelectionToolbarAnchors {
    QPointF left;
    QPointF right;
};

// The look of the selection handles and what the selection toolbar offers,
// shared by every vertical text field.
class MongolTextSelectionControls {
public:
    static constexpr double kHandleSize = 22.0;
    // Gap between the selection and a toolbar on its left (besides the line
    // width) and between the selection's end and a toolbar on its right.
    static constexpr double kToolbarGapLeft = 8.0;
    static constexpr double kToolbarGapRight = 20.0;

    static const MongolTextSelectionControls& instance();

    // 22 x 22 whatever the line width.
    QSizeF getHandleSize(double lineWidth) const;
    // The point of the handle's box that sits on the selection point.
    QPointF getHandleAnchor(TextSelectionHandleType type, double lineWidth) const;
    // Draws the handle of `type` into the 22 x 22 `box`: a drop whose point is
    // the box's top-left corner, turned half a turn for the start of a range
    // and an eighth of a turn anticlockwise for a caret.
    void paintHandle(QPainter& painter, TextSelectionHandleType type, const QRectF& box, const QColor& color) const;

    // Whether select all would change anything: the text is not empty and not all selected.
    bool canSelectAll(const TextSelectionDelegate& delegate) const;
    // The buttons that apply: cut, copy, paste (while the clipboard holds
    // text) and select all. None while nothing applies, or while paste would
    // apply and the clipboard status is not known yet.
    std::vector<TextSelectionToolbarItem> toolbarItems(TextSelectionDelegate& delegate,
                                                       ClipboardStatus clipboardStatus) const;
    // The anchors of the toolbar for a selection with `endpoints` (in the
    // editing region's coordinates), `midpoint` and the line width at its start.
    TextSelectionToolbarAnchors toolbarAnchors(const QRectF& editingRegion, QPointF midpoint,
                                               const std::vector<TextSelectionPoint>& endpoints,
                                               double lineWidthAtStart) const;
};

}  // namespace sarnel
