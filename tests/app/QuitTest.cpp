#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/time/SystemUtcClock.hpp"
#include "support/GameProcess.hpp"
#include "support/SeededSave.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// Watered "あげすぎ" a day and a half ago with a sprout on the sill: the start-up's day change
// gives the sprout one love in memory, which only a save can keep.
void SeedCaredForSprout(const fs::path& dir) {
    const DateTime watered{SystemUtcClock().Now().ticks - DateTime::TicksPerDay * 3 / 2};
    SeededSave::Write(dir, {{"SYOKAI", 1LL}, {"MONEY", 100LL}, {"WATER", 3LL}, {"WATER_TIME", watered.ToBinaryText()},
                            {"KIND0", 1LL}, {"PICT0", 0LL}, {"X0", -100.0}, {"Y0", 50.0}, {"LOVE0", 0LL},
                            {"SIZE_NOW0", 0.3}, {"TIME0", SystemUtcClock().Now().ToBinaryText()}, {"ITEM0", 1LL}});
}

pid_t Start(const fs::path& dir, int frames) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string exe = GameBinary().string(), data = dir.string(), count = std::to_string(frames);
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        // straight onto the sill, past the loading scene, so a few frames are the sill's own
        execl(exe.c_str(), exe.c_str(), "--headless", "--frames", count.c_str(), "--data-dir", data.c_str(), "--scene",
              "Game", nullptr);
        _exit(127);
    }
    return child;
}

// far past the 0.8 s the bonus takes and the moment a stop takes, even for a build under the
// sanitizers on a busy machine
constexpr std::chrono::seconds kPatience{60};

// Reaps the game once it has ended; a game still running at the deadline is killed and reaped,
// and the answer is false, so that a test fails instead of waiting for ever.
bool Ended(pid_t game, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(game, &status, WNOHANG) == game) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    return false;
}

std::string LogOf(const fs::path& dir) {
    std::ifstream in(dir / "madobe.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(QuitTest, TheLastFrameSavesWhatTheStartUpChanged) {
    TempDir dir;
    SeedCaredForSprout(dir.path());
    const pid_t game = Start(dir.path(), 5);  // well inside the first second: no autosave yet
    int status = 0;
    ASSERT_TRUE(Ended(game, status)) << "still running after " << kPatience.count() << " s";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << LogOf(dir.path());
    EXPECT_EQ(SeededSave::Read(dir.path(), "LOVE0"), "1");
}

TEST(QuitTest, BeingToldToStopEndsTheGameTheWayClosingTheWindowDoes) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        SeedCaredForSprout(dir.path());
        const pid_t game = Start(dir.path(), 1'000'000);
        // the observation bonus is saved 0.8 s into the game: by then the sill is up
        int status = 0;
        bool ended = false;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (SeededSave::Read(dir.path(), "MONEY") == "100" && !ended &&
               std::chrono::steady_clock::now() < deadline) {
            ended = waitpid(game, &status, WNOHANG) == game;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_FALSE(ended) << "the game stopped on its own: " << status << "\n" << LogOf(dir.path());
        if (SeededSave::Read(dir.path(), "MONEY") == "100") {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            FAIL() << "no bonus saved within " << kPatience.count() << " s\n" << LogOf(dir.path());
        }
        ASSERT_EQ(kill(game, signal), 0);
        ASSERT_TRUE(Ended(game, status)) << "still running " << kPatience.count() << " s after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of stopping";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(SeededSave::Read(dir.path(), "LOVE0"), "1");
        EXPECT_NE(LogOf(dir.path()).find("madobe stopped"), std::string::npos);
    }
}

}  // namespace
}  // namespace madobe
