/*
 * Looks up a stepped value by time, remembering the frame found last so that rising times need
 * only a short search. That memory makes x() change the object, while the result depends on the
 * time alone.
 */
#include "vertical_text/editing/discrete_key_frame_simulation.h"

#include <utility>

namespace sarnel {

namespace detail {

DiscreteKeyFrameSimulation::DiscreteKeyFrameSimulation(std::vector<KeyFrame> frames) : m_frames(std::move(frames)) {
    // Keeps at least one frame, which x() and duration() rely on when they index the list.
    if (m_frames.empty()) m_frames.push_back({0, 0});
}

DiscreteKeyFrameSimulation DiscreteKeyFrameSimulation::caretFade() {
    return DiscreteKeyFrameSimulation({
        {0.0, 1.0},
        {0.5, 1.0},
        {0.5375, 0.75},
        {0.575, 0.5},
        {0.6125, 0.25},
        {0.65, 0.0},
        {0.85, 0.0},
        {0.8875, 0.25},
        {0.925, 0.5},
        {0.9625, 0.75},
        {1.0, 1.0},
    });
}

double DiscreteKeyFrameSimulation::x(double time) {
    // Search forward from the frame returned last unless time went back before it.
    std::size_t index = time < m_frames[m_lastFrameIndex].time ? 0 : m_lastFrameIndex;
    while (index + 1 < m_frames.size() && m_frames[index + 1].time <= time) ++index;
    m_lastFrameIndex = index;
    return m_frames[index].value;
}

bool DiscreteKeyFrameSimulation::isDone(double time) const {
    return time >= duration();
}

double DiscreteKeyFrameSimulation::duration() const {
    return m_frames.back().time;
}

}  // namespace detail

}  // namespace sarnel
