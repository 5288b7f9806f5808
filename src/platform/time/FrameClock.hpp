#pragma once

#include <cstdint>

namespace madobe {

// The game's frame time: the unscaled delta is real time, the delta is scaled by the time
// scale. The front end feeds it; nothing else reads a clock for frame time.
class FrameClock {
public:
    void Advance(double unscaledSeconds);

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace madobe
