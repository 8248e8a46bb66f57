#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"

namespace sarnel {

class AnimationController;

namespace detail {

// One selection handle in the window's overlay: drawn by the selection
// controls, standing on its selection point, fading in and out over 150 ms
// with its visibility. Its touch area is at least 48 x 48 around the handle.
// Touch and stylus drags move it; a mouse does not (its presses pass to the
// window below); a tap without a drag is reported as a handle tap.
class SelectionHandleOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 150;
    static constexpr double kMinTouchSize = 48.0;

    struct Callbacks {
        // Global positions.
        std::function<void(QPointF)> onDragStart;
        std::function<void(QPointF)> onDragUpdate;
        std::function<void()> onDragEnd;
        std::function<void()> onTap;
    };

    SelectionHandleOverlay(QWidget* window, Callbacks callbacks);

    TextSelectionHandleType type() const { return m_type; }
    void setType(TextSelectionHandleType type);
    void setLineWidth(double lineWidth);
    // Fades in (true) or out (false).
    void setVisibility(bool visible);
    bool visibility() const { return m_visible; }
    double opacity() const;
    // The selection point it stands on, in the window's coordinates; none hides it.
    void setLinkOrigin(std::optional<QPointF> origin);
    // The handle's 22 x 22 box in the window's coordinates.
    QRectF handleRect() const;
    // Hides it for good, ahead of its deletion.
    void dismiss();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updatePlacement();
    void pointerDown(QPointF global);
    void pointerMove(QPointF global);
    void pointerUp();

    Callbacks m_callbacks;
    TextSelectionHandleType m_type = TextSelectionHandleType::collapsed;
    double m_lineWidth = 0;
    bool m_visible = false;
    std::optional<QPointF> m_origin;
    AnimationController* m_fade;
    std::optional<QPointF> m_downGlobal;
    bool m_dragging = false;
    bool m_dismissed = false;
};

}  // namespace detail

}  // namespace sarnel
