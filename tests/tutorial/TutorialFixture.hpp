#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/object/Vec.hpp"
#include "platform/time/ManualUtcClock.hpp"

namespace madobe {

// The real "Game" scene, driven by taps and drags on its objects by name as a finger would.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // a returning player unless firstLaunch; one frame has run when it returns
    void StartGame(bool firstLaunch = false);
    void Step(int frames = 1);
    void Wait(double seconds);
    void Advance(double seconds);  // the UTC clock only
    GameObject* Find(const std::string& path);
    void Tap(const std::string& path);
    // presses on the object, moves to the canvas point and lets go
    void Drag(const std::string& path, Vec2 to);
    std::vector<int> Effects() const;
    int Played(int n) const;
    void ClearEffects();

    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::unique_ptr<World> world;

private:
    std::size_t effectsFrom_ = 0;
};

}  // namespace madobe
