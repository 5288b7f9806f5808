/*
 * Fixture that runs a World with silent audio, a hand-set clock, a fixed random seed and a save in
 * a temporary directory. SetUp installs these and opens the world; a test then writes its save
 * through store() and calls StartGame, which loads the scene and runs one frame. Input goes in as
 * pointer events at the objects' screen positions. Restart opens a new world on the same
 * directory, so it starts from what was saved.
 */
#pragma once

// Stand-in for the shared real-scene fixture until it lands; same names.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneRegistry.hpp"
#include "support/TempDir.hpp"

namespace madobe {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        audio = std::make_shared<SilentAudioBackend>();
        Audio::Install(audio);
        clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9));
        Clock::Install(clock);
        Random::Seed(11);
        Camera::Main().SetWindowSize(1080, 1920);
        Open();
    }
    // The world goes first, while the clock and the audio it may use are still installed.
    void TearDown() override {
        world.reset();
        Clock::Install(nullptr);
        Audio::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
    KeyValueStore& store() { return world->store(); }
    void PlayedBefore() { store().SetInt("SYOKAI", 1); }
    void StartGame() {
        RegisterScenes(*world);
        ASSERT_TRUE(world->LoadScene("Game"));
        Step();
    }
    // The old world is dropped before the new one opens the same directory. The clock keeps its
    // time across the restart.
    void Restart() {
        world.reset();
        Open();
        StartGame();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame, so 1.1 s is 66 frames even if the product falls a
    // hair short. Wait leaves the clock alone, and Advance runs no frame.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    void Advance(double seconds) { clock->Advance(seconds); }
    GameObject* Find(const std::string& path) { return world->FindByName(path); }
    // A missing object or one without a Text gives "(none)", which sets it apart from an empty
    // label.
    std::string Label(const std::string& path) {
        GameObject* obj = Find(path);
        return obj && obj->GetComponent<Text>() ? obj->GetComponent<Text>()->text : std::string("(none)");
    }
    bool Tap(const std::string& path) {
        GameObject* obj = Find(path);
        if (!obj) return false;
        Tap(*obj);
        return true;
    }
    // Press and release fall on the same point before the one frame is run.
    void Tap(GameObject& obj) {
        const Vec3 p = obj.transform().position();
        const Vec2 at = Camera::Main().WorldToScreenPoint({p.x, p.y});
        auto& events = world->System<EventSystem>();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        Step();
    }
    void Drag(GameObject& obj, Vec2 target) {
        const Vec3 p = obj.transform().position();
        const Vec2 from = Camera::Main().WorldToScreenPoint({p.x, p.y});
        const Vec2 to = Camera::Main().WorldToScreenPoint(target);
        auto& events = world->System<EventSystem>();
        events.PointerDown(0, from);
        Step();
        // Ten equal moves, one per frame; the tenth lands on the target.
        for (int i = 1; i <= 10; ++i) {
            events.PointerMove(0, {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
            Step();
        }
        Step(20);  // held still, so it does not glide
        events.PointerUp(0, to);
        Step();
    }
    // Numbers of the sound effects in playing order: sounds/se6.wav gives 6, and paths of another
    // form are skipped.
    std::vector<int> Effects() const {
        std::vector<int> out;
        for (const auto& p : audio->plays()) {
            int n = -1;
            if (std::sscanf(p.path.c_str(), "sounds/se%d.wav", &n) == 1) out.push_back(n);
        }
        return out;
    }
    int Played(int n) const {
        int count = 0;
        for (int e : Effects()) count += e == n;
        return count;
    }
    // These four dereference the game's instances, so they are for use once StartGame has loaded
    // the scene.
    GameManager& gm() { return *GameManager::Instance(); }
    GamePlay& play() { return *GamePlay::Instance(); }
    Message& message() { return *Message::Instance(); }
    Tanemaki& sow() { return *Tanemaki::Instance(); }

    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::unique_ptr<World> world;
    TempDir dir;

private:
    void Open() {
        world = std::make_unique<World>();
        world->SetStore(KeyValueStore::Open(dir.path()));
        world->System<EventSystem>();
    }
};

}  // namespace madobe
