#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/GameNumbers.hpp"
#include "core/SaveState.hpp"
#include "core/saboten.hpp"

namespace madobe {

// What one growth step makes of a plant. The plant shows it and the sill saves it; the rule
// itself touches neither.
struct GrowthStep {
    bool stepped = false;   // false: off the soil or withered, so only the plant's clock restarts
    bool withered = false;  // withered (or doomed by the water): it never steps again
    int stage = 0;          // the stage after the step (Stage::)
    float size = 0;         // the size after the step; it grows only once the plant is a cactus
    bool capped = false;    // the size reached the cap at this step: growth stops
    bool flowers = false;   // the love has reached the kind's kobuki: the flower shows
    bool offshoot = false;  // a flowering cactus drew its one-in-100 offshoot

    bool cactus() const { return stage >= Stage::kCactus; }
};

// How a cactus grows, one step at a time, as a plain function of its slot, its catalogue row,
// the items and the water. Tane (the sill's plants and their catch-up after the game was
// closed) and HowTane (the how-to's practice seed) both step by it.
struct GrowthRule {
    using Items = std::array<int, kItems>;
    // the offshoot draw, a..b-1 as Random::Range; tests hand in a fixed one
    using Draw = int (*)(int a, int b);

    static constexpr int kOffshootOdds = 100;         // a flowering cactus: one step in 100
    static constexpr float kBaseStep = 0.01f;         // the size a cactus gains per step,
    static constexpr float kTooMuchWaterStep = 0.005f;  // less while the water is "あげすぎ" or more

    float maxSize = CactusSlot::kMaxSize;  // the practice seed grows on to a size of its own

    // `plant` is the slot as the plant lives it: its live stage (a new seed is 0 until its
    // first step, though sowing saved 1) and love. No row: no flower and no offshoot draw.
    GrowthStep Step(const CactusSlot& plant, const saboten::Param* row, const Items& items, int water,
                    bool onSoil, Draw draw = nullptr) const;

    // the size a cactus step adds: the ampoules owned, less when over-watered
    static float SizeStep(const Items& items, int water);
    static bool Flowers(const CactusSlot& plant, const saboten::Param* row);
    // seconds per step: one for a seed or sprout, the kind's speed once a cactus
    static int Seconds(int stage, const saboten::Param* row);
    // a step of no time could never be caught up with
    static std::int64_t Interval(int seconds);
    // The catch-up, for a plant `elapsed` ticks after its last step: makes every step owed, in
    // one go. `step` makes one; `seconds` is read after each (a sprout that turns takes its
    // kind's speed). It stops where further passes would only restart the clock: off the soil,
    // withered, or at the cap. Returns the steps made.
    static int CatchUp(std::int64_t elapsed, const std::function<GrowthStep()>& step,
                       const std::function<int()>& seconds, float cap);
};

}  // namespace madobe
