#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "platform/object/Camera.hpp"
#include "platform/ui/EventSystem.hpp"
#include "support/GameTest.hpp"
#include "support/SaveRanges.hpp"

namespace madobe {
namespace {

// What a player can press on the Game scene, and where on the sill a plant may be dragged.
const char* const kPresses[] = {"menu",          "menuboad/sow",   "menuboad/water", "menuboad/shop",
                                "menuboad/pot",  "menuboad/close", "row0",           "row1",
                                "row2",          "row3",           "row5",           "row8",
                                "tanemaki/close", "shop/close",    "potted/close",   "howto/close",
                                "action/uru",    "action/next",    "action/close",   "all/close",
                                "selectA",       "selectB",        "table0/tab",     "table1/tab",
                                "plant0",        "plant1",         "plant2",         "plant3",
                                "plant5",        "plant8",         "action/uru",     "action/uru"};

double Days() {
    const char* days = std::getenv("MADOBE_SOAK_DAYS");
    return days ? std::atof(days) : 10;
}

class MonkeySoakTest : public GameTest {
protected:
    // the way a player sows: menu, the sowing panel, a row, the seed dragged onto the soil
    void SowSomething(std::mt19937& rng) {
        Tap("howto/close");
        if (!Find("menuboad/sow")) return;
        Tap("menu");
        Wait(1);
        Tap("menuboad/sow");
        Wait(0.5);
        Tap("row" + std::to_string(rng() % 3));
        Wait(1);
        for (int slot = 0; slot < 10; ++slot) {
            GameObject* seed = Find("plant" + std::to_string(slot));
            if (!seed || seed->transform().localPosition.y > -50) continue;  // already on the soil
            const Vec3 sill = seed->transform().parent()->position();
            Drag(*seed, {sill.x + static_cast<float>(rng() % 600) - 300, sill.y + static_cast<float>(rng() % 90)});
        }
        Tap("tanemaki/close");
    }
};

// A month of fast clock in a few minutes: random taps and drags, checked after every frame.
TEST_F(MonkeySoakTest, RandomPlayOverDaysKeepsTheSillAndTheSaveWhole) {
    StartGame();
    std::mt19937 rng(20240501);
    const double days = Days();
    constexpr double kGameSecondsPerFrame = 90;  // a day in 960 frames
    const int frames = static_cast<int>(days * 86400 / kGameSecondsPerFrame);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920), chance(0, 1);
    EventSystem& events = world->System<EventSystem>();
    int presses = 0, drags = 0, taps = 0, excursions = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Advance(kGameSecondsPerFrame);
        const float roll = chance(rng);
        if (frame % 240 == 0) {
            SowSomething(rng);
        } else if (roll < 0.15f) {
            presses += Tap(kPresses[rng() % std::size(kPresses)]);
        } else if (roll < 0.20f) {
            const std::string plant = "plant" + std::to_string(rng() % 10);
            if (GameObject* p = Find(plant)) {
                // half onto the soil, half anywhere on the screen
                Vec2 to{x(rng) - 540, 1000 - y(rng)};
                if (chance(rng) < 0.5f) {
                    const Vec3 sill = p->transform().parent()->position();
                    to = {sill.x + x(rng) * 0.6f - 324, sill.y + y(rng) / 19.2f};
                }
                Drag(*p, to);
                ++drags;
            }
        } else if (roll < 0.23f) {
            const Vec2 at{x(rng), y(rng)};
            events.PointerDown(0, at);
            events.PointerUp(0, at);
            Step();
            ++taps;
        } else {
            Step();
        }
        if (world->activeSceneName() != "Game") {
            // the shop's job row led into the job: back to the sill, as a player reopening the game
            ++excursions;
            ASSERT_TRUE(world->scenes().Load("Game")) << "frame " << frame;
            Step();
            continue;
        }
        const Tanemaki& tanemaki = sow();
        ASSERT_LE(tanemaki.PlantList.size(), 10u) << "frame " << frame;
        std::set<int> slots;
        for (const auto& plant : tanemaki.PlantList) {
            const GameObject* obj = plant.Get();
            if (!obj) continue;
            const Tane* tane = obj->GetComponent<Tane>();
            ASSERT_NE(tane, nullptr);
            ASSERT_TRUE(slots.insert(tane->number).second) << "two plants in slot " << tane->number << ", frame " << frame;
        }
        const std::string why = SaveRanges::Check(gm());
        ASSERT_TRUE(why.empty()) << why << ", frame " << frame;
    }
    if (world->activeSceneName() != "Game") {
        ASSERT_TRUE(world->scenes().Load("Game"));
        Step();
    }
    std::printf("monkey: %.1f days, %d frames, %d presses, %d drags, %d taps, %d trips to the job, %zu plants, %d yen at the end\n",
                days, frames, presses, drags, taps, excursions, sow().PlantList.size(), gm().state.money);
    Reopen();  // the game quits and the save reopens
    const std::string why = SaveRanges::CheckStore(store());
    EXPECT_TRUE(why.empty()) << why;
    StartGame();
    EXPECT_LE(sow().PlantList.size(), 10u);
}

}  // namespace
}  // namespace madobe
