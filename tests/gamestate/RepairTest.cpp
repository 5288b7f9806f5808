/*
 * Starts the game on saves holding values it would not write itself and checks how each is put
 * right. A table gives the damage, the value expected in memory and the words expected in the log.
 * For each case the test writes a small save through KeyValueStore, spoils it further with raw SQL
 * if asked, and starts the game on it. Rows reads the file through its own SQLite connection
 * before and after, to show that the repair stayed in memory.
 */
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "gamestate/SillFixture.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {
namespace {

// Every row as the shell's quote() shows it, type included, in key order.
std::vector<std::string> Rows(const std::filesystem::path& file) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // typeof() keeps the integer 1500, the real 1500.0 and the text '1500' apart. quote()
        // turns NULL into the word NULL; joined bare, a NULL value would make the whole line NULL.
        sqlite3_prepare_v2(
            db, "select key || ' ' || typeof(value) || ' ' || quote(value) from prefs order by key", -1,
            &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // The statement has to go first, as sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// A hand edit the game itself never makes.
void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Without the CREATE flag a missing file is an error, not a new empty database.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// One damaged value and its repair. write may be nullptr when the SQL does all the damage; was and
// now are matched as the text following "held " and "using " in the log line.
struct RepairCase {
    const char* key;
    std::function<void(KeyValueStore&)> write;
    // Used for infinity and NULL: 9e999 is too big for a double, so SQLite stores infinity, which
    // the log shows as 3.4028235e+38, the largest float.
    const char* sql;  // run on the file after the write, or nullptr
    // Runs after the start. Cases that compare with Clock::UtcNow() read it again here, so they
    // hold only while the clock has not moved since the repair.
    std::function<void(const GameManager&)> check;
    const char* was;  // in the log line; nullptr: no repair is due
    const char* now;
};

using S = KeyValueStore;
using G = const GameManager;

// A number in the wrong form is converted, as text "1500" becomes 1500. One out of range goes to a
// bound or a fallback: PICT2 25 becomes 19, but ITEM3 7 becomes 0. Unreadable values get a default
// or empty text. KIND is no single range, since 12 turns into 9 while 15 is allowed.
const RepairCase RepairCases[] = {
    {"MONEY", [](S& s) { s.SetInt("MONEY", -50); }, nullptr, [](G& g) { EXPECT_EQ(g.state.money, 0); }, "-50", "0"},
    {"MONEY", [](S& s) { s.SetString("MONEY", "1500"); }, nullptr, [](G& g) { EXPECT_EQ(g.state.money, 1500); },
     "text \"1500\"", "1500"},
    {"MONEY", [](S& s) { s.SetFloat("MONEY", 1500); }, nullptr, [](G& g) { EXPECT_EQ(g.state.money, 1500); },
     "1500.0", "1500"},
    {"PICT2", [](S& s) { s.SetInt("PICT2", 25); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[2].TanePict, 19); }, "25",
     "19"},
    {"PICT2", [](S& s) { s.SetInt("PICT2", -3); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[2].TanePict, 0); }, "-3",
     "0"},
    {"POTTED", [](S& s) { s.SetInt("POTTED", 39); }, nullptr,
     [](G& g) {
         EXPECT_EQ(g.state.potted, 38);
         // The picture is checked too: it has to be chosen with the repaired index, not the stored
         // 39.
         EXPECT_EQ(g.pictures.pot->sprite, g.pictures.pots[38]);
     },
     "39", "38"},
    {"POTTED", [](S& s) { s.SetInt("POTTED", -1); }, nullptr, [](G& g) { EXPECT_EQ(g.state.potted, 0); }, "-1",
     "0"},
    {"KIND4", [](S& s) { s.SetInt("KIND4", 12); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[4].TaneKind, 9); }, "12",
     "9"},
    {"KIND4", [](S& s) { s.SetInt("KIND4", 16); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[4].TaneKind, 15); }, "16",
     "15"},
    {"KIND4", [](S& s) { s.SetInt("KIND4", -2); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[4].TaneKind, 0); }, "-2",
     "0"},
    {"KIND4", [](S& s) { s.SetFloat("KIND4", 7); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[4].TaneKind, 7); }, "7.0",
     "7"},
    {"SIZE_NOW1",
     [](S& s) {
         // The kind is written along with the size because the repair depends on it: a size too
         // small becomes 0.3 for kind 3 but 0.1 for kind 7.
         s.SetInt("KIND1", 3);
         s.SetFloat("SIZE_NOW1", -1);
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 0.3f); }, "-1.0", "0.3"},
    {"SIZE_NOW1",
     [](S& s) {
         s.SetInt("KIND1", 7);
         s.SetFloat("SIZE_NOW1", 0);
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 0.1f); }, "0.0", "0.1"},
    {"SIZE_NOW1", [](S& s) { s.SetInt("KIND1", 15); },
     "insert or replace into prefs values ('SIZE_NOW1', 9e999)",
     [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 2.0f); }, "3.4028235e+38", "2.0"},
    {"SIZE_NOW1",
     [](S& s) {
         // The value itself is fine, but an integer where a float belongs still counts as a repair
         // and gets its line.
         s.SetInt("KIND1", 7);
         s.SetInt("SIZE_NOW1", 1);
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 1.0f); }, "1", "1.0"},
    {"SIZE_NOW1",
     [](S& s) {
         // Text with no number in it gives 1.0, not the lower bound of 0.1.
         s.SetInt("KIND1", 7);
         s.SetString("SIZE_NOW1", "big");
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 1.0f); }, "text \"big\"", "1.0"},
    {"SIZE_NOW5",  // an empty slot's size is never read, and selling leaves 0 there
     [](S& s) { s.SetFloat("SIZE_NOW5", 0); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[5].TaneSizeNow, 0.0f); },
     nullptr, nullptr},
    {"TIME3", [](S& s) { s.SetString("TIME3", "12:00"); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[3].Times, ""); },
     "text \"12:00\"", "empty text"},
    {"WATER_TIME",
     [](S& s) {
         s.SetInt("WATER", 2);
         s.SetString("WATER_TIME", "yesterday");
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.water, 2) << "read as never watered"; }, "text \"yesterday\"",
     "empty text"},
    {"ADS", [](S& s) { s.SetString("ADS", "soon"); }, nullptr, [](G& g) { EXPECT_TRUE(g.Arubaito); },
     "text \"soon\"", "empty text"},
    {"HORI", [](S& s) { s.SetInt("HORI", 5); }, nullptr, [](G& g) { EXPECT_TRUE(g.hori); }, "5",
     "empty text"},
    {"LOVE0", [](S& s) { s.SetString("LOVE0", "abc"); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[0].Love, 0); },
     "text \"abc\"", "0"},
    {"VOL", nullptr, "insert or replace into prefs values ('VOL', NULL)", [](G& g) { EXPECT_EQ(g.state.vol, 1); },
     "a value with no readable type", "1"},
    // numbers of the right type but far outside what the game writes: each would stall a frame,
    // exhaust memory or lock a reward for good
    {"SIZE_NOW1",
     [](S& s) {
         s.SetInt("KIND1", 9);
         s.SetFloat("SIZE_NOW1", 100);
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 2.0f); }, "100.0", "2.0"},
    {"SIZE_NOW1",
     [](S& s) {
         // For kind 3 a size too large also ends at 0.3, where kind 9 above is held at 2.0.
         s.SetInt("KIND1", 3);
         s.SetFloat("SIZE_NOW1", 1e7f);
     },
     nullptr, [](G& g) { EXPECT_EQ(g.state.slots[1].TaneSizeNow, 0.3f); }, "1e+07", "0.3"},
    {"SIZE_NOW5", [](S& s) { s.SetFloat("SIZE_NOW5", 3.4e38f); }, nullptr,
     [](G& g) { EXPECT_EQ(g.state.slots[5].TaneSizeNow, 0.0f); }, "3.4e+38", "0.0"},
    {"X2", [](S& s) { s.SetFloat("X2", 1e7f); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[2].TaneX, 400.0f); },
     "1e+07", "400.0"},
    {"Y2", [](S& s) { s.SetFloat("Y2", -3.4e38f); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[2].TaneY, -250.0f); },
     "-3.4e+38", "-250.0"},
    {"MONEY", [](S& s) { s.SetInt("MONEY", 2'000'000'000); }, nullptr,
     [](G& g) { EXPECT_EQ(g.state.money, 9'999'999); }, "2000000000", "9999999"},
    {"WATER", [](S& s) { s.SetInt("WATER", 9); }, nullptr, [](G& g) { EXPECT_EQ(g.state.water, 4); }, "9", "4"},
    {"WATER", [](S& s) { s.SetInt("WATER", -70); }, nullptr, [](G& g) { EXPECT_EQ(g.state.water, -1); }, "-70", "-1"},
    {"LOVE0", [](S& s) { s.SetInt("LOVE0", -5); }, nullptr, [](G& g) { EXPECT_EQ(g.state.slots[0].Love, 0); }, "-5",
     "0"},
    {"LOVE0", [](S& s) { s.SetInt("LOVE0", 2'000'000'000); }, nullptr,
     [](G& g) { EXPECT_EQ(g.state.slots[0].Love, CactusSlot::kMaxLove); }, "2000000000", "9999"},
    {"ITEM3", [](S& s) { s.SetInt("ITEM3", 7); }, nullptr, [](G& g) { EXPECT_EQ(g.state.Item[3], 0); }, "7", "0"},
    {"VOL", [](S& s) { s.SetInt("VOL", -4); }, nullptr, [](G& g) { EXPECT_EQ(g.state.vol, 1); }, "-4", "1"},
    {"TIME4", [](S& s) { s.SetString("TIME4", "9223372036854775807"); }, nullptr,
     [](G& g) { EXPECT_EQ(g.state.slots[4].Times, Clock::UtcNow().ToBinaryText()); }, "14614-",
     "the clock's moment"},
    {"ADS", [](S& s) { s.SetString("ADS", DateTime{Clock::UtcNow().ticks + 3 * DateTime::TicksPerDay}.ToBinaryText()); },
     nullptr, [](G& g) { EXPECT_EQ(g.state.adsTime, Clock::UtcNow().ToBinaryText()); }, "", "the clock's moment"},
    {"SYOKAI", [](S& s) { s.SetString("SYOKAI", "yes"); }, nullptr,
     [](G& g) { EXPECT_EQ(g.state.money, 500) << "not a new game"; }, "text \"yes\"", "1"},
};

using Repairs = SillTest;

TEST_F(Repairs, AValueTheGameNeverWritesIsRepairedInMemoryWithOneLine) {
    for (const RepairCase& c : RepairCases) {
        // Keys repeat in the table, so the held value is needed to tell the cases apart.
        SCOPED_TRACE(std::string(c.key) + " " + (c.was ? c.was : "(none)"));
        TempDir dir;
        const std::filesystem::path file = dir.path() / "save.sqlite3";
        {
            // The store is closed at the end of this block, before Exec and Rows open the file
            // themselves.
            std::unique_ptr<KeyValueStore> edit = KeyValueStore::Open(dir.path());
            // SYOKAI marks the save as already played. 500 differs from a new game's 100, which
            // lets the SYOKAI case tell the two apart. The case's own write comes last so that it
            // can replace either value.
            edit->SetInt("SYOKAI", 1);
            edit->SetInt("MONEY", 500);
            if (c.write) c.write(*edit);
        }
        if (c.sql) Exec(file, c.sql);
        const std::vector<std::string> before = Rows(file);

        world->SetStore(KeyValueStore::Open(dir.path()));
        // Drops lines logged so far, so that only those of this start are counted.
        lines.clear();
        const GameManager& gm = StartSill();
        c.check(gm);

        const std::vector<std::string> repairs = LinesWith("Save:");
        if (!c.was) {
            EXPECT_TRUE(repairs.empty()) << repairs.front();
        } else {
            // Exactly one line, even where a case writes two keys. The checks below index
            // repairs[0], so a wrong count ends the test here.
            ASSERT_EQ(repairs.size(), 1u);
            // The space after the key keeps WATER from matching a line about WATER_TIME.
            EXPECT_NE(repairs[0].find(std::string(c.key) + " "), std::string::npos) << repairs[0];
            EXPECT_NE(repairs[0].find(std::string("held ") + c.was), std::string::npos) << repairs[0];
            EXPECT_NE(repairs[0].find(std::string("using ") + c.now), std::string::npos) << repairs[0];
        }
        EXPECT_EQ(Rows(file), before) << "only the game's own saves write the repair back";
        world->SetStore(KeyValueStore::InMemory());  // lets go of the file before the folder goes
    }
}

}  // namespace
}  // namespace madobe
