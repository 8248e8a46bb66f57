#pragma once

#include <QObject>

#include "vertical_text/editing/discrete_key_frame_simulation.h"

class QTimer;
class QVariantAnimation;

namespace sarnel {

// The caret's blink cycle: either a plain toggle every 500 ms, or (with
// cursorOpacityAnimates, the Apple style) a one-second stepped fade. It only
// computes the opacity; whoever owns it applies the opacity to the caret.
class CaretBlink : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlinkPhaseMs = 500;

    explicit CaretBlink(QObject* parent = nullptr);
    ~CaretBlink() override;

    bool cursorOpacityAnimates() const { return m_cursorOpacityAnimates; }
    void setCursorOpacityAnimates(bool animates) { m_cursorOpacityAnimates = animates; }

    double opacity() const { return m_opacity; }
    // Whether blinking was started and not stopped since.
    bool isActive() const { return m_active; }
    // Whether a blink timer exists (the periodic toggle or the pending fade restart).
    bool hasTimer() const;

    // Starts blinking from full opacity (marks active even when tickers are off).
    void start();
    // Stops blinking and hides the caret (opacity 0).
    void stop();
    // Blinks exactly in a focused view with a collapsed selection.
    void startOrStopIfNeeded(bool hasFocus, bool selectionCollapsed);
    // The ticker mode of the surroundings: enabling restarts an active blink,
    // disabling cancels the timer and leaves the opacity.
    bool tickersEnabled() const { return m_tickersEnabled; }
    void setTickersEnabled(bool enabled);

    // One blink step, as the timer or the end of a fade runs it.
    void onCursorTick();

signals:
    // Every change of the opacity.
    void opacityChanged(double opacity);

private:
    void startFade();
    void stopFade();
    void startPeriodicTimer();
    void cancelTimer();
    void setOpacity(double opacity);

    bool m_cursorOpacityAnimates = false;
    bool m_tickersEnabled = true;
    bool m_active = false;
    double m_opacity = 0;
    QTimer* m_timer = nullptr;
    QVariantAnimation* m_fade = nullptr;
    detail::DiscreteKeyFrameSimulation m_fadeSimulation;
};

}  // namespace sarnel
