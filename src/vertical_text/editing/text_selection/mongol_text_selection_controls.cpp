/*
 * Defines the shape and anchoring of selection handles and the buttons and position of the
 * toolbar. One shared instance without state serves its callers, so results depend on the
 * arguments and on what the delegate reports. The toolbar actions lead back into the delegate when
 * they run.
 */
#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"

#include <QPainter>
#include <QPainterPath>
#include <numbers>

#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

const MongolTextSelectionControls& MongolTextSelectionControls::instance() {
    static const MongolTextSelectionControls controls;
    return controls;
}

QSizeF MongolTextSelectionControls::getHandleSize(double) const {
    return {kHandleSize, kHandleSize};
}

QPointF MongolTextSelectionControls::getHandleAnchor(TextSelectionHandleType type, double) const {
    switch (type) {
    case TextSelectionHandleType::left: return {kHandleSize, kHandleSize};
    case TextSelectionHandleType::right: return {0, 0};
    // The box starts 4 to the right of the caret point, which puts its centre 15 away. The turned
    // drop's tip lies 11 * sqrt(2), about 15.6, from that centre, so it just reaches the caret.
    case TextSelectionHandleType::collapsed: return {-4.0, kHandleSize / 2};
    }
    return {};
}

void MongolTextSelectionControls::paintHandle(QPainter& painter, TextSelectionHandleType type, const QRectF& box,
                                              const QColor& color) const {
    const double radius = box.width() / 2;
    QPainterPath drop;
    drop.addEllipse(box.center(), radius, radius);
    QPainterPath corner;
    corner.addRect(QRectF(box.topLeft(), box.center()));
    // Merged into one outline because, under the path's default odd-even rule, the overlap of
    // circle and square would stay unfilled.
    drop = drop.united(corner);

    double turn = 0;
    if (type == TextSelectionHandleType::left) turn = 180;
    if (type == TextSelectionHandleType::collapsed) turn = -45;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving to the centre and back makes the drop turn about its own middle instead of the
    // painter's origin.
    painter.translate(box.center());
    painter.rotate(turn);
    painter.translate(-box.center());
    painter.fillPath(drop, color);
    painter.restore();
}

bool MongolTextSelectionControls::canSelectAll(const TextSelectionDelegate& delegate) const {
    const TextEditingValue value = delegate.textEditingValue();
    return delegate.selectAllEnabled() && !value.text.isEmpty() &&
           !(value.selection.start() == 0 && value.selection.end() == value.text.size());
}

std::vector<TextSelectionToolbarItem> MongolTextSelectionControls::toolbarItems(
    TextSelectionDelegate& delegate, ClipboardStatus clipboardStatus) const {
    const TextSelection selection = delegate.textEditingValue().selection;
    const bool hasRange = selection.isValid() && !selection.isCollapsed();
    const bool cut = delegate.cutEnabled() && hasRange;
    const bool copy = delegate.copyEnabled() && hasRange;
    const bool paste = delegate.pasteEnabled();
    const bool selectAll = canSelectAll(delegate);
    // Returns nothing at all, even if cut or copy would apply, so the list does not gain a paste
    // button once the status arrives.
    if (paste && clipboardStatus == ClipboardStatus::unknown) return {};

    std::vector<TextSelectionToolbarItem> items;
    // The actions keep this plain pointer, so the delegate must outlive the returned items.
    TextSelectionDelegate* target = &delegate;
    if (cut) items.push_back({QStringLiteral("content_cut"), [target] { target->cutSelection(SelectionChangedCause::toolbar); }});
    if (copy) {
        items.push_back({QStringLiteral("content_copy"), [target] { target->copySelection(SelectionChangedCause::toolbar); }});
    }
    if (paste && clipboardStatus == ClipboardStatus::pasteable) {
        items.push_back({QStringLiteral("content_paste"), [target] { target->pasteText(SelectionChangedCause::toolbar); }});
    }
    if (selectAll) {
        items.push_back({QStringLiteral("select_all"), [target] { target->selectAll(SelectionChangedCause::toolbar); }});
    }
    return items;
}

TextSelectionToolbarAnchors MongolTextSelectionControls::toolbarAnchors(
    const QRectF& editingRegion, QPointF midpoint, const std::vector<TextSelectionPoint>& endpoints,
    double lineWidthAtStart) const {
    if (endpoints.empty()) return {};
    const QPointF start = endpoints.front().point;
    // A lone endpoint, as for a caret, serves as both ends.
    const QPointF end = endpoints.size() > 1 ? endpoints[1].point : endpoints.front().point;
    const double y = editingRegion.top() + midpoint.y();
    // With a region at left 100, start x 40, line width 20 and end x 60, the left anchor is at 100
    // + 40 - 20 - 8 = 112 and the right one at 100 + 60 + 20 = 180.
    return {{editingRegion.left() + start.x() - lineWidthAtStart - kToolbarGapLeft, y},
            {editingRegion.left() + end.x() + kToolbarGapRight, y}};
}

}  // namespace sarnel
