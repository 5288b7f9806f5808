/*
 * Checks how the game behaves as a window on a desktop: the settings it keeps, one running copy
 * for each data folder, a second copy calling the first to the front, and fullscreen and display
 * handling. Some tests call the classes directly, others start the built game through a shell and
 * read its status, output and files. Temporary data and config folders keep the runs apart from
 * each other and from the player's own. The video driver is mostly SDL's offscreen one, so hardly
 * anything here depends on a real display.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/frontend/InstanceLock.hpp"
#include "app/frontend/RaiseRequests.hpp"
#include "app/frontend/WindowSettings.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "support/FileText.hpp"
#include "support/GameProcess.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;


// Runs the game through the shell with `env` in front, which may be variable settings or an env
// command, and returns its exit status. Error output is folded into the same pipe, so messages of
// both kinds reach `output`, which is added to and not cleared. The answer is -1 when the shell
// can't be started or doesn't exit normally.
int Madobe(const std::string& env, const std::string& args, std::string* output = nullptr) {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    const std::string command = env + " SDL_AUDIODRIVER=dummy " + (fs::path(bin ? bin : ".") / "madobe").string() + " " +
                                args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buffer{};
    // Reads to the end even when the caller wants no text: closing the pipe early could end the
    // game while it still writes.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        if (output) *output += buffer.data();
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowSettingsTest, ReadsBackWhatItWrote) {
    TempDir dir;
    // The folder "deep" doesn't exist yet, so Save has to make it.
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
    // In order: a value that is no number, a missing height, a width below the smallest window, a
    // fullscreen that is neither 0 nor 1, bytes that are no settings at all, and a height too
    // large for a 32-bit int. One bad value discards the whole file, good width included.
    const char* broken[] = {"width=abc\nheight=960\n", "width=540\n", "width=10\nheight=960\n",
                            "width=540\nheight=960\nfullscreen=7\n", "\x01\x02garbage", "width=540\nheight=99999999999\n"};
    for (const char* text : broken) {
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        std::vector<std::string> lines;
        // The sink is shared by the whole process and the lambda holds a reference to `lines`, so
        // it has to be taken away again before `lines` goes out of scope.
        Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        EXPECT_FALSE(WindowSettings::Load(file)) << text;
        Log::SetSink({});
        // Has to be an ASSERT: with no line logged, lines[0] below would read past the end.
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_NE(lines[0].find("ignoring the file"), std::string::npos) << lines[0];
    }
}

TEST(WindowSettingsTest, UnknownKeysAreSkippedWithOneLogLineAndTheRestCounts) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.ini";
    std::ofstream(file) << "# madobe window settings\nwidth=720\nzoom=2\nheight=1280\nfullscreen=1\ntheme=dark\n";
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const auto s = WindowSettings::Load(file);
    Log::SetSink({});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 720);
    EXPECT_EQ(s->height, 1280);
    EXPECT_TRUE(s->fullscreen);
    ASSERT_EQ(lines.size(), 1u);
    // Both unknown keys share one line, in the order they stand in the file.
    EXPECT_NE(lines[0].find("zoom, theme"), std::string::npos) << lines[0];
}

// The menu's language is kept beside the window; a language this version does not know (a
// later one's) is skipped like an unknown key, and the window still counts.
TEST(WindowSettingsTest, TheChosenLanguageIsKeptAndOneNotKnownIsSkipped) {
    TempDir dir;
    const fs::path file = dir.path() / "settings.ini";
    WindowSettings s;
    s.language = "en";
    ASSERT_TRUE(s.Save(file));
    const auto back = WindowSettings::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->language, "en");
    // This file has no fullscreen key and still loads, whereas a missing height was refused above.
    // Only the language falls back to empty.
    std::ofstream(file, std::ios::trunc) << "width=720\nheight=1280\nlang=fr\n";
    // Swallows what Load logs; this test looks only at the result.
    Log::SetSink([](LogLevel, std::string_view) {});
    const auto later = WindowSettings::Load(file);
    Log::SetSink({});
    ASSERT_TRUE(later);
    EXPECT_EQ(later->language, "");
    EXPECT_EQ(later->width, 720);
}

TEST(InstanceLockTest, ASecondCopyOnTheSameDataIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    std::string error;
    {
        // The inner block ends the life of `first`, which is what gives the folder back for
        // `again` below.
        InstanceLock first;
        ASSERT_TRUE(first.Acquire(dir.path(), error)) << error;
        // Both objects live in the same process, and the second must be refused all the same. A
        // lock that counts for the process as a whole would let it through.
        InstanceLock second;
        EXPECT_FALSE(second.Acquire(dir.path(), error));
        EXPECT_NE(error.find("already running"), std::string::npos) << error;
        // The lock belongs to the folder, not to the game: a copy playing on other data is
        // welcome.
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

TEST(RaiseRequestsTest, ASecondCopyReachesTheListeningOneAndNobodyElse) {
    TempDir data;
    EXPECT_FALSE(RaiseRequests::Ask(data.path())) << "nobody listens yet";
    // The waiting loop below does nothing that could run the callback, so it comes from another
    // thread; hence the atomic.
    std::atomic<int> woken{0};
    {
        RaiseRequests running;
        running.Listen(data.path(), [&] { ++woken; });
        EXPECT_FALSE(running.Take());
        ASSERT_TRUE(RaiseRequests::Ask(data.path()));
        // Ask returning true doesn't mean that the listener has woken yet. The loop allows it
        // about a second, 200 times 5 ms, and leaves as soon as it has.
        for (int i = 0; i < 200 && woken == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(woken, 1);
        // Take hands over a waiting request and clears it, so the second call finds nothing.
        EXPECT_TRUE(running.Take());
        EXPECT_FALSE(running.Take()) << "one request, one raise";
    }
    EXPECT_FALSE(fs::exists(RaiseRequests::FifoOf(data.path()))) << "taken away at the end";
    EXPECT_FALSE(RaiseRequests::Ask(data.path()));
    // The name alone isn't enough: Ask has to tell a pipe from an ordinary file, or a leftover
    // file would pass for a running game.
    std::ofstream(RaiseRequests::FifoOf(data.path())) << "a plain file of that name";
    EXPECT_FALSE(RaiseRequests::Ask(data.path())) << "is no running copy";
}

// Started from the launcher while the game runs in its window, a second copy calls that window
// to the front and leaves quietly; a headless copy is still refused.
TEST(RaiseRequestsTest, TheGameCallsItsRunningWindowToTheFront) {
    TempDir data;
    const std::string dir = "'" + data.path().string() + "'";
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
    const std::string bin = "'" + GameBinary().string() + "'";
    // The first copy runs in the background for 150 frames. The loop waits up to 4 s, 200 times
    // 0.02 s, for its pipe to appear, since a copy started sooner might find nobody listening.
    // Then a windowed copy has to leave with 0 and a headless one with 1, and the first, waited
    // for last, has to end with 0 as if undisturbed. Each status is echoed under its own label,
    // because the shell itself returns just one.
    const GameOutcome run = RunShell(
        env + bin + " --frames 150 --data-dir " + dir + " & first=$!; for i in $(seq 200); do [ -p " + dir +
        "/madobe.raise ] && break; sleep 0.02; done; " + env + bin + " --data-dir " + dir + "; echo \"second:$?\"; " +
        env + bin + " --headless --frames 2 --data-dir " + dir + "; echo \"headless:$?\"; wait $first; echo \"first:$?\"");
    EXPECT_NE(run.output.find("second:0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("headless:1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("first:0"), std::string::npos) << run.output;
    std::ifstream log(data.path() / "madobe.log");
    std::stringstream lines;
    lines << log.rdbuf();
    EXPECT_NE(lines.str().find("comes to the front"), std::string::npos) << lines.str();
}

// A real SDL window on the off-screen video driver: no display needed.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is opened, because SDL picks its video driver when the video
        // subsystem starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        device = std::make_unique<RenderDevice>();
        ASSERT_TRUE(device->OpenWindow("まどべ", 540, 960, error)) << error;
    }
    void TearDown() override {
        // The window goes first, while the video subsystem it belongs to is still up.
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Puts a key press into SDL's own queue and polls once, so the key takes the same way as a
    // real one. The event carries the window's id because `input` was given only the World and
    // knows nothing of `device`.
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
    // Declared after `world`, which it is built from; members are made in this order and destroyed
    // in the reverse.
    SdlInput input{world};
};

TEST_F(WindowTest, F11SwitchesFullscreenOnAndOff) {
    EXPECT_FALSE(device->fullscreen());
    PressKey(SDLK_F11);
    EXPECT_TRUE(device->fullscreen());
    PressKey(SDLK_F11);
    EXPECT_FALSE(device->fullscreen());
    // An ordinary key must leave the mode alone, so it isn't just any key press that switches.
    PressKey(SDLK_a);
    EXPECT_FALSE(device->fullscreen());
}

TEST(DisplayTest, WithoutADisplayAWindowedRunStopsAndSaysWhyInsteadOfPlayingOffScreen) {
    TempDir config, data;
    std::string output;
    // SDL_VIDEODRIVER has to be removed as well: other tests here set it to offscreen for this
    // whole process, the game would inherit it, and a window would open without any display.
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME=" + config.path().string();
    EXPECT_EQ(Madobe(env, "--frames 3 --data-dir " + data.path().string(), &output), 1) << output;
    EXPECT_NE(output.find("madobe: no display to open a window on"), std::string::npos) << output;
    // headless needs no display, as before
    output.clear();
    EXPECT_EQ(Madobe(env, "--headless --frames 3 --data-dir " + data.path().string(), &output), 0) << output;
}

// A window larger than the display (a hand-edited settings file) opens within what the display
// can show and is saved so; a tiny display still gets the smallest window the game reads.
TEST(WindowSettingsTest, TheWindowFitsTheDisplaysUsableBounds) {
    WindowSettings tiny;
    // 200 by 300 is below the smallest window on both sides, so the result is 270 by 480, larger
    // than the display itself.
    tiny.FitTo(200, 300);
    EXPECT_EQ(tiny.width, 270);
    EXPECT_EQ(tiny.height, 480);

    // Needed in this process too, so that the bounds asked for here are those of the driver the
    // game is started with below.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    int usableWidth = 0, usableHeight = 0;
    ASSERT_TRUE(RenderDevice::UsableBounds(usableWidth, usableHeight));
    TempDir config, data;
    const fs::path file = config.path() / "madobe" / "settings.ini";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "width=16384\nheight=16384\nfullscreen=0\n";
    std::string output;
    ASSERT_EQ(Madobe("SDL_VIDEODRIVER=offscreen XDG_CONFIG_HOME=" + config.path().string(),
                     "--frames 3 --data-dir " + data.path().string(), &output),
              0)
        << output;
    const auto kept = WindowSettings::Load(file);
    ASSERT_TRUE(kept) << FileText(file);
    // The smallest window wins over the display: with a usable width of 200 the limit would be
    // 270, not 200.
    EXPECT_LE(kept->width, std::max(usableWidth, 270)) << FileText(file);
    EXPECT_LE(kept->height, std::max(usableHeight, 480)) << FileText(file);
    EXPECT_GE(kept->width, 270);
    EXPECT_GE(kept->height, 480);
}

TEST(WindowSettingsTest, TheGameRemembersItsWindowBetweenRuns) {
    // The config folder is shared by the three runs below, since settings.ini is all that carries
    // the window from one to the next.
    TempDir config;
    TempDir data;
    const std::string env = "SDL_VIDEODRIVER=offscreen XDG_CONFIG_HOME=" + config.path().string();
    const fs::path file = config.path() / "madobe" / "settings.ini";
    std::string output;
    ASSERT_EQ(Madobe(env, "--frames 3 --data-dir " + data.path().string(), &output), 0) << output;
    EXPECT_NE(FileText(file).find("fullscreen=0"), std::string::npos) << FileText(file);
    ASSERT_EQ(Madobe(env, "--fullscreen --frames 3 --data-dir " + data.path().string(), &output), 0) << output;
    EXPECT_NE(FileText(file).find("fullscreen=1"), std::string::npos) << FileText(file);
    // A fullscreen run must not store the screen's size as the window's, or leaving fullscreen
    // later would give a window as large as the screen.
    EXPECT_NE(FileText(file).find("width=540"), std::string::npos) << "the windowed size is kept: " << FileText(file);
    // without the option the next run opens fullscreen again, as it was left
    ASSERT_EQ(Madobe(env, "--frames 3 --data-dir " + data.path().string(), &output), 0) << output;
    EXPECT_NE(FileText(file).find("fullscreen=1"), std::string::npos) << FileText(file);
}

}  // namespace
}  // namespace madobe
