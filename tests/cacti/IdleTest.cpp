#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SillFixture.hpp"
#include "app/frontend/FramePacer.hpp"
#include "core/GrowthRule.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {
namespace {

constexpr int kHour = 60 * 60 * 60;  // frames
constexpr std::int64_t kFrameTicks = 166667;  // a frame of 1/60 s on the UTC clock

class IdleTest : public SillTest {
protected:
    // a seed and two cacti on the soil, stepped out of time with the once-a-second save
    void Prepare(DateTime start) {
        Fresh();
        clock->Set(start);
        store().SetInt("SYOKAI", 1);
        SaveSlot(0, {.kind = 1, .stage = 1, .size = 0.3f, .x = 0, .y = kOnSoilY, .time = start});
        const auto before = [&](double seconds) {
            return DateTime{start.ticks - static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond)};
        };
        SaveSlot(1, {.kind = 2, .stage = 7, .size = 0.3f, .x = 150, .y = kOnSoilY, .time = before(0.3)});
        SaveSlot(2, {.kind = 3, .stage = 6, .size = 1.0f, .x = -150, .y = kOnSoilY, .time = before(25.55)});
        Load();
    }
    // What a run of every frame makes of the sill, by plain calls of the growth rule: each
    // plant checks at each frame's moment and makes every step it owes then.
    std::vector<std::string> EveryFrame(DateTime start) {
        std::vector<std::string> out;
        for (int slot = 0; slot < 3; ++slot) {
            CactusSlot plant = gm().state.slots[static_cast<std::size_t>(slot)];
            const saboten::Param* row = gm().Kind(plant.TanePict);
            DateTime last = *DateTime::ParseBinaryText(plant.Times);
            int seconds = plant.TaneKind >= Stage::kCactus ? GrowthRule::Seconds(plant.TaneKind, row) : 1;
            for (int f = 1; f <= kHour; ++f) {
                const DateTime now{start.ticks + f * kFrameTicks};
                const auto step = [&] {
                    const GrowthStep made = GrowthRule{}.Step(plant, row, gm().state.Item, gm().state.water, true);
                    last = now;
                    plant.TaneKind = made.stage;
                    plant.TaneSizeNow = made.size;
                    if (made.cactus()) seconds = GrowthRule::Seconds(made.stage, row);
                    return made;
                };
                GrowthRule::CatchUp(now.TicksSince(last), step, [&] { return seconds; }, CactusSlot::kMaxSize);
            }
            out.push_back(std::to_string(plant.TaneKind) + " " + std::to_string(plant.TaneSizeNow) + " " +
                          last.ToBinaryText() + " " + std::to_string(plant.Love));
        }
        return out;
    }
    // what the sill shows and will save: each plant's stage, size and time of its last step
    std::vector<std::string> Sill() {
        std::vector<std::string> out;
        for (int slot = 0; slot < 3; ++slot) {
            Tane* t = PlantIn(slot);
            if (!t) {
                out.push_back("empty");
                continue;
            }
            out.push_back(std::to_string(t->kind) + " " + std::to_string(SizeOf(slot)) + " " +
                          t->lastDateTime.ToBinaryText() + " " + std::to_string(gm().state.slots[static_cast<std::size_t>(slot)].Love));
        }
        return out;
    }
};

// Real time passes as with every frame run (the UTC clock moves a frame at a time); the idle
// run steps the world only when the window's loop would wake, and must make every step at the
// frame an every-frame run would.
TEST_F(IdleTest, ASillLeftIdleForAnHourGrowsExactlyAsWithEveryFrameRun) {
    const DateTime start = Now();
    Prepare(start);
    const std::vector<std::string> everyFrame = EveryFrame(start);
    const std::vector<std::string> restored = Sill();
    ASSERT_EQ(std::count(restored.begin(), restored.end(), "empty"), 0);

    int steps = 0;
    for (int f = 0; f < kHour;) {
        const double next = std::min(
            {TweenService::Get().NextWake(), world->NextTimedDestroy(), world->wakeWithin()});
        const double wait = FramePacer::Wait(false, false, next, 0);
        const int frames = std::clamp(static_cast<int>(std::lround(wait * 60)), 1, kHour - f);
        for (int k = 0; k < frames; ++k) Advance(1.0 / 60);
        world->Step(FramePacer::Step(frames / 60.0, wait));
        f += frames;
        ++steps;
    }
    EXPECT_EQ(Sill(), everyFrame);
    EXPECT_LT(steps, kHour / 20) << "the idle loop slept between the steps and saves";
    EXPECT_GE(steps, 3600) << "the seed's steps and the saves, once a second";
}

}  // namespace
}  // namespace madobe
