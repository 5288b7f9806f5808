/*
 * Computes growth without touching the plant: Step returns the outcome of one step, and CatchUp
 * repeats steps through its callbacks until the elapsed time is used up. The caller's step
 * callback must apply each result, or the next pass would start from the same plant.
 */
#include "core/GrowthRule.hpp"

#include <algorithm>

#include "platform/random/Random.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {

namespace {

int RandomDraw(int a, int b) { return Random::Range(a, b); }

bool Owned(const GrowthRule::Items& items, int slot) { return items[static_cast<std::size_t>(slot)] == 1; }

}  // namespace

GrowthStep GrowthRule::Step(const CactusSlot& plant, const saboten::Param* row, const Items& items, int water,
                            bool onSoil, Draw draw) const {
    GrowthStep step;
    step.stage = plant.TaneKind;
    step.size = plant.TaneSizeNow;
    step.withered = plant.TaneKind >= Stage::kWithered;
    if (step.withered || !onSoil) return step;
    step.stepped = true;
    step.stage = std::min(plant.TaneKind + 1, Stage::kFull);
    // Reaching stage 6 counts at once: a sprout at stage 5 turns cactus and gains size in the same
    // step, while stages below 6 return with their size unchanged.
    if (!step.cactus()) return step;

    step.size = plant.TaneSizeNow + SizeStep(items, water);
    if (step.size >= maxSize) {
        step.capped = true;
        step.size = maxSize;
    }
    step.flowers = Flowers(plant, row);
    // drawn only for a flowering cactus, so the other steps leave the random sequence alone
    if (step.flowers) step.offshoot = (draw ? draw : RandomDraw)(0, kOffshootOdds) == 1;
    return step;
}

// Ampoules add up: all three with water at 3 give 0.1 + 0.2 + 0.4 + 0.01 - 0.005 = 0.705.
float GrowthRule::SizeStep(const Items& items, int water) {
    float step = 0;
    if (Owned(items, ItemSlot::kAmpoule1)) step += 0.1f;
    if (Owned(items, ItemSlot::kAmpoule2)) step += 0.2f;
    if (Owned(items, ItemSlot::kAmpoule3)) step += 0.4f;
    step += kBaseStep;
    if (water >= Water::kTooMuch) step -= kTooMuchWaterStep;
    return step;
}

bool GrowthRule::Flowers(const CactusSlot& plant, const saboten::Param* row) {
    return row && plant.Love >= row->kobuki;
}

int GrowthRule::Seconds(int stage, const saboten::Param* row) {
    return stage >= Stage::kCactus && row ? row->speed : 1;
}

// Widened before multiplying, so long intervals do not overflow an int.
std::int64_t GrowthRule::Interval(int seconds) {
    return static_cast<std::int64_t>(std::max(seconds, 1)) * DateTime::TicksPerSecond;
}

int GrowthRule::CatchUp(std::int64_t elapsed, const std::function<GrowthStep()>& step,
                        const std::function<int()>& seconds, float cap) {
    int made = 0;
    while (elapsed >= Interval(seconds())) {
        const GrowthStep last = step();
        // Charged at the pace after the step: with 10 seconds owed, a sprout turning into a cactus
        // of speed 60 leaves -50, which ends the loop.
        elapsed -= Interval(seconds());
        if (!last.stepped) break;
        ++made;
        if (last.size >= cap) break;
    }
    return made;
}

}  // namespace madobe
