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
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Text.hpp"
#include "support/TempDir.hpp"

namespace madobe {

// A small sill scene with the real controllers (GameManager, GamePlay, Message, Tanemaki,
// TaneAction), the real plant template and a soil area, over a real store file in a temp
// folder, a manual UTC clock and the silent audio back end. Fill the store, Load(), settle,
// then drive it by frames, the UTC clock, pointer events and the controllers' methods.
class SillTest : public ::testing::Test {
public:
    static constexpr int kSpeed = 60;  // seconds per cactus step of every test kind
    static constexpr int kKobuki = 3;
    // the soil area, in sill coordinates: sowing (0, -100) and offshoots (y 0-100) are on it
    static constexpr float kSoilTop = 150;
    static constexpr float kOffSoilY = 600;

protected:
    void SetUp() override;
    void TearDown() override;

    // --- before Load: the save and the catalogue
    KeyValueStore& Store() { return world->store(); }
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

    // builds the sill scene and runs its first frame
    void Load();
    // runs frames past the restore delay of the saved plants
    void Settle() { Wait(0.25); }
    // the world ends (the store commits and closes) and the scene loads again on the same file
    void Restart();

    void Step(int frames = 1);
    void Wait(double seconds);
    void Advance(double seconds) { clock->Advance(seconds); }
    DateTime Now() const { return clock->Now(); }

    GameManager& gm() { return *GameManager::Instance(); }
    Tanemaki& sow() { return *Tanemaki::Instance(); }
    TaneAction& action() { return *TaneAction::Instance(); }
    Tane* PlantIn(int slot);
    GameObject& PlantObject(int slot) { return PlantIn(slot)->gameObject(); }
    float SizeOf(int slot);
    // takes every plant off the sill at once, as if each had been sold long ago
    void ClearSill();

    // a tap and a drag through the event system, as the player's finger
    void Tap(GameObject& plant);
    void Drag(GameObject& plant, Vec2 to);

    // the panel's pieces
    GameObject& Panel(const char* name);
    std::string PanelText(const char* name);

    std::vector<int> SoundEffects() const;
    bool Logged(const std::string& fragment) const;
    int CountLogged(const std::string& fragment) const;
    void ClearLog() { lines.clear(); }

    std::unique_ptr<World> world;
    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::shared_ptr<saboten> catalogue;
    std::vector<std::string> lines;
    TempDir dir;

private:
    void Open();
};

}  // namespace madobe
