#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "job/Arubaito.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/time/ManualUtcClock.hpp"

namespace madobe {

// The real "Arubaito" scene, headless, with a seeded random, silent audio that records its
// plays and a set UTC clock. Frames are 1/60 s unless a test steps otherwise.
class JobTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // loads the job as the shop's way in would, then runs its first frame
    void OpenJob();
    void Step(double seconds = 1.0 / 60) { world->Step(seconds); }
    void Wait(double seconds);
    // waits through the countdown to the frame in which the first round appears
    void ToFirstRound();

    Arubaito& job() { return *Arubaito::Instance(); }
    std::vector<GameObject*> Round();  // the cacti of the round still in play, top-most last
    GameObject* Rare();
    GameObject* Ordinary();
    // a press on a point of the cactus that no other cactus covers, as a finger would
    void Tap(GameObject& cactus);
    // finds the rare cactus of the round, then waits for the next round to come up
    void FindRare();

    std::string Label(const std::string& path);
    int PlaysOf(const std::string& sound) const;

    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::unique_ptr<World> world;
};

}  // namespace madobe
