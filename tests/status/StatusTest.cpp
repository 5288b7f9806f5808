#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/status/StatusReport.hpp"
#include "core/CatalogueLoader.hpp"
#include "core/SaveState.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kHour = DateTime::TicksPerSecond * 3600;
const DateTime kNow = DateTime::FromCivil(2026, 12, 24, 12);

DateTime Ago(double hours) { return DateTime{kNow.ticks - static_cast<std::int64_t>(hours * kHour)}; }

const saboten& Kinds() {
    static const CatalogueLoader::Result tables = CatalogueLoader(MADOBE_SOURCE_ASSETS "/tables").Load();
    return tables.tables->SabotenData;
}

SaveState Watered(int water, double hoursAgo, int grownStage = Stage::kCactus) {
    SaveState s;
    s.water = water;
    s.waterTime = Ago(hoursAgo).ToBinaryText();
    s.slots[2].TaneKind = grownStage;
    s.slots[2].TanePict = 0;
    s.slots[2].TaneSizeNow = 0.8f;
    return s;
}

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
        ASSERT_TRUE(r.nextDrop) << label;
        EXPECT_NEAR((r.nextDrop->ticks - kNow.ticks) / double(kHour), c.nextDropInHours, 1e-3) << label;
        EXPECT_EQ(r.withersAtNextStart, c.withersInHours == 0) << label;
        EXPECT_EQ(r.withers.has_value(), c.withersInHours > 0) << label;
        if (r.withers) {
            EXPECT_NEAR((r.withers->ticks - kNow.ticks) / double(kHour), c.withersInHours, 1e-3) << label;
        }
        EXPECT_EQ(r.bonusWaiting, c.bonus) << label;
    }
    const StatusReport never = StatusReport::Of(SaveState{}, Kinds(), kNow);
    EXPECT_FALSE(never.watered);
    EXPECT_FALSE(never.nextDrop || never.withers || never.bonusWaiting) << "never watered: no day passes";
}

TEST(StatusReportTest, TheDailyRewardsWaitADayAfterTheyWereTaken) {
    SaveState s;
    s.horiTime = Ago(23).ToBinaryText();
    s.adsTime = Ago(24).ToBinaryText();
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
Outcome Status(const fs::path& data, const std::string& extra = "") {
    const char* bin = std::getenv("MADOBE_BIN_DIR");
    const std::string command = "TZ=UTC " + (fs::path(bin ? bin : ".") / "madobe").string() + " --status " + extra +
                                " --data-dir " + data.string() + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int raw = pipe ? pclose(pipe) : -1;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(StatusCommandTest, TellsTheSillInThePlayersWordsAndNeverWritesTheSave) {
    TempDir empty, seeded, broken;
    const DateTime now = Clock::UtcNow();
    const auto hoursAgo = [&](double h) { return DateTime{now.ticks - static_cast<std::int64_t>(h * kHour)}.ToBinaryText(); };
    {
        auto store = KeyValueStore::Open(seeded.path());
        store->SetInt("SYOKAI", 1);
        store->SetInt("MONEY", 1234567);
        store->SetInt("WATER", 2);
        store->SetString("WATER_TIME", hoursAgo(36));
        store->SetString("HORI", hoursAgo(2));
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
        const std::string before = had ? Bytes(save) : "";
        const Outcome run = Status(*c.data);
        EXPECT_EQ(run.status, c.status) << run.out;
        for (const std::string& line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n--\n" << run.out;
        EXPECT_EQ(fs::exists(save), had);
        if (had) {
            EXPECT_EQ(Bytes(save), before) << "the save must not change";
        }
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(*c.data)) ++files;
        EXPECT_EQ(files, had ? 1u : 0u) << "no journal, lock or log is left beside the save";
    }

    const Outcome json = Status(seeded.path(), "--json");
    EXPECT_EQ(json.status, 0);
    for (const char* part : {"\"money\": 1234567", "\"level\": 1", "\"bonus\": {\"waiting\": true", "\"rare\": true",
                             "\"flowering\": true", "\"stage\": 2"})
        EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
}

}  // namespace
}  // namespace madobe
