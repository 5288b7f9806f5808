#pragma once

#include <gtest/gtest.h>

#include "support/GameWorld.hpp"

namespace madobe {

// A GoogleTest fixture over the real scenes (see GameWorld). A test fills the store, sets the
// date, calls StartGame() and then taps, steps frames and reads the store and the labels.
class GameTest : public ::testing::Test, public GameWorld {
protected:
    // each test (and each case of a test that calls TearDown(); SetUp();) starts as new
    void SetUp() override { Fresh(); }
    // fails the test when the scene did not build as authored
    void BuildGame() { ASSERT_TRUE(GameWorld::BuildGame()) << fault(); }
    void StartGame() { ASSERT_TRUE(GameWorld::StartGame()) << fault(); }
    void Restart() {
        Reopen();
        StartGame();
    }
};

}  // namespace madobe
