/*
 * Turns the pointer events of a target widget into tap, drag and long-press callbacks.
 * eventFilter() feeds left-button, touch and stylus input to primaryDown(), primaryMove() and
 * primaryUp(), which work on a single m_press; that press can become a drag or a long press, but
 * not both. The m_lastTap fields outlive the press, because the next one is compared with them to
 * count consecutive taps. Callbacks run synchronously, so m_press is tested again after one where
 * the code still relies on it.
 */
#include "vertical_text/editing/text_selection/text_selection_gesture_detector.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTabletEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>
#include <algorithm>

namespace sarnel {

namespace {

constexpr int kMaxTapCount = 3;

// A touch pad counts as a mouse and so gets the mouse's small slop and double-click distance.
PointerKind kindOf(const QPointerEvent& event) {
    const QPointingDevice* device = event.pointingDevice();
    if (!device) return PointerKind::unknown;
    switch (device->type()) {
    case QInputDevice::DeviceType::Mouse:
    case QInputDevice::DeviceType::TouchPad: return PointerKind::mouse;
    case QInputDevice::DeviceType::TouchScreen: return PointerKind::touch;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush: return PointerKind::stylus;
    default: return PointerKind::unknown;
    }
}

double slopFor(PointerKind kind) {
    return kind == PointerKind::mouse ? TextSelectionGestureDetector::kPrecisePointerSlop
                                      : double(QGuiApplication::styleHints()->startDragDistance());
}

double doubleTapDistanceFor(PointerKind kind) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return kind == PointerKind::mouse ? hints->mouseDoubleClickDistance() : hints->touchDoubleTapDistance();
}

}  // namespace

// Follows only the first touch point; further fingers have no effect on the result.
std::optional<TouchOrStylusEvent> touchOrStylusEvent(const QEvent& event) {
    using Phase = TouchOrStylusEvent::Phase;
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto& touch = static_cast<const QTouchEvent&>(event);
        const Phase phase = event.type() == QEvent::TouchBegin    ? Phase::down
                            : event.type() == QEvent::TouchUpdate ? Phase::move
                            : event.type() == QEvent::TouchEnd    ? Phase::up
                                                                  : Phase::cancel;
        // Without points there is no position to read, so the event is taken as a cancel whatever
        // its type.
        if (touch.points().isEmpty()) return TouchOrStylusEvent{Phase::cancel, {}, PointerKind::touch, 0, {}};
        return TouchOrStylusEvent{phase, touch.points().first().globalPosition(), PointerKind::touch,
                                  touch.timestamp(), touch.modifiers()};
    }
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
        const auto& tablet = static_cast<const QTabletEvent&>(event);
        const Phase phase = event.type() == QEvent::TabletPress  ? Phase::down
                            : event.type() == QEvent::TabletMove ? Phase::move
                                                                 : Phase::up;
        return TouchOrStylusEvent{phase, tablet.globalPosition(), PointerKind::stylus, tablet.timestamp(),
                                  tablet.modifiers()};
    }
    default: return std::nullopt;
    }
}

TextSelectionGestureDetector::TextSelectionGestureDetector(QWidget* target, Callbacks callbacks)
    : QObject(target), m_callbacks(std::move(callbacks)), m_longPressTimer(new QTimer(this)) {
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressTimeoutMs);
    connect(m_longPressTimer, &QTimer::timeout, this, &TextSelectionGestureDetector::longPressTimeout);
    target->setAttribute(Qt::WA_AcceptTouchEvents);
    // The filter sees events before the target does, and returning true from it keeps them from
    // the target.
    target->installEventFilter(this);
}

void TextSelectionGestureDetector::call(const std::function<void(const TapDragDetails&)>& callback,
                                        const TapDragDetails& details) {
    if (callback) callback(details);
}

// Reads the kind, count, origin and modifiers from m_press, so it must be called before the press
// is reset; without a press those keep their defaults. The count is capped only here: a fifth
// quick tap is stored as 5 and reported as 3.
TapDragDetails TextSelectionGestureDetector::details(QPointF global) const {
    TapDragDetails result;
    result.globalPosition = global;
    if (m_press) {
        result.kind = m_press->kind;
        result.consecutiveTapCount = std::min(m_press->tapCount, kMaxTapCount);
        result.offsetFromOrigin = global - m_press->downGlobal;
        result.modifiers = m_press->modifiers;
    }
    return result;
}

void TextSelectionGestureDetector::primaryDown(QPointF global, PointerKind kind, quint64 timestamp,
                                               Qt::KeyboardModifiers modifiers, bool doubleClick) {
    // Drops a press that has not finished, so two never overlap.
    cancel();
    // Time and distance run from the previous press, not from the first of the series. With an
    // interval of 400 ms, presses at 1000, 1300 and 1600 on one spot count 1, 2 and 3, although
    // the last comes 600 ms after the first. The subtraction is unsigned, so a timestamp earlier
    // than the last wraps to a huge value and starts a new count.
    const bool consecutive =
        m_lastTapGlobal && kind == m_lastTapKind &&
        timestamp - m_lastTapTimestamp <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        QLineF(*m_lastTapGlobal, global).length() <= doubleTapDistanceFor(kind);
    // A press that Qt reports as a double click is raised to at least 2 below, while one already
    // counted as 3 stays 3.
    int count = consecutive ? m_lastTapCount + 1 : 1;
    // Qt has already decided that this press makes a double click.
    if (doubleClick) count = std::max(count, 2);
    m_lastTapGlobal = global;
    m_lastTapTimestamp = timestamp;
    m_lastTapKind = kind;
    m_lastTapCount = count;

    m_press = Press{global, global, kind, count, modifiers};
    const TapDragDetails down = details(global);
    call(m_callbacks.onTapDown, down);
    if (down.consecutiveTapCount == 2) call(m_callbacks.onDoubleTapDown, down);
    // The capped count is tested, so a fourth quick press calls onTripleTapDown again.
    if (down.consecutiveTapCount == 3) call(m_callbacks.onTripleTapDown, down);
    // Started after the callbacks, and only if none of them has ended the press.
    if (kind == PointerKind::touch && m_press) m_longPressTimer->start();
}

