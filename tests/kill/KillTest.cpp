#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/SystemUtcClock.hpp"
#include "support/SeededSave.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

// The kinds on the seeded sill and their seconds per growth step (assets/tables/saboten.json).
constexpr int kKinds[] = {0, 1, 2, 3, 6};
constexpr int kSpeeds[] = {260, 330, 400, 460, 520};

fs::path BinDir() {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    return bin ? bin : ".";
}

struct Slot {
    int kind = 0, pict = 0;
    double size = 0;
    std::string time;
};

struct Sill {
    std::map<int, Slot> slots;  // by slot, the occupied ones
    long long money = 0;
    std::string integrity;
};

std::string Text(sqlite3_stmt* s, int column) {
    const auto* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The save as the sqlite3 shell reads it, the way the game left it.
Sill Read(const fs::path& dir) {
    Sill sill;
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir / "save.sqlite3").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);  // rolls back a hot journal
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) sill.integrity = Text(s, 0);
    sqlite3_finalize(s);
    std::map<std::string, std::string> keys;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) keys[Text(s, 0)] = Text(s, 1);
    sqlite3_finalize(s);
    sqlite3_close(db);
    sill.money = std::atoll(keys["MONEY"].c_str());
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        Slot slot{std::atoi(keys["KIND" + n].c_str()), std::atoi(keys["PICT" + n].c_str()),
                  std::atof(keys["SIZE_NOW" + n].c_str()), keys["TIME" + n]};
        if (slot.kind >= 1) sill.slots[i] = slot;
    }
    return sill;
}

// Five sprouts a stage or two from turning and five cacti a hundred steps behind.
void Seed(const fs::path& dir) {
    std::map<std::string, SeededSave::Value> keys{{"SYOKAI", 1LL}, {"MONEY", 4321LL}, {"ITEM0", 1LL}, {"ITEM20", 1LL}};
    const DateTime now = SystemUtcClock().Now();
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        const bool sprout = i < 5;
        const int k = i % 5;
        keys["PICT" + n] = static_cast<long long>(kKinds[k]);
        keys["KIND" + n] = static_cast<long long>(sprout ? 4 + i % 2 : 6);
        keys["SIZE_NOW" + n] = sprout ? 0.3 : 0.3 + 0.05 * k;
        keys["X" + n] = -300.0 + 65 * i;
        keys["Y" + n] = 10.0 * (i % 4);
        keys["TIME" + n] = (sprout ? now : DateTime{now.ticks - 100LL * kSpeeds[k] * DateTime::TicksPerSecond})
                               .ToBinaryText();
    }
    SeededSave::Write(dir, keys);
}

// Time passes while the game is away: the cacti have steps to catch up; a full-grown one
// makes room for a new sprout.
void AgeAndReplant(const fs::path& dir, const Sill& sill) {
    std::map<std::string, SeededSave::Value> keys;
    const DateTime now = SystemUtcClock().Now();
    for (const auto& [i, slot] : sill.slots) {
        const std::string n = std::to_string(i);
        if (slot.kind >= 6 && slot.size >= 1.0) {
            keys["KIND" + n] = 4LL;
            keys["SIZE_NOW" + n] = 0.3;
            keys["TIME" + n] = now.ToBinaryText();
        } else if (slot.kind >= 6) {
            const auto moment = DateTime::ParseBinaryText(slot.time);
            if (moment) keys["TIME" + n] = DateTime{moment->ticks - 20LL * 520 * DateTime::TicksPerSecond}.ToBinaryText();
        }
    }
    SeededSave::Write(dir, keys);
}

