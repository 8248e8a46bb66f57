/*
 * Drives the caret's opacity in one of two ways. The plain blink is a repeating timer whose ticks
 * flip the opacity between 0 and 1; the fade is an animation of time, which the key frame
 * simulation turns into opacity. Both end their cycle in onCursorTick(), and both write through
 * setOpacity(), which emits only on a change. Starting cancels the timer and the fade first, so
 * that only one of them drives the opacity.
 */
#include "vertical_text/editing/caret_blink.h"

#include <QTimer>
#include <QVariantAnimation>

namespace sarnel {

CaretBlink::CaretBlink(QObject* parent)
    : QObject(parent), m_fadeSimulation(detail::DiscreteKeyFrameSimulation::caretFade()) {}

CaretBlink::~CaretBlink() {
    cancelTimer();
    stopFade();
}

bool CaretBlink::hasTimer() const {
    return m_timer != nullptr;
}

void CaretBlink::start() {
    // Set before the ticker check, so that a start while tickers are off is remembered and
    // setTickersEnabled(true) can carry it out.
    m_active = true;
    if (!m_tickersEnabled) return;
    cancelTimer();
    stopFade();
    setOpacity(1.0);
    if (m_cursorOpacityAnimates) {
        startFade();
    } else {
        startPeriodicTimer();
    }
}

void CaretBlink::stop() {
    m_active = false;
    // The fade stops before the opacity goes to 0, or its next step would show the caret again.
    stopFade();
    setOpacity(0.0);
    cancelTimer();
}

void CaretBlink::startOrStopIfNeeded(bool hasFocus, bool selectionCollapsed) {
    if (!m_timer && hasFocus && selectionCollapsed) {
        start();
    } else if (m_active && (!hasFocus || !selectionCollapsed)) {
        stop();
    }
}

void CaretBlink::setTickersEnabled(bool enabled) {
    if (m_tickersEnabled == enabled) return;
    m_tickersEnabled = enabled;
    if (m_tickersEnabled && m_active) {
        start();
    } else if (!m_tickersEnabled) {
        // Without tickers nothing animates: the fade halts where it is.
        if (m_fade) m_fade->pause();
        cancelTimer();
    }
}

void CaretBlink::onCursorTick() {
    if (m_cursorOpacityAnimates) {
        // The next fade starts from the event loop through a zero timer, not inside the finished
        // signal of the fade that has just ended.
        cancelTimer();
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this] { startFade(); });
        m_timer->start(0);
        return;
    }
    if (!(m_timer && m_timer->isActive()) && m_tickersEnabled) startPeriodicTimer();
    setOpacity(m_opacity == 0 ? 1.0 : 0.0);
}

void CaretBlink::startFade() {
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(m_fadeSimulation.duration());
        // The simulation counts in seconds and Qt in milliseconds, so 1.0 becomes 1000. The
        // animated value is the elapsed time in seconds, not the opacity.
        m_fade->setDuration(int(m_fadeSimulation.duration() * 1000));
        connect(m_fade, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& time) { setOpacity(m_fadeSimulation.x(time.toDouble())); });
        connect(m_fade, &QVariantAnimation::finished, this, [this] { onCursorTick(); });
    }
    m_fade->stop();
    m_fade->start();
}

void CaretBlink::stopFade() {
    if (m_fade) m_fade->stop();
}

void CaretBlink::startPeriodicTimer() {
    cancelTimer();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { onCursorTick(); });
    m_timer->start(kBlinkPhaseMs);
}

void CaretBlink::cancelTimer() {
    if (!m_timer) return;
    m_timer->stop();
    // Deleted later because this can run inside the timer's own timeout signal, by way of
    // onCursorTick().
    m_timer->deleteLater();
    m_timer = nullptr;
}

void CaretBlink::setOpacity(double opacity) {
    if (opacity == m_opacity) return;
    m_opacity = opacity;
    emit opacityChanged(m_opacity);
}

}  // namespace sarnel
