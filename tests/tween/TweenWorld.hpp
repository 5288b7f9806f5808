#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

// A world with nothing in it but what a test makes, and a log of what the callbacks saw.
class TweenWorld : public ::testing::Test {
protected:
    GameObject& Make(const std::string& name, Vec3 position = {}) {
        GameObject& obj = world.CreateObject(name);
        obj.transform().localPosition = position;
        return obj;
    }
    // n frames of dt seconds each
    void Run(int frames, double dt) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    World world;
    TweenService& tweens = TweenService::Get();
    std::vector<std::string> log;
};

}  // namespace madobe
