#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cacti/Tane.hpp"
#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "core/saboten.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The real "Game" scene over a save in a temp folder, with a cactus catalogue of the test's
// own (every kind 60 s a step, flowering at love 3, 100 yen a unit of size, seeds at 10 yen)
// put in before the first frame. Fill the store, Load(), settle, then drive it by frames, the
// UTC clock, pointer events and the controllers' methods.
class SillTest : public GameTest {
public:
    static constexpr int kSpeed = 60;  // seconds per cactus step of every test kind
    static constexpr int kKobuki = 3;
    // sill coordinates: y 0-100 is the soil, a new seed waits on the pot's front at y -100,
    // and y -200, lower on the pot's front, is well off the soil
    static constexpr float kOnSoilY = 40;
    static constexpr float kOffSoilY = -200;

protected:
    void SetUp() override;

    // --- before Load: the save and the catalogue
    struct Slot {
        int kind = 0;  // catalogue row
        int stage = 7;
        float size = 0.3f;
        float x = 0;
        float y = 0;
        int love = 0;
        bool rare = false;
        std::optional<DateTime> time;  // the last step; empty text when not set
    };
    void SaveSlot(int slot, const Slot& s);
    saboten::Param& Kind(int k) { return catalogue->sheets[0].list[static_cast<std::size_t>(k)]; }

    // builds the scene with the test's catalogue and runs its first frame
    void Load();
    // runs frames past the restore delay of the saved plants
    void Settle() { Wait(0.25); }
    // the world ends (the store commits and closes) and the scene loads again on the same file
    void Restart() {
        Reopen();
        Load();
    }

    Tane* PlantIn(int slot);
    GameObject& PlantObject(int slot) { return PlantIn(slot)->gameObject(); }
    // the plant's size as its slot holds it, -1 with no plant in the slot
    float SizeOf(int slot);
    // the scale its cactus picture is drawn at, -1 with no plant
    float DrawnOf(int slot);
    // takes every plant off the sill at once, as if each had been sold long ago
    void ClearSill();
    // a new seed dragged from the pot's front onto the soil, as the player does
    void ToSoil(int slot, float x = 0);

    // a tap and a drag of a plant through the event system, just above its foot, where the
    // seed, the sprout and the cactus at any size all are
    void Tap(GameObject& plant) { GameTest::Tap(plant, {0, 8}); }
    void Drag(GameObject& plant, Vec2 to);

    // the panel's pieces
    GameObject& Panel(const char* name);
    std::string PanelText(const char* name);

    std::shared_ptr<saboten> catalogue;
};

}  // namespace madobe
