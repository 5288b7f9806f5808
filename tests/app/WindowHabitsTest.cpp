#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frontend/InstanceLock.hpp"
#include "app/frontend/WindowSettings.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Madobe(const std::string& env, const std::string& args, std::string* output = nullptr) {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    const std::string command = env + " SDL_AUDIODRIVER=dummy " + (fs::path(bin ? bin : ".") / "madobe").string() + " " +
                                args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        if (output) *output += buffer.data();
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowSettingsTest, ReadsBackWhatItWrote) {
    TempDir dir;
    const fs::path file = dir.path() / "deep" / "settings.ini";
    WindowSettings s;
    s.width = 720;
    s.height = 1280;
    s.fullscreen = true;
    ASSERT_TRUE(s.Save(file));
    const auto back = WindowSettings::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_TRUE(back->fullscreen);
    EXPECT_FALSE(WindowSettings::Load(dir.path() / "none.ini"));
}

TEST(WindowSettingsTest, AFileThatDoesNotReadAsSettingsIsIgnoredWithALogLine) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.ini";
    const char* broken[] = {"width=abc\nheight=960\n", "width=540\n", "width=10\nheight=960\n",
                            "width=540\nheight=960\nfullscreen=7\n", "\x01\x02garbage", "width=540\nheight=99999999999\n"};
    for (const char* text : broken) {
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        std::vector<std::string> lines;
        Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        EXPECT_FALSE(WindowSettings::Load(file)) << text;
        Log::SetSink({});
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_NE(lines[0].find("ignoring the file"), std::string::npos) << lines[0];
    }
}

TEST(InstanceLockTest, ASecondCopyOnTheSameDataIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    std::string error;
    {
        InstanceLock first;
        ASSERT_TRUE(first.Acquire(dir.path(), error)) << error;
        InstanceLock second;
        EXPECT_FALSE(second.Acquire(dir.path(), error));
        EXPECT_NE(error.find("already running"), std::string::npos) << error;
        TempDir other;
        InstanceLock elsewhere;
        EXPECT_TRUE(elsewhere.Acquire(other.path(), error)) << error;
    }
    InstanceLock again;
    EXPECT_TRUE(again.Acquire(dir.path(), error)) << error;
}

TEST(InstanceLockTest, TheGameItselfRefusesASecondCopy) {
    TempDir data;
    InstanceLock running;  // stands for a game already playing on this folder
    std::string error;
    ASSERT_TRUE(running.Acquire(data.path(), error));
    std::string output;
    EXPECT_EQ(Madobe("", "--headless --frames 2 --data-dir " + data.path().string(), &output), 1);
    EXPECT_NE(output.find("already running"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(data.path() / "save.sqlite3")) << "the second copy must not touch the save";
}

// A real SDL window on the off-screen video driver: no display needed.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        device = std::make_unique<RenderDevice>();
        ASSERT_TRUE(device->OpenWindow("まどべ", 540, 960, error)) << error;
    }
    void TearDown() override {
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void PressKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(device->window());
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        input.Poll();
    }
    std::unique_ptr<RenderDevice> device;
    World world;
    SdlInput input{world};
};

TEST_F(WindowTest, F11SwitchesFullscreenOnAndOff) {
    EXPECT_FALSE(device->fullscreen());
    PressKey(SDLK_F11);
    EXPECT_TRUE(device->fullscreen());
    PressKey(SDLK_F11);
    EXPECT_FALSE(device->fullscreen());
    PressKey(SDLK_a);
    EXPECT_FALSE(device->fullscreen());
}

TEST(WindowSettingsTest, TheGameRemembersItsWindowBetweenRuns) {
    TempDir config;
    TempDir data;
    const std::string env = "SDL_VIDEODRIVER=offscreen XDG_CONFIG_HOME=" + config.path().string();
    const fs::path file = config.path() / "madobe" / "settings.ini";
    std::string output;
    ASSERT_EQ(Madobe(env, "--frames 3 --data-dir " + data.path().string(), &output), 0) << output;
    EXPECT_NE(Read(file).find("fullscreen=0"), std::string::npos) << Read(file);
    ASSERT_EQ(Madobe(env, "--fullscreen --frames 3 --data-dir " + data.path().string(), &output), 0) << output;
    EXPECT_NE(Read(file).find("fullscreen=1"), std::string::npos) << Read(file);
    EXPECT_NE(Read(file).find("width=540"), std::string::npos) << "the windowed size is kept: " << Read(file);
    // without the option the next run opens fullscreen again, as it was left
    ASSERT_EQ(Madobe(env, "--frames 3 --data-dir " + data.path().string(), &output), 0) << output;
    EXPECT_NE(Read(file).find("fullscreen=1"), std::string::npos) << Read(file);
}

}  // namespace
}  // namespace madobe