// What must hold after any kill: the file is whole, no plant is lost or changed into another,
// no stage, size or money went back, and a growth step that reached the file brought its
// stage or size with it.
void ExpectNothingLost(const Sill& before, const Sill& after, const std::string& round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(after.integrity, "ok");
    EXPECT_GE(after.money, before.money);
    for (const auto& [i, was] : before.slots) {
        SCOPED_TRACE("slot " + std::to_string(i));
        ASSERT_TRUE(after.slots.count(i)) << "the plant is gone";
        const Slot& now = after.slots.at(i);
        EXPECT_EQ(now.pict, was.pict);
        EXPECT_GE(now.kind, was.kind) << "the stage went back";
        if (was.kind >= 6) {
            EXPECT_GE(now.size, was.size - 1e-6) << "the size went back";
        }
        if (now.time != was.time) {
            EXPECT_TRUE(now.kind != was.kind || now.size != was.size) << "a growth step reached the file without its growth: stage " << was.kind << ", size " << was.size
                << ", time " << was.time << " -> " << now.time;
        }
    }
}

struct Outcome {
    int status = 0;
    bool killedByUs = false;
};

// The game's write calls (fsyncs among them), its unlinks and its syncs of the save's files.
struct Counts {
    long writes = 0, unlinks = 0, syncs = 0;
};

