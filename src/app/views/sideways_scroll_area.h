#pragma once

#include <QScrollArea>

namespace sarnel {

// A scroll area for vertical text, whose lines follow one another to the
// right: it scrolls only sideways. The mouse wheel, with or without Shift,
// moves along the lines (turning it down goes toward later lines); a
// touchpad's horizontal swipe and a tilted wheel move as they come.
// Ctrl+wheel scrolls nothing and asks for a zoom instead.
class SidewaysScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit SidewaysScrollArea(QWidget* parent = nullptr);

signals:
    // `steps` notches of the wheel under Ctrl: positive to enlarge.
    void zoomRequested(int steps);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_zoomAngle = 0;  // Ctrl+wheel turns not yet a whole notch
};

}  // namespace sarnel
