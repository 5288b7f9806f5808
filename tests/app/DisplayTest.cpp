#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ShownWindows.hpp"
#include "support/FileText.hpp"
#include "support/GameProcess.hpp"
#include "support/SeededSave.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// An X server of the test's own (Xvfb), on a display number it picks itself (-displayfd), so
// that it never shares one with another program's server.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: the ready check leaving must not reset the server under the game
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   nullptr);
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty() && DisplayReady(":" + number)) {
            number_ = number;
            display_ = ":" + number;
        } else {
            Kill();
        }
    }
    ~XServer() { Kill(); }
    const std::string& display() const { return display_; }
    // as a crash or a closed session ends it
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (number_.empty()) return;
        std::error_code ec;  // a killed server leaves its lock and socket behind
        fs::remove("/tmp/.X11-unix/X" + number_, ec);
        fs::remove("/tmp/.X" + number_ + "-lock", ec);
    }

private:
    pid_t pid_ = -1;
    std::string number_;
    std::string display_;
};

// The game in a window on that display, in the background.
pid_t StartGame(const std::string& display, const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // its own group: SDL shows a message box from a child of its own
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        const std::string exe = GameBinary().string();
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// Waits up to `seconds` for the game to end; -1 if it is still running.
int WaitFor(pid_t pid, double seconds) {
    for (int i = 0; i <= seconds * 20; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

bool Until(double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}


// The X server going away takes the game with it, but not before the quit save.
TEST(DisplayTest, LosingTheXServerSavesBeforeTheGameStops) {
    XServer x;
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb to start (scripts/deps installs it)";
    TempDir data;
    SeededSave::Write(data.path(), {{"SYOKAI", 1LL}, {"MONEY", 777LL}, {"ITEM0", 1LL}});
    const pid_t game = StartGame(x.display(), {"--data-dir", data.path().string(), "--lang", "ja"});
    // playing: the frames have begun once the first autosave reaches the write-ahead log
    ASSERT_TRUE(Until(30, [&] {
        std::error_code ec;
        return fs::file_size(data.path() / "save.sqlite3-wal", ec) > 0 && !ec;
    })) << "the game did not get to play: " << WaitFor(game, 0) << "\n" << FileText(data.path() / "madobe.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.Kill();
    const int status = WaitFor(game, 15);
    if (status == -1) {
        kill(-game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    ASSERT_NE(status, -1) << "the game kept running without its display";
    EXPECT_NE(FileText(data.path() / "madobe.log").find("The display went away"), std::string::npos)
        << FileText(data.path() / "madobe.log");
    // a closed save is back in rollback mode, its log folded in
    std::ifstream save(data.path() / "save.sqlite3", std::ios::binary);
    char header[20] = {};
    save.read(header, sizeof header);
    EXPECT_EQ(header[18], 1) << "the save was not closed";
    EXPECT_FALSE(fs::exists(data.path() / "save.sqlite3-wal"));
    EXPECT_EQ(SeededSave::Read(data.path(), "MONEY"), "777");
}

// A window's player never sees stderr: a missing font is said in a message box.
TEST(DisplayTest, AMissingFontIsShownInAMessageBox) {
    XServer x;
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb to start (scripts/deps installs it)";
    TempDir data;
    const pid_t game = StartGame(x.display(), {"--data-dir", data.path().string(), "--font", "/nonexistent/font.ttf"});
    const bool shown = Until(15, [&] {
        for (const std::string& name : ShownWindows(x.display())) {
            if (name == "madobe") return true;
        }
        return false;
    });
    const int status = WaitFor(game, 0.2);
    // the display going takes the box (shown from a child of the game's) and the game with it
    x.Kill();
    if (WaitFor(game, 10) == -1) {
        kill(-game, SIGKILL);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    EXPECT_TRUE(shown) << "no message box; the game ended with " << status;
    EXPECT_NE(FileText(data.path() / "madobe.log").find("font"), std::string::npos) << FileText(data.path() / "madobe.log");
}

// On an X server with no window manager nobody grants fullscreen: F11 sizes the window to the
// screen by hand, and the second F11 gives the window its old size back.
TEST(DisplayTest, F11FillsAScreenWithNoWindowManagerAndGivesTheWindowBack) {
    XServer x;
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb to start (scripts/deps installs it)";
    TempDir data;
    SeededSave::Write(data.path(), {{"SYOKAI", 1LL}});
    const fs::path script = data.path() / "f11.script";
    std::ofstream(script) << "wait 2\nkey F11\nwait 4\nkey F11\n";
    const pid_t game = StartGame(x.display(), {"--data-dir", data.path().string(), "--lang", "ja", "--script", script.string()});
    const auto size = [&] { return ShownWindowSize(x.display(), "まどべ"); };
    std::pair<int, int> windowed{0, 0};
    ASSERT_TRUE(Until(30, [&] { return (windowed = size()).first > 0; })) << "no window: " << WaitFor(game, 0);
    EXPECT_LT(windowed.second, 1024) << "the window opened as large as the screen";
    const bool filled = Until(30, [&] { return size() == std::pair<int, int>{1280, 1024}; });
    const bool back = filled && Until(30, [&] { return size() == windowed; });
    const std::pair<int, int> last = size();
    kill(game, SIGTERM);
    if (WaitFor(game, 15) == -1) {
        kill(-game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    EXPECT_TRUE(filled) << "F11 left the window at " << last.first << " x " << last.second << "\n"
                        << FileText(data.path() / "madobe.log");
    EXPECT_TRUE(back) << "the second F11 left the window at " << last.first << " x " << last.second;
    EXPECT_NE(FileText(data.path() / "madobe.log").find("No window manager sized the window"), std::string::npos);
}

}  // namespace
}  // namespace madobe