void TextSelectionGestureDetector::primaryMove(QPointF global) {
    if (!m_press) return;
    // Recorded even for moves within the slop, since a long press reports this position when it
    // starts.
    m_press->lastGlobal = global;
    if (m_press->longPressing) {
        call(m_callbacks.onSingleLongTapMoveUpdate, details(global));
        return;
    }
    if (!m_press->dragging) {
        // Reaching the slop exactly is enough: a mouse moved by 1 pixel already drags. Shorter
        // moves leave the long-press timer running.
        if (QLineF(m_press->downGlobal, global).length() < slopFor(m_press->kind)) return;
        m_longPressTimer->stop();
        m_press->dragging = true;
        // The drag begins where the pointer went down.
        call(m_callbacks.onDragSelectionStart, details(m_press->downGlobal));
        // The start callback may have ended the press, and then no update must follow.
        if (!m_press) return;
    }
    call(m_callbacks.onDragSelectionUpdate, details(global));
}

void TextSelectionGestureDetector::primaryUp(QPointF global) {
    if (!m_press) return;
    m_longPressTimer->stop();
    // Both copies are taken before the reset: the details need m_press, and the callbacks below
    // should find no press in progress.
    const TapDragDetails up = details(global);
    const Press press = *m_press;
    m_press.reset();
    if (press.longPressing) {
        call(m_callbacks.onSingleLongTapEnd, up);
    } else if (press.dragging) {
        // A release after a double or triple tap reports nothing, as those were already reported
        // on the press.
        call(m_callbacks.onDragSelectionEnd, up);
    } else if (up.consecutiveTapCount == 1) {
        call(m_callbacks.onSingleTapUp, up);
    }
}

// Sends no end callback, even when a drag or long press was under way. The m_lastTap fields stay,
// so counting can continue.
void TextSelectionGestureDetector::cancel() {
    m_longPressTimer->stop();
    m_press.reset();
}

void TextSelectionGestureDetector::longPressTimeout() {
    // A drag rules out a long press; in the other direction, primaryMove() returns early once
    // longPressing is set.
    if (!m_press || m_press->dragging) return;
    m_press->longPressing = true;
    call(m_callbacks.onSingleLongTapStart, details(m_press->lastGlobal));
}

bool TextSelectionGestureDetector::eventFilter(QObject*, QEvent* event) {
    if (const std::optional<TouchOrStylusEvent> pointer = touchOrStylusEvent(*event)) {
        event->accept();
        switch (pointer->phase) {
        case TouchOrStylusEvent::Phase::down:
            primaryDown(pointer->globalPosition, pointer->kind, pointer->timestamp, pointer->modifiers, false);
            break;
        case TouchOrStylusEvent::Phase::move: primaryMove(pointer->globalPosition); break;
        case TouchOrStylusEvent::Phase::up: primaryUp(pointer->globalPosition); break;
        case TouchOrStylusEvent::Phase::cancel: cancel(); break;
        }
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A left press gives up a right-button tap that is still waiting for its release.
            m_secondaryDown.reset();
            primaryDown(mouse->globalPosition(), kindOf(*mouse), mouse->timestamp(), mouse->modifiers(),
                        event->type() == QEvent::MouseButtonDblClick);
            return true;
        }
        // Without a callback for it, the middle button falls through to the final return and
        // reaches the target.
        if (mouse->button() == Qt::MiddleButton && m_callbacks.onTertiaryTapDown) {
            TapDragDetails down;
            down.globalPosition = mouse->globalPosition();
            down.kind = kindOf(*mouse);
            down.modifiers = mouse->modifiers();
            m_callbacks.onTertiaryTapDown(down);
            return true;
        }
        if (mouse->button() == Qt::RightButton) {
            cancel();
            // Breaks the series of taps: a quick left press afterwards counts 0 + 1 = 1, unless Qt
            // reports it as a double click.
            m_lastTapCount = 0;
            m_secondaryDown = mouse->globalPosition();
            TapDragDetails down;
            down.globalPosition = mouse->globalPosition();
            down.kind = kindOf(*mouse);
            down.modifiers = mouse->modifiers();
            call(m_callbacks.onSecondaryTapDown, down);
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The unknown kind selects the platform's drag distance instead of the mouse's single
        // pixel, so a slight shake does not lose the right-button tap.
        if (m_secondaryDown && QLineF(*m_secondaryDown, mouse->globalPosition()).length() > slopFor(PointerKind::unknown)) {
            m_secondaryDown.reset();
        }
        // Hover moves and moves without the left button are left to the target.
        if (!m_press || !(mouse->buttons() & Qt::LeftButton)) return false;
        primaryMove(mouse->globalPosition());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Without a press, for example after a right press cancelled it, the release is passed on
        // to the target.
        if (mouse->button() == Qt::LeftButton && m_press) {
            primaryUp(mouse->globalPosition());
            return true;
        }
        if (mouse->button() == Qt::RightButton && m_secondaryDown) {
            m_secondaryDown.reset();
            if (m_callbacks.onSecondaryTap) m_callbacks.onSecondaryTap();
            return true;
        }
        return false;
    }
    default: return false;
    }
}

}  // namespace sarnel
