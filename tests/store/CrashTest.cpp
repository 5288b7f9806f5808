#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "store/PrefsReader.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// A and B, with more keys between them in write order, so that a frame written in parts
// would show a gap long enough for a kill to land in.
std::vector<std::string> FrameKeys() {
    std::vector<std::string> keys{"A"};
    for (int i = 0; i < 20; ++i) keys.push_back("A" + std::to_string(100 + i));
    keys.push_back("B");
    return keys;
}

// The child plays frames: every key gets the same new counter, Save, Flush, then it reports the
// counter it has committed. It never returns; the parent kills it.
[[noreturn]] void PlayFramesUntilKilled(const fs::path& dir, int reportFd) {
    alarm(20);  // should the parent die first
    std::minstd_rand pause(static_cast<unsigned>(getpid()));
    const std::vector<std::string> keys = FrameKeys();
    auto store = KeyValueStore::Open(dir);
    int counter = store->GetInt("A", 0);
    for (;;) {
        ++counter;
        for (const std::string& key : keys) store->SetInt(key, counter);
        store->Save();
        store->Flush();
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(3);
        usleep(pause() % 2001);
    }
}

// The last whole counter the child reported, or -1.
int LastReported(int fd) {
    int last = -1, value = 0;
    std::size_t have = 0;
    char* bytes = reinterpret_cast<char*>(&value);
    for (;;) {
        const ssize_t n = read(fd, bytes + have, sizeof value - have);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
        if (have == sizeof value) {
            last = value;
            have = 0;
        }
    }
    return last;
}

TEST(StoreCrash, KillAtAnyMomentLeavesTheLastCommit) {
    TempDir dir;
    const fs::path file = dir.path() / "save.sqlite3";
    std::vector<std::string> errors;
    Log::SetEchoToStderr(false);
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });

    std::mt19937 rng(20240315);
    std::uniform_int_distribution<int> killAfterMs(5, 80);
    int previous = 0;
    constexpr int Kills = 40;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PlayFramesUntilKilled(dir.path(), pipeFds[1]);
        }
        close(pipeFds[1]);
        usleep(static_cast<useconds_t>(killAfterMs(rng)) * 1000);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped on its own: " << status;
        const int reported = LastReported(pipeFds[0]);
        close(pipeFds[0]);

        if (fs::exists(file)) {
            EXPECT_EQ(PrefsReader(file).Query("PRAGMA integrity_check"), "ok");
        }
        auto store = KeyValueStore::Open(dir.path());
        const int a = store->GetInt("A", 0);
        ASSERT_EQ(store->GetInt("B", 0), a) << "a kill left half a commit";
        for (const std::string& key : FrameKeys()) ASSERT_EQ(store->GetInt(key, 0), a) << key;
        ASSERT_GE(a, previous) << "the counter went back";
        // Everything reported as flushed is there; at most the one frame after it may be too.
        if (reported >= 0) {
            ASSERT_GE(a, reported);
            ASSERT_LE(a, reported + 1);
        }
        previous = a;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(previous, Kills) << "the children hardly got to play";
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
    }
    Log::SetSink({});
    Log::SetEchoToStderr(true);
}

// A sill as a killed game leaves it: `first` closed into the file, `then` committed only to its
// -wal, the process gone without closing.
void KilledSill(const fs::path& dir, int first, int then) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetSink([](LogLevel, std::string_view) {});
        {
            auto store = KeyValueStore::Open(dir);
            store->SetInt("MONEY", first);
        }
        auto store = KeyValueStore::Open(dir);
        store->SetInt("MONEY", then);
        store->Save();
        store->Flush();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(fs::file_size(dir / "save.sqlite3-wal") > 0);
}

// Another save's -wal beside a killed (or copied) save would hand the player another sill: it
// goes aside with a log line, and the save's own log is still replayed.
TEST(StoreCrash, AnotherSavesLogBesideAKilledSaveIsSetAsideAndItsOwnIsReplayed) {
    TempDir a, b;
    KilledSill(a.path(), 111, 112);
    KilledSill(b.path(), 221, 222);
    std::vector<std::string> errors;
    Log::SetEchoToStderr(false);
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    const struct {
        const char* name;
        const fs::path& log;
        int money;
        bool setAside;
    } cases[] = {{"its own log", a.path(), 112, false}, {"another save's log", b.path(), 111, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        TempDir dir;
        fs::copy_file(a.path() / "save.sqlite3", dir.path() / "save.sqlite3");
        fs::copy_file(c.log / "save.sqlite3-wal", dir.path() / "save.sqlite3-wal");
        auto store = KeyValueStore::Open(dir.path());
        EXPECT_EQ(store->GetInt("MONEY", 0), c.money);
        store.reset();
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            aside += entry.path().filename().string().find(".broken-") != std::string::npos;
        }
        EXPECT_EQ(aside, c.setAside ? 1 : 0);
        ASSERT_EQ(errors.size(), c.setAside ? 1u : 0u);
        if (c.setAside) {
            EXPECT_NE(errors[0].find("does not belong"), std::string::npos) << errors[0];
        }
    }
    Log::SetSink({});
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace madobe
