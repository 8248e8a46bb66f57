/*
 * Works out how far to scroll sideways so that the caret's line lies inside the view, then moves
 * the scroll offset and asks the editable to show the caret's rectangle on screen. The target is
 * fetched anew for each reveal, so a scheduled one works on the state at the time it runs. Both
 * ways of revealing share getOffsetToRevealCaret(), which only computes and moves nothing.
 */
#include "vertical_text/editing/caret_reveal.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

CaretReveal::CaretReveal(std::function<Target()> target, QObject* parent)
    : QObject(parent), m_target(std::move(target)) {}

CaretReveal::RevealedOffset CaretReveal::getOffsetToRevealCaret(const QRectF& rect, MongolRenderEditable& editable,
                                                                const ViewportOffset& offset) {
    // A caret is a bar across its line; reveal the whole line around it.
    const double width = std::max(rect.width(), editable.preferredLineWidth());
    const QRectF widened(rect.center().x() - width / 2, rect.top(), width, rect.height());

    const double viewWidth = editable.size().width();
    // A line that fits moves by the least distance: in a view 200 wide, a line from 230 to 260
    // needs 60, one from -30 to 0 needs -30, and one already inside needs 0. A line as wide as the
    // view or wider is centred instead, which also keeps the clamp's lower bound from passing its
    // upper one.
    const double extra = widened.width() >= viewWidth
                             ? viewWidth / 2 - widened.center().x()
                             : std::clamp(0.0, widened.right() - viewWidth, widened.left());
    const double current = offset.pixels();
    const double target = std::clamp(current + extra, 0.0, std::max(0.0, editable.maxScrollExtent()));
    // Scrolling on by 60 moves the content 60 to the left, hence current minus target. The caret's
    // own rectangle is returned, not the widened one.
    return {target, rect.translated(current - target, 0)};
}

QMarginsF CaretReveal::revealMargins(std::optional<HandleMeasures> overlayHandle) {
    QMarginsF margins(kScrollPadding, kScrollPadding, kScrollPadding, kScrollPadding);
    if (overlayHandle) {
        // The collapsed handle hangs to the right of the caret; keep room for its touch area.
        const double handleReach = (overlayHandle->width / 2 - overlayHandle->collapsedAnchorX) +
                                   std::max(overlayHandle->width, kMinInteractiveDimension) / 2;
        margins.setRight(std::max(kScrollPadding, handleReach));
    }
    return margins;
}

void CaretReveal::bringIntoView(TextPosition position) {
    const Target target = m_target();
    if (!target.editable || !target.offset) return;
    const QRectF caret = target.editable->getLocalRectForCaret(position);
    const RevealedOffset revealed = getOffsetToRevealCaret(caret, *target.editable, *target.offset);
    target.offset->jumpTo(revealed.offset);
    target.editable->showOnScreen(revealed.rect);
}

void CaretReveal::scheduleShowCaretOnScreen(bool withAnimation) {
    // The first request wins: a later one is dropped along with its withAnimation value.
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this, withAnimation] {
        m_pending = false;
        showCaretOnScreen(withAnimation);
    });
}

void CaretReveal::showCaretOnScreen(bool withAnimation) {
    const Target target = m_target();
    if (!target.editable || !target.offset || !target.selection.isValid() || !target.offset->hasPixels()) return;
    MongolRenderEditable& editable = *target.editable;
    const TextSelection& selection = target.selection;

    const RevealedOffset revealed =
        getOffsetToRevealCaret(editable.getLocalRectForCaret(selection.extent()), editable, *target.offset);

    QRectF rectToReveal = revealed.rect;
    if (!selection.isCollapsed()) {
        const QList<QRectF> boxes = editable.getBoxesForSelection(selection);
        // A range is revealed at its extent, the end that moves: the last box when selected
        // forward, the first when selected backward.
        if (!boxes.isEmpty()) rectToReveal = selection.baseOffset < selection.extentOffset ? boxes.last() : boxes.first();
    }
    const QRectF grown = rectToReveal.marginsAdded(revealMargins(target.overlayHandle));

    if (withAnimation) {
        target.offset->animateTo(revealed.offset, kRevealDurationMs, ViewportOffset::fastOutSlowIn());
        editable.showOnScreen(grown, kRevealDurationMs);
    } else {
        target.offset->jumpTo(revealed.offset);
        // Without animation a range scrolls only the field itself; showOnScreen() is called just
        // for a collapsed caret.
        if (selection.isCollapsed()) editable.showOnScreen(grown);
    }
}

}  // namespace sarnel
