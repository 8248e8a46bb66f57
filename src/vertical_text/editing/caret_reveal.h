#pragma once

#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <functional>
#include <optional>

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

class MongolRenderEditable;
class ViewportOffset;

// Keeps the caret in view by scrolling the field sideways. Vertical lines
// follow one another to the right, so the caret rectangle is widened to a
// whole line before it is revealed.
class CaretReveal : public QObject {
    Q_OBJECT
public:
    static constexpr double kScrollPadding = 20.0;
    static constexpr int kRevealDurationMs = 100;
    static constexpr double kMinInteractiveDimension = 48.0;

    // The size of a selection handle and the x of the collapsed handle's anchor.
    struct HandleMeasures {
        double width = 22.0;
        double collapsedAnchorX = -4.0;
    };

    // What a reveal works on, asked for when it runs.
    struct Target {
        MongolRenderEditable* editable = nullptr;
        ViewportOffset* offset = nullptr;
        TextSelection selection = TextSelection::invalid();
        // Present while a selection overlay exists.
        std::optional<HandleMeasures> overlayHandle;
    };

    struct RevealedOffset {
        double offset = 0;
        QRectF rect;
    };

    explicit CaretReveal(std::function<Target()> target, QObject* parent = nullptr);

    // The scroll offset that reveals `rect` (a caret rectangle in the render
    // object's coordinates), with the rectangle as it will then lie.
    static RevealedOffset getOffsetToRevealCaret(const QRectF& rect, MongolRenderEditable& editable,
                                                 const ViewportOffset& offset);
    // The margin kept around the revealed caret.
    static QMarginsF revealMargins(std::optional<HandleMeasures> overlayHandle);

    // Scrolls at once so that the caret at `position` is visible.
    void bringIntoView(TextPosition position);
    // Reveals the caret after the next frame; dropped while one is pending.
    void scheduleShowCaretOnScreen(bool withAnimation);
    bool isPending() const { return m_pending; }
    // The pending reveal's work, run now.
    void showCaretOnScreen(bool withAnimation);

private:
    std::function<Target()> m_target;
    bool m_pending = false;
};

}  // namespace sarnel
