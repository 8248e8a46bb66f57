#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace sarnel {

// The kind of device a pointer gesture comes from.
enum class PointerKind { mouse, touch, stylus, unknown };

// Where and how a tap, drag or long press happens.
struct TapDragDetails {
    QPointF globalPosition;
    PointerKind kind = PointerKind::mouse;
    // 1 for a single tap, 2 for a double tap, 3 for a triple tap (never more).
    int consecutiveTapCount = 1;
    // For drag updates and long-press moves: from where the pointer went down.
    QPointF offsetFromOrigin;
    Qt::KeyboardModifiers modifiers;
};

// One step of a touch point or a stylus, read from Qt's touch and tablet events.
struct TouchOrStylusEvent {
    enum class Phase { down, move, up, cancel };
    Phase phase;
    QPointF globalPosition;
    PointerKind kind;
    quint64 timestamp;
    Qt::KeyboardModifiers modifiers;
};

// The first touch point or the stylus of `event`; none for any other event.
std::optional<TouchOrStylusEvent> touchOrStylusEvent(const QEvent& event);

// Recognises the gestures of a text field over Qt's mouse, touch and tablet
// events on its target widget: taps with their consecutive count (within the
// platform's double-click interval and distance), drags after any tap count,
// long presses of a touch pointer, secondary (right button) taps and middle
// button presses. It consumes the pointer events it recognises.
class TextSelectionGestureDetector : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongPressTimeoutMs = 500;
    // A mouse drags as soon as it moves a pixel; touch and stylus after the
    // platform's drag distance.
    static constexpr double kPrecisePointerSlop = 1.0;

    struct Callbacks {
        std::function<void(const TapDragDetails&)> onTapDown;
        std::function<void(const TapDragDetails&)> onSingleTapUp;
        std::function<void(const TapDragDetails&)> onDoubleTapDown;
        std::function<void(const TapDragDetails&)> onTripleTapDown;
        std::function<void(const TapDragDetails&)> onSecondaryTapDown;
        std::function<void()> onSecondaryTap;
        // A press of the middle button.
        std::function<void(const TapDragDetails&)> onTertiaryTapDown;
        std::function<void(const TapDragDetails&)> onSingleLongTapStart;
        std::function<void(const TapDragDetails&)> onSingleLongTapMoveUpdate;
        std::function<void(const TapDragDetails&)> onSingleLongTapEnd;
        std::function<void(const TapDragDetails&)> onDragSelectionStart;
        std::function<void(const TapDragDetails&)> onDragSelectionUpdate;
        std::function<void(const TapDragDetails&)> onDragSelectionEnd;
    };

    // Watches `target` (which accepts touch events from now on).
    TextSelectionGestureDetector(QWidget* target, Callbacks callbacks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Press {
        QPointF downGlobal;
        QPointF lastGlobal;
        PointerKind kind;
        int tapCount;
        Qt::KeyboardModifiers modifiers;
        bool dragging = false;
        bool longPressing = false;
    };

    void primaryDown(QPointF global, PointerKind kind, quint64 timestamp, Qt::KeyboardModifiers modifiers,
                     bool doubleClick);
    void primaryMove(QPointF global);
    void primaryUp(QPointF global);
    void cancel();
    void longPressTimeout();
    TapDragDetails details(QPointF global) const;
    static void call(const std::function<void(const TapDragDetails&)>& callback, const TapDragDetails& details);

    Callbacks m_callbacks;
    QTimer* m_longPressTimer;
    std::optional<Press> m_press;
    // The last primary press, for counting consecutive taps.
    std::optional<QPointF> m_lastTapGlobal;
    quint64 m_lastTapTimestamp = 0;
    PointerKind m_lastTapKind = PointerKind::mouse;
    int m_lastTapCount = 0;
    // A secondary press still counting as a tap.
    std::optional<QPointF> m_secondaryDown;
};

}  // namespace sarnel
