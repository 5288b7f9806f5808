#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {

// The real "Game" scene of a returning player with 500 yen, with its real pictures, run by
// scripts as the front end runs them: the runner at the start of every frame, frames of
// 1/60 s, a half-size window.
class ScriptedGame : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    void Open() {
        Log::SetEchoToStderr(false);
        audio = std::make_shared<SilentAudioBackend>();
        Audio::Install(audio);
        clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9));
        Clock::Install(clock);
        Camera::Main().SetWindowSize(540, 960);
        // the real pictures, so that every rect has the size a player sees
        static const auto loader = std::make_shared<SdlSpriteLoader>(false);
        Sprites::Install(loader);
        world = std::make_unique<World>();
        world->store().SetInt("SYOKAI", 1);
        world->store().SetInt("MONEY", 500);
        world->store().SetInt("WATER", 1);
        RegisterScenes(*world);
        loaded = false;
        frames = 0;
    }
    void Close() {
        runner.reset();
        world.reset();
        Camera::Main().SetWindowSize(1080, 1920);
        Clock::Install(nullptr);
        Audio::Install(nullptr);
        Sprites::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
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
            EXPECT_TRUE(world->LoadScene("Game"));
            loaded = true;
        }
        for (int i = 0; i < most; ++i) {
            runner->BeginFrame(*world, 1.0 / 60);
            if (runner->finished() || runner->failed() || quitAsked) break;
            world->Step(1.0 / 60);
            ++frames;
        }
        return *runner;
    }
    GameObject* Find(const std::string& path) { return world->FindByName(path); }

    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::unique_ptr<World> world;
    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> shots;
    bool quitAsked = false;
    bool loaded = false;
    int frames = 0;  // stepped by the last plays
};

}  // namespace madobe
