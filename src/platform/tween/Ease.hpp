#pragma once

#include <cstdint>

namespace madobe {

// The easing curves a tween can follow. A tween that names none uses OutQuad.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve's value at t in [0, 1] (t outside is clamped). Exactly 0 at 0 and 1 at 1, so a
// finished tween lands on its end value whatever the curve.
float Evaluate(Ease ease, float t);

}  // namespace madobe
