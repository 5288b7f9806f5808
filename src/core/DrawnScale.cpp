#include "core/DrawnScale.hpp"

#include <algorithm>
#include <cmath>

#include "core/SaveState.hpp"

namespace madobe {

namespace {

constexpr float kNewDrawn = 0.55f;  // a new cactus: its body ~91 px tall, over every sprout stage
constexpr float kFullDrawn = 1.25f;  // full grown: 200 x 250
// below 1 the curve is steepest at the start, so the first hour's growth is plain to see and
// the last hours' only fills out what is already large
constexpr float kCurve = 0.6f;

}  // namespace

float DrawnScale(float size) {
    constexpr float kNew = CactusSlot::kSownSize;
    constexpr float kMax = CactusSlot::kMaxSize;
    // a size the repairs let through as NaN draws as the smallest plant, not as nothing
    if (!(size >= CactusSlot::kOffshootSize)) size = CactusSlot::kOffshootSize;
    size = std::min(size, kMax);
    // an offshoot's pup grows one for one up to the new size
    if (size < kNew) return kNewDrawn - (kNew - size);
    const float grown = (size - kNew) / (kMax - kNew);
    return kNewDrawn + (kFullDrawn - kNewDrawn) * std::pow(grown, kCurve);
}

}  // namespace madobe
