/*
 * Writes the rotation anew from the rest angle and the summed unscaled time, so rocking does not
 * drift.
 */
#include "platform/tween/IdleSway.hpp"

#include <cmath>

#include "platform/object/Transform.hpp"
#include "platform/object/World.hpp"

namespace madobe {

void IdleSway::Start() { rest_ = transform().localRotation; }

void IdleSway::Update() {
    // the division below needs a period above 0
    if (period <= 0) return;
    elapsed_ += World::Current().clock().unscaledDeltaTime();
    const double turn = 2 * M_PI * (elapsed_ / period + phase);
    transform().localRotation = rest_ + degrees * static_cast<float>(std::sin(turn));
}

}  // namespace madobe
