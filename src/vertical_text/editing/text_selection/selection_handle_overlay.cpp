/*
 * Keeps a selection handle placed, faded and draggable. The setters store their value and run
 * updatePlacement(), which derives geometry and visibility from the whole state; it also runs
 * whenever the fade's value changes. Touch and stylus events pass through event() to the pointer
 * methods, which share m_downGlobal (set while a press lasts) and m_dragging (set once it has
 * moved far enough) and report through the callbacks. After dismiss() updatePlacement() does
 * nothing.
 */
#include "vertical_text/editing/text_selection/selection_handle_overlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

#include "vertical_text/editing/animation_controller.h"
#include "vertical_text/editing/text_selection/text_selection_gesture_detector.h"

namespace sarnel {

namespace detail {

namespace {

// Padding for one side: a 22 pixel handle gets (48 - 22) / 2 = 13, and one of 48 or more gets 0.
double touchPadding(double handleExtent) {
    return std::max(0.0, (SelectionHandleOverlay::kMinTouchSize - handleExtent) / 2);
}

}  // namespace

SelectionHandleOverlay::SelectionHandleOverlay(QWidget* window, Callbacks callbacks)
    : QWidget(window), m_callbacks(std::move(callbacks)), m_fade(new AnimationController(kFadeMs, std::nullopt, 0, this)) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    connect(m_fade, &AnimationController::valueChanged, this, &SelectionHandleOverlay::updatePlacement);
    // There is no origin yet, so this hides the widget explicitly; otherwise a child appears
    // together with its window.
    updatePlacement();
}

void SelectionHandleOverlay::setType(TextSelectionHandleType type) {
    if (m_type == type) return;
    m_type = type;
    updatePlacement();
}

void SelectionHandleOverlay::setLineWidth(double lineWidth) {
    if (m_lineWidth == lineWidth) return;
    m_lineWidth = lineWidth;
    updatePlacement();
}

void SelectionHandleOverlay::setVisibility(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    // When fading out, the fade value is still above 0 here, so the widget stays shown until the
    // value reaches 0.
    updatePlacement();
    if (visible) {
        m_fade->forward();
    } else {
        m_fade->reverse();
    }
}

double SelectionHandleOverlay::opacity() const {
    return m_fade->value();
}

void SelectionHandleOverlay::setLinkOrigin(std::optional<QPointF> origin) {
    if (m_origin == origin) return;
    m_origin = origin;
    updatePlacement();
}

QRectF SelectionHandleOverlay::handleRect() const {
    const MongolTextSelectionControls& controls = MongolTextSelectionControls::instance();
    const QPointF anchor = controls.getHandleAnchor(m_type, m_lineWidth);
    return QRectF(m_origin.value_or(QPointF()) - anchor, controls.getHandleSize(m_lineWidth));
}

void SelectionHandleOverlay::dismiss() {
    // Set before the fade value changes, because valueChanged leads to updatePlacement(), which
    // could otherwise show the widget again.
    m_dismissed = true;
    m_fade->setValue(0);
    hide();
}

void SelectionHandleOverlay::updatePlacement() {
    if (m_dismissed) return;
    const QRectF handle = handleRect();
    const double padX = touchPadding(handle.width());
    const double padY = touchPadding(handle.height());
    // Rounding goes outwards, so the touch area does not shrink: a handle from 10.5 to 32.5 is
    // padded to -2.5 to 45.5 and becomes -3 to 46.
    setGeometry(handle.adjusted(-padX, -padY, padX, padY).toAlignedRect());
    // Hidden while it has nowhere to stand, or faded out; a drag in progress keeps it.
    setVisible(m_origin.has_value() && (m_visible || m_fade->value() > 0 || m_dragging));
    raise();
    update();
}

void SelectionHandleOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_fade->value());
    // The widget stands on whole pixels but the handle need not; subtracting pos() keeps the
    // fraction, so a handle at 10.5 in a widget at -3 is drawn at 13.5.
    const QRectF box(handleRect().topLeft() - QPointF(pos()), handleRect().size());
    MongolTextSelectionControls::instance().paintHandle(painter, m_type, box,
                                                        palette().color(QPalette::Highlight));
}

void SelectionHandleOverlay::pointerDown(QPointF global) {
    m_downGlobal = global;
    m_dragging = false;
}

void SelectionHandleOverlay::pointerMove(QPointF global) {
    if (!m_downGlobal) return;
    if (!m_dragging) {
        if (QLineF(*m_downGlobal, global).length() < QGuiApplication::styleHints()->startDragDistance()) return;
        m_dragging = true;
        // The drag starts where the pointer went down.
        if (m_callbacks.onDragStart) m_callbacks.onDragStart(*m_downGlobal);
    }
    // The move that starts a drag also gets here, so the distance covered before the start is
    // reported at once.
    if (m_callbacks.onDragUpdate) m_callbacks.onDragUpdate(global);
}

void SelectionHandleOverlay::pointerUp() {
    if (!m_downGlobal) return;
    // Remembered before the reset, so that the callbacks run with the press already closed.
    const bool dragged = m_dragging;
    m_downGlobal.reset();
    m_dragging = false;
    if (dragged) {
        if (m_callbacks.onDragEnd) m_callbacks.onDragEnd();
    } else if (m_callbacks.onTap) {
        m_callbacks.onTap();
    }
}

bool SelectionHandleOverlay::event(QEvent* event) {
    if (const std::optional<TouchOrStylusEvent> pointer = touchOrStylusEvent(*event)) {
        // Accepting the first touch event makes Qt deliver the rest of the sequence, and accepting
        // a tablet event keeps Qt from synthesising a mouse event from it.
        event->accept();
        switch (pointer->phase) {
        case TouchOrStylusEvent::Phase::down: pointerDown(pointer->globalPosition); break;
        case TouchOrStylusEvent::Phase::move: pointerMove(pointer->globalPosition); break;
        case TouchOrStylusEvent::Phase::up: pointerUp(); break;
        // A cancelled press ends a running drag but does not count as a tap.
        case TouchOrStylusEvent::Phase::cancel:
            m_downGlobal.reset();
            if (m_dragging && m_callbacks.onDragEnd) m_callbacks.onDragEnd();
            m_dragging = false;
            break;
        }
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A mouse does not drag handles.
        event->ignore();
        return false;
    default: return QWidget::event(event);
    }
}

}  // namespace detail

}  // namespace sarnel