// One headless session on the save in `dir`. With `killVar` set (MADOBE_KILL_AT_WRITE, _UNLINK or
// _FSYNC) the shim kills it at that call; with `countTo`, the shim writes its counts there.
Outcome Play(const fs::path& dir, int frames, const char* killVar, long killAt, int killAfterMs,
             const fs::path& countTo = {}) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (killVar || !countTo.empty()) {
            setenv("LD_PRELOAD", (BinDir() / "kill_shim.so").c_str(), 1);
            setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0", 1);
        }
        if (killVar) setenv(killVar, std::to_string(killAt).c_str(), 1);
        if (!countTo.empty()) setenv("MADOBE_COUNT_WRITES", countTo.c_str(), 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        const std::string exe = (BinDir() / "madobe").string(), count = std::to_string(frames), data = dir.string();
        execl(exe.c_str(), exe.c_str(), "--headless", "--frames", count.c_str(), "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    Outcome run;
    if (killAfterMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        run.killedByUs = kill(child, SIGKILL) == 0;
    }
    waitpid(child, &run.status, 0);
    return run;
}

Outcome Play(const fs::path& dir, int frames, long killAtWrite, int killAfterMs) {
    return Play(dir, frames, killAtWrite > 0 ? "MADOBE_KILL_AT_WRITE" : nullptr, killAtWrite, killAfterMs);
}

// How many of each call a whole session of `frames` makes on the save.
Counts CountSession(const fs::path& dir, int frames) {
    const fs::path counted = dir / "writes.txt";
    const Outcome run = Play(dir, frames, nullptr, 0, 0, counted);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    Counts counts;
    std::ifstream(counted) >> counts.writes >> counts.unlinks >> counts.syncs;
    return counts;
}

// The log lines with `fragment` written after `from` bytes.
std::vector<std::string> LoggedSince(const fs::path& dir, std::streamoff from, const std::string& fragment) {
    std::ifstream log(dir / "madobe.log");
    log.seekg(from);
    std::vector<std::string> found;
    for (std::string line; std::getline(log, line);) {
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    }
    return found;
}

std::streamoff LogSize(const fs::path& dir) {
    std::error_code ec;
    const auto size = fs::file_size(dir / "madobe.log", ec);
    return ec ? 0 : static_cast<std::streamoff>(size);
}

int Kills() {
    const char* n = std::getenv("MADOBE_KILLS");
    return n ? std::max(2, std::atoi(n)) : 50;
}

TEST(KillTest, NoKillAtAnyMomentOrWriteLosesAPlantOrItsGrowth) {
    ASSERT_TRUE(fs::exists(BinDir() / "kill_shim.so")) << BinDir();
    TempDir dir;
    Seed(dir.path());

    // how many writes to the save a short session makes
    const long writes = CountSession(dir.path(), 90).writes;
    ASSERT_GT(writes, 10) << "the session hardly wrote";

    const int kills = Kills();
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> moment(150, 1600);
    Sill before = Read(dir.path());
    int lostRounds = 0, killed = 0;
    for (int round = 0; round < kills; ++round) {
        // even rounds at a random moment, odd ones at a write call, spread over the session
        const bool atWrite = round % 2 == 1;
        const long target = atWrite ? 1 + (round / 2) * writes / std::max(1, kills / 2) : 0;
        const Outcome run = atWrite ? Play(dir.path(), 90, target, 0) : Play(dir.path(), 100000, 0, moment(rng));
        const bool diedByKill = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
        killed += diedByKill;
        if (!atWrite) {
            ASSERT_TRUE(diedByKill) << "round " << round << ": " << run.status;
        } else if (!diedByKill) {
            ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
        }
        const Sill after = Read(dir.path());
        const int failures = ::testing::Test::HasFailure();
        ExpectNothingLost(before, after, "round " + std::to_string(round) + (atWrite ? " at write " + std::to_string(target) : ""));
        lostRounds += ::testing::Test::HasFailure() && !failures;
        if (::testing::Test::HasFailure() && !failures) {
            for (const auto& entry : fs::directory_iterator(dir.path())) std::printf("  %s\n", entry.path().filename().c_str());
            std::ifstream log(dir.path() / "madobe.log");
            for (std::string line; std::getline(log, line);) {
                if (line.find("ERROR") != std::string::npos) std::printf("  %s\n", line.c_str());
            }
        }
        if (::testing::Test::HasFatalFailure()) return;
        AgeAndReplant(dir.path(), after);
        before = Read(dir.path());
    }
    std::printf("kills: %d of %d rounds (%ld writes per session), rounds that lost something: %d\n", killed, kills,
                writes, lostRounds);
    EXPECT_GE(killed, kills * 3 / 4);
}

// SQLite commits a change of journal mode by deleting the journal, and the game changes it at
// every start and every quit. A kill at any unlink or sync of the save's files must leave a save
// the next start can write to again (not one it can only read), with nothing lost.
TEST(KillTest, NoKillAtAnUnlinkOrASyncLeavesTheSaveUnwritableOrLosesAPlant) {
    ASSERT_TRUE(fs::exists(BinDir() / "kill_shim.so")) << BinDir();
    TempDir dir;
    Seed(dir.path());
    const Counts counts = CountSession(dir.path(), 90);
    ASSERT_GT(counts.unlinks, 0);
    ASSERT_GT(counts.syncs, 0);

    Sill before = Read(dir.path());
    int rounds = 0, killed = 0, lostRounds = 0;
    const std::pair<const char*, long> calls[] = {{"MADOBE_KILL_AT_UNLINK", counts.unlinks},
                                                  {"MADOBE_KILL_AT_FSYNC", counts.syncs}};
    for (const auto& [var, n] : calls) {
        for (long at = 1; at <= n; ++at, ++rounds) {
            const std::string round = std::string(var) + "=" + std::to_string(at);
            SCOPED_TRACE(round);
            const Outcome run = Play(dir.path(), 90, var, at, 0);
            const bool diedByKill = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
            killed += diedByKill;
            if (!diedByKill) {
                ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
            }

            // the next start finds what the kill left and plays on, saving as ever
            const std::streamoff logged = LogSize(dir.path());
            const Outcome next = Play(dir.path(), 90, nullptr, 0, 0);
            ASSERT_TRUE(WIFEXITED(next.status) && WEXITSTATUS(next.status) == 0) << next.status;
            const int failures = ::testing::Test::HasFailure();
            for (const std::string& line : LoggedSince(dir.path(), logged, "Cannot write")) ADD_FAILURE() << line;
            EXPECT_FALSE(fs::exists(dir.path() / "save.sqlite3-journal")) << "a journal nothing rolled back";
            const Sill after = Read(dir.path());
            ExpectNothingLost(before, after, round);
            lostRounds += ::testing::Test::HasFailure() && !failures;
            if (::testing::Test::HasFatalFailure()) return;
            AgeAndReplant(dir.path(), after);
            before = Read(dir.path());
        }
    }
    std::printf("unlink and sync kills: %d of %d rounds (%ld unlinks, %ld syncs per session), rounds that lost something: %d\n",
                killed, rounds, counts.unlinks, counts.syncs, lostRounds);
    EXPECT_GE(killed, rounds * 3 / 4);
}

}  // namespace
}  // namespace madobe
