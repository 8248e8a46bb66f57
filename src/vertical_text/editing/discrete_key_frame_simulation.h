#pragma once

#include <cstddef>
#include <vector>

namespace sarnel {

namespace detail {

// One step of a stepped animation: from `time` (seconds) on, the value is `value`.
struct KeyFrame {
    double time = 0;
    double value = 0;
};

// A value that jumps from key frame to key frame without interpolation: at
// time t it is the value of the last frame whose time is not after t. Done at
// the last frame's time.
class DiscreteKeyFrameSimulation {
public:
    static constexpr double kTolerance = 0.001;

    // `frames` sorted by time, the first at 0.
    explicit DiscreteKeyFrameSimulation(std::vector<KeyFrame> frames);

    // The caret fade: solid for 0.5 s, out in four steps to 0.65 s, off until
    // 0.85 s, back in four steps to 1.0 s.
    static DiscreteKeyFrameSimulation caretFade();

    double x(double time);
    double dx(double time) const { return (void)time, 0.0; }
    bool isDone(double time) const;
    double duration() const;

private:
    std::vector<KeyFrame> m_frames;
    std::size_t m_lastFrameIndex = 0;
};

}  // namespace detail

}  // namespace sarnel
