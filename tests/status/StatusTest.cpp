/*
 * Checks the sill's status report from inside and outside. The in-process tests hand SaveState
 * values and the fixed kNow to StatusReport::Of, or fill a report themselves and read its JSON, so
 * their expected times are exact. The command test runs the built madobe binary with --status on
 * temporary data folders and stamps its save from the real clock, because the child process reads
 * that one. It compares the folder before and after a run, since asking for the status may not
 * alter the save. MADOBE_BIN_DIR names the binary's folder; without it the current folder is used.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/status/StatusReport.hpp"
#include "core/CatalogueLoader.hpp"
#include "core/SaveState.hpp"
#include "platform/log/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "support/FileText.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kHour = DateTime::TicksPerSecond * 3600;
const DateTime kNow = DateTime::FromCivil(2026, 12, 24, 12);

// The product is computed as a double before it is cut to whole ticks, so fractions of an hour
// work. A negative argument gives a moment after kNow, which the case of the clock set back uses.
DateTime Ago(double hours) { return DateTime{kNow.ticks - static_cast<std::int64_t>(hours * kHour)}; }

// The static keeps the loaded tables alive, so the returned reference outlives the call and the
// tables are loaded once per run.
const saboten& Kinds() {
    static const CatalogueLoader::Result tables = CatalogueLoader(MADOBE_SOURCE_ASSETS "/tables").Load();
    return tables.tables->SabotenData;
}

// Fills slot 2 alone and leaves the other slots at their defaults, so whether something can wither
// depends on grownStage.
SaveState Watered(int water, double hoursAgo, int grownStage = Stage::kCactus) {
    SaveState s;
    s.water = water;
    s.wateredAt = Ago(hoursAgo).ToBinaryText();
    s.slots[2].stage = grownStage;
    s.slots[2].kind = 0;
    s.slots[2].size = 0.8f;
    return s;
}

// The level is the stored water less the whole days since watering: 2 after 36 hours is 2 - 1 = 1,
// and the next drop comes at hour 48, 12 hours on. Withering needs a level below zero, which takes
// water + 1 days: 3 * 24 - 36 = 36 hours from now.
TEST(StatusReportTest, TheWaterFallsADayAtATimeAndTheCactiWitherOnceItIsBelowZero) {
    struct Case {
        int water;
        double hoursAgo;
        int grownStage;
        int level;
        double nextDropInHours;
        double withersInHours;  // -1: no date; 0: at the next start
        bool bonus;
    };
    const Case cases[] = {
        {2, 1, Stage::kCactus, 2, 23, 71, false},     // watered an hour ago
        {2, 36, Stage::kCactus, 1, 12, 36, true},     // a day and a half: one level down, the bonus waits
        {3, 23.99, Stage::kFull, 3, 0.01, 72.01, false},
        {1, 50, Stage::kCactus, -1, 22, 0, true},     // dry: the next start withers them
        {1, 50, Stage::kLastSprout, -1, 22, -1, true},  // only sprouts: nothing to wither
        {1, 50, Stage::kWithered, -1, 22, -1, true},  // already withered
        {2, -5, Stage::kCactus, 2, 29, 77, false},    // a clock set back counts no day
    };
    for (const Case& c : cases) {
        const StatusReport r = StatusReport::Of(Watered(c.water, c.hoursAgo, c.grownStage), Kinds(), kNow);
        const std::string label = std::to_string(c.water) + " / " + std::to_string(c.hoursAgo) + " h";
        EXPECT_EQ(r.water, c.level) << label;
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(r.nextDrop) << label;
        EXPECT_NEAR((r.nextDrop->ticks - kNow.ticks) / double(kHour), c.nextDropInHours, 1e-3) << label;
        // withersInHours stands for two fields of the report: 0 expects the flag without a date, a
        // positive number a date without the flag, and -1 neither.
        EXPECT_EQ(r.withersAtNextStart, c.withersInHours == 0) << label;
        EXPECT_EQ(r.withers.has_value(), c.withersInHours > 0) << label;
        if (r.withers) {
            EXPECT_NEAR((r.withers->ticks - kNow.ticks) / double(kHour), c.withersInHours, 1e-3) << label;
        }
        EXPECT_EQ(r.bonusWaiting, c.bonus) << label;
    }
    // a day change a start-up already counted waits for the next one
    SaveState paid = Watered(2, 36);
    // Watered 36 hours ago, the day changed 12 hours ago. A payment 10 hours ago came after that
    // change, so the bonus is next due at hour 48, which is 12 hours from now.
    paid.bonusPaidAt = Ago(10).ToBinaryText();
    const StatusReport counted = StatusReport::Of(paid, Kinds(), kNow);
    EXPECT_FALSE(counted.bonusWaiting);
    ASSERT_TRUE(counted.bonusFrom);
    EXPECT_NEAR((counted.bonusFrom->ticks - kNow.ticks) / double(kHour), 12, 1e-3);
    paid.bonusPaidAt = Ago(40).ToBinaryText();  // paid for an earlier watering
    EXPECT_TRUE(StatusReport::Of(paid, Kinds(), kNow).bonusWaiting);

    const StatusReport never = StatusReport::Of(SaveState{}, Kinds(), kNow);
    EXPECT_FALSE(never.watered);
    EXPECT_FALSE(never.nextDrop || never.withers || never.bonusWaiting) << "never watered: no day passes";
}

// The wait is 24 hours, and the last moment counts as over: taken 23 hours ago leaves one hour to
// go, taken exactly 24 hours ago can be had again.
TEST(StatusReportTest, TheDailyRewardsWaitADayAfterTheyWereTaken) {
    SaveState s;
    s.jobPaidAt = Ago(23).ToBinaryText();
    s.rewardTakenAt = Ago(24).ToBinaryText();
    const StatusReport r = StatusReport::Of(s, Kinds(), kNow);
    EXPECT_FALSE(r.jobWaiting);
    ASSERT_TRUE(r.jobFrom);
    EXPECT_EQ(r.jobFrom->ticks, kNow.ticks + kHour);
    EXPECT_TRUE(r.advertWaiting);
    EXPECT_TRUE(StatusReport::Of(SaveState{}, Kinds(), kNow).jobWaiting) << "never taken";
}

// The built binary on a data folder, with the local time fixed to UTC.
struct Outcome {
    int status = -1;
    std::string out;
};
// LC_ALL and LC_MESSAGES are emptied because either would outrank LANG. The settings folder is the
// data folder too, so a settings file written by the run would show up in the callers' file
// counts. Error lines land in out as well, through 2>&1.
Outcome Status(const fs::path& data, const std::string& extra = "") {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    // Japanese, whatever the machine's locale or a player's settings say
    const std::string command = "TZ=UTC LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 XDG_CONFIG_HOME=" + data.string() + " " +
                                (fs::path(bin ? bin : ".") / "madobe").string() + " --status " + extra +
                                " --data-dir " + data.string() + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    // pclose waits for the program and returns a wait status, not an exit code. A pipe that did
    // not open gives -1, which WIFEXITED does not take for a normal exit, so status is -1 then
    // too.
    const int raw = pipe ? pclose(pipe) : -1;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}


TEST(StatusCommandTest, TellsTheSillInThePlayersWordsAndNeverWritesTheSave) {
    TempDir empty, seeded, broken;
    const DateTime now = Clock::UtcNow();
    // One reading of the clock serves all the stamps. 36 hours lies 12 hours from the day change
    // on either side, so a slow run does not shift the expected level.
    const auto hoursAgo = [&](double h) { return DateTime{now.ticks - static_cast<std::int64_t>(h * kHour)}.ToBinaryText(); };
    {
        // Close leaves save.sqlite3 alone in the folder, which the count of one file below relies
        // on.
        auto store = KeyValueStore::Open(seeded.path());
        store->SetInt("SYOKAI", 1);
        store->SetInt("MONEY", 1234567);
        store->SetInt("WATER", 2);
        store->SetString("WATER_TIME", hoursAgo(36));
        store->SetString("HORI", hoursAgo(2));
        // KIND holds the growth stage and PICT the index into the table: KIND3 = 2 comes back as
        // stage 2 in the JSON, and PICT3 = 4 picks the name of list[4]. Slots count from 0 here
        // and from 1 in the printed list.
        store->SetInt("KIND0", 7);
        store->SetInt("PICT0", 0);
        store->SetFloat("SIZE_NOW0", 1.3f);
        store->SetInt("LOVE0", 99);
        store->SetInt("REA0", 1);
        store->SetInt("KIND3", 2);
        store->SetInt("PICT3", 4);
        store->Save();
        store->Close();
    }
    std::ofstream(broken.path() / "save.sqlite3", std::ios::binary) << "not a database at all, just some text";

    struct Case {
        const fs::path* data;
        int status;
        std::vector<std::string> lines;
    };
    // The lines are fragments, looked for anywhere in the output. The job line is split in two
    // around its time, which depends on when the test runs.
    const Case cases[] = {
        {&empty.path(), 1, {"madobe: no save at"}},
        {&broken.path(), 1, {"madobe: cannot read the save"}},
        {&seeded.path(),
         0,
         {"お金: 1,234,567円\n", "水: ふつう（", "観察ボーナス: 次にあそぶともらえます\n", "アルバイト: ", " から\n",
          "広告ボーナス: きょうはまだもらえます\n", "サボテン: 2 コ\n",
          "  1. " + Kinds().sheets[0].list[0].name + "（レア）  サボテン  サイズ 1.3ｃｍ  花がさいています\n",
          "  4. " + Kinds().sheets[0].list[4].name + "  め\n", "までに水をやらないと、育ったサボテンが枯れます\n"}},
    };
    for (const Case& c : cases) {
        const fs::path save = *c.data / "save.sqlite3";
        const bool had = fs::exists(save);
        const std::string before = had ? FileText(save) : "";
        const Outcome run = Status(*c.data);
        EXPECT_EQ(run.status, c.status) << run.out;
        for (const std::string& line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n--\n" << run.out;
        EXPECT_EQ(fs::exists(save), had);
        if (had) {
            EXPECT_EQ(FileText(save), before) << "the save must not change";
        }
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(*c.data)) ++files;
        EXPECT_EQ(files, had ? 1u : 0u) << "no journal, lock or log is left beside the save";
    }

    // Beside a killed game's save: its log is read, and not a file in the folder changes or appears.
    TempDir killed;
    // The log has to outlive its writer. A store let go in this process would be closed by its
    // destructor, while a child that leaves through _exit runs none.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetSink([](LogLevel, std::string_view) {});
        {
            // This store closes at the end of the scope, so 100 is in the main file and 4321 just
            // in the log. Reading 4321 back shows that the log was used.
            auto store = KeyValueStore::Open(killed.path());
            store->SetInt("SYOKAI", 1);
            store->SetInt("MONEY", 100);
        }
        auto store = KeyValueStore::Open(killed.path());
        store->SetInt("MONEY", 4321);
        store->Save();
        store->Flush();
        _exit(0);  // no close: the commit stays in the -wal
    }
    int waited = 0;
    ASSERT_EQ(waitpid(child, &waited, 0), child);
    // Names mapped to contents, so one comparison catches a file changed, added or removed.
    const auto Folder = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(killed.path())) files[entry.path().filename().string()] = FileText(entry.path());
        return files;
    };
    const auto before = Folder();
    ASSERT_TRUE(before.count("save.sqlite3-wal"));
    for (const char* extra : {"", "--json"}) {
        const Outcome run = Status(killed.path(), extra);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find(std::string(extra).empty() ? "お金: 4,321円" : "4321"), std::string::npos) << run.out;
        EXPECT_TRUE(Folder() == before) << "the status changed or added a file beside the save";
    }

    const Outcome json = Status(seeded.path(), "--json");
    EXPECT_EQ(json.status, 0);
    // the cron line in the README greps for this spelling
    EXPECT_NE(json.out.find("\"atNextStart\": "), std::string::npos) << json.out;
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["money"], 1234567);
    EXPECT_EQ(parsed["water"]["level"], 1);
    EXPECT_EQ(parsed["bonus"]["waiting"], true);
    ASSERT_EQ(parsed["plants"].size(), 2u) << json.out;
    EXPECT_EQ(parsed["plants"][0]["rare"], true);
    EXPECT_EQ(parsed["plants"][0]["flowering"], true);
    // 1.3f widened to a double is about 1.29999995, so this holds only if the JSON writes the
    // float in its short form.
    EXPECT_EQ(parsed["plants"][0]["size"], 1.3);
    EXPECT_EQ(parsed["plants"][1]["stage"], 2);
}

// Names come from a table a player may edit: whatever bytes they hold, the JSON stays JSON.
TEST(StatusReportTest, JsonKeepsAnyNameReadable) {
    // The literal is split after \x01 because the escape would take the b and e of bell as more
    // hex digits. The NUL case passes its length, 6, since the text would otherwise end at the
    // NUL.
    const struct {
        std::string name;
        // Bytes that are not UTF-8 come back as U+FFFD: one each for ff and fe, which cannot start
        // a character, and a single one for e9 87, a three-byte character cut short.
        std::string read;  // what a JSON reader gets back
    } cases[] = {
        {"金鯱", "金鯱"},
        {"say \"hi\" \\ back", "say \"hi\" \\ back"},
        {"tab\tnew\nline\x01" "bell\x7f", "tab\tnew\nline\x01" "bell\x7f"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
        {"broken \xff\xfe utf-8 \xe9\x87", "broken \xef\xbf\xbd\xef\xbf\xbd utf-8 \xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        StatusReport r;
        r.now = kNow;
        r.plants.push_back({.slot = 0, .name = c.name, .size = 0.8f, .stage = Stage::kCactus});
        const std::string out = r.Json();
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(out)) << out;
        EXPECT_EQ(parsed["plants"][0]["kind"].get<std::string>(), c.read) << out;
        // Unsigned, or the bytes of Japanese text would be negative and fail the comparison.
        // Newlines pass because they lay out the JSON; a raw one inside a name would already have
        // failed the parse.
        for (const unsigned char ch : out)
            EXPECT_TRUE(ch >= 0x20 || ch == '\n') << "a raw control byte " << int(ch) << " in " << out;
    }
}

}  // namespace
}  // namespace madobe
