#include "app/frontend/FramePacer.hpp"

#include <algorithm>
#include <cmath>

namespace madobe {

double FramePacer::Step(double elapsed, double planned) {
    return std::clamp(elapsed, 0.0, std::max(kStall, planned + kStall));
}

double FramePacer::Wait(bool busy, bool hidden, double nextEvent, double spent) {
    if (hidden) return std::max(0.0, kHiddenTick - spent);
    // an event due within a frame is as good as movement: keep the pace
    if (busy || nextEvent < kFrame) return std::max(0.0, kFrame - spent);
    // asleep until the frame the event falls in, as if every frame between had run
    const double until = std::min(nextEvent + spent, kIdleTick);
    return std::max(0.0, std::ceil(until / kFrame - 1e-6) * kFrame - spent);
}

}  // namespace madobe
