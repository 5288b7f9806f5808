#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "platform/object/Camera.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/ui/Sprites.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The real "Game" scene of a returning player with 500 yen, with its real pictures, run by
// scripts as the front end runs them: the runner at the start of every frame, frames of
// 1/60 s, a half-size window.
class ScriptedGame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayedBefore();
        store().SetInt("MONEY", 500);
        store().SetInt("WATER", 1);
        SetNow(DateTime::FromCivil(2025, 3, 1, 9));
        world->camera().SetWindowSize(540, 960);
        // the real pictures, so that every rect has the size a player sees
        static const auto loader = std::make_shared<SdlSpriteLoader>();
        Sprites::Install(loader);
        runner.reset();
        shots.clear();
        quitAsked = false;
        loaded = false;
        frames = 0;
    }
    void TearDown() override { runner.reset(); }

    // Plays the script to its end (or `most` frames); the scene is built on the first call,
    // after the script's leading clock and seed lines, as the front end does.
    ScriptRunner& Play(const std::string& text, int most = 3000) {
        std::string error;
        auto script = Script::Parse(text, "t.txt", error);
        EXPECT_TRUE(script) << error;
        if (!script) script = Script::Parse("", "t.txt", error);
        ScriptHost host;
        host.screenshot = [this](const std::filesystem::path& file, std::string&) {
            shots.push_back(file.string());
            return true;
        };
        host.quit = [this] { quitAsked = true; };
        runner = std::make_unique<ScriptRunner>(std::move(*script), std::move(host), clock);
        runner->Prepare();
        if (!loaded) {
            EXPECT_TRUE(GameWorld::BuildGame()) << fault();
            loaded = true;
        }
        for (int i = 0; i < most; ++i) {
            runner->BeginFrame(*world, kFrame);
            if (runner->finished() || runner->failed() || quitAsked) break;
            world->Step(kFrame);
            ++frames;
        }
        return *runner;
    }

    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> shots;
    bool quitAsked = false;
    bool loaded = false;
    int frames = 0;  // stepped by the plays so far
};

}  // namespace madobe
