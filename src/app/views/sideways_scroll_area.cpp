#include "app/views/sideways_scroll_area.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace sarnel {

namespace {

constexpr int kNotch = 120;  // angle delta of one wheel notch

}  // namespace

SidewaysScrollArea::SidewaysScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void SidewaysScrollArea::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        m_zoomAngle += angle.y() != 0 ? angle.y() : angle.x();
        const int steps = m_zoomAngle / kNotch;
        m_zoomAngle -= steps * kNotch;
        if (steps != 0) emit zoomRequested(steps);
        event->accept();
        return;
    }
    // Both axes move the same way: a positive delta (wheel up or away, or
    // tilted left) shows earlier lines, to the left.
    QScrollBar* bar = horizontalScrollBar();
    const QPoint pixels = event->pixelDelta();
    double distance = 0;
    if (!pixels.isNull()) {
        distance = pixels.x() + pixels.y();
    } else {
        const double notches = double(angle.x() + angle.y()) / kNotch;
        distance = notches * QApplication::wheelScrollLines() * bar->singleStep();
    }
    if (distance != 0) bar->setValue(bar->value() - int(std::lround(distance)));
    event->accept();
}

}  // namespace sarnel
