/*
 * Adds each frame's real seconds to two running times, one of them scaled.
 */
#include "platform/time/FrameClock.hpp"

namespace madobe {

void FrameClock::Advance(double unscaledSeconds) {
    // A negative step counts as zero, so neither time runs backwards from it.
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    deltaTime_ = static_cast<float>(unscaledSeconds * timeScale_);
    unscaledTime_ += unscaledSeconds;
    time_ += unscaledSeconds * timeScale_;
    ++frameCount_;
}

}  // namespace madobe
