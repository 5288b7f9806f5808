/*
 * Checks what the save object puts in the key-value store, when it does so, and how the rows read
 * from outside. The tests prepare the store and clock, call StartSill, change the game state in
 * memory, call a save, then compare fields and stored values. PlayedBefore has to come before
 * StartSill, since without it start-up counts as a first launch and writes a whole new game.
 * SortsPosTest adds hand-built plants to check sorting by height, and ShellView reads the database
 * file through its own SQLite connection.
 */
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "gamestate/SillFixture.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {
namespace {

using Saves = SillTest;

// At midnight on 1 January 2020 the tick count is 637134336000000000; adding 2^62, the bit that
// marks UTC in .NET's binary date form, gives the expected text. The clock is set before any save,
// as the fixture's own date would give another number.
TEST_F(Saves, EveryStampedMomentIsTheBinaryDateText) {
    clock->Set(DateTime::FromCivil(2020, 1, 1));
    PlayedBefore();
    GameManager& gm = StartSill();

    gm.saves.AdsSave();
    gm.saves.HoriSave();
    gm.saves.WaterSave();
    gm.saves.TimeSave(3, Clock::UtcNow());

    const std::string expected = "5248820354427387904";  // 2^62 + 637134336000000000 ticks
    EXPECT_EQ(store().GetString("ADS", ""), expected);
    EXPECT_EQ(store().GetString("HORI", ""), expected);
    EXPECT_EQ(store().GetString("WATER_TIME", ""), expected);
    EXPECT_EQ(store().GetString("TIME3", ""), expected);
    EXPECT_EQ(gm.saves.lastDateTime, DateTime::FromCivil(2020, 1, 1));
    EXPECT_EQ(gm.state.slots[3].Times, "") << "TimeSave leaves the field alone";
}

// No PlayedBefore here, so this runs as a first launch; the store checks at the end rely on that.
TEST_F(Saves, AnEmptyStoreReadsAsTheDefaults) {
    GameManager& gm = StartSill();

    for (int i = 0; i < kSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gm.state.slots[i].TanePict, 0);
        EXPECT_EQ(gm.state.slots[i].TaneX, 0.0f);
        EXPECT_EQ(gm.state.slots[i].TaneY, 0.0f);
        EXPECT_EQ(gm.state.slots[i].TaneSizeNow, 1.0f);
        EXPECT_EQ(gm.state.slots[i].TaneKind, 0);
        EXPECT_EQ(gm.state.slots[i].Times, "");
        EXPECT_EQ(gm.state.slots[i].Love, 0);
        EXPECT_FALSE(gm.state.slots[i].Rea);
    }
    EXPECT_EQ(gm.state.vol, 1);
    EXPECT_EQ(gm.state.potted, 0);
    EXPECT_TRUE(gm.Arubaito) << "never taken: there today";
    EXPECT_TRUE(gm.hori);
    // Items 0 and 20 are left out because a new game owns both from the start.
    for (int i = 1; i < kItems - 1; ++i) EXPECT_EQ(gm.state.Item[i], 0) << i;
    // the first launch wrote the whole state, sizes as they were read
    EXPECT_EQ(store().GetFloat("SIZE_NOW9", 0), 1.0f);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().GetInt("KIND9", -1), 0);
    EXPECT_EQ(store().GetInt("REA0", -1), 0);
    EXPECT_TRUE(LinesWith("Save:").empty());
}

struct MoneyCapCase {
    const char* save;
    int before;
    int after;  // the field and the stored value
};

// 12,000,000 must come down to 9,999,999, the cap itself must pass unchanged, and 1,500,000 must
// survive, which would catch a save with a lower limit of its own. PottedSave is listed because it
// writes MONEY as well as the pot.
const MoneyCapCase MoneyCaps[] = {
    {"AllSave", 12'000'000, 9'999'999}, {"AllSave", 9'999'999, 9'999'999},
    {"AllSave", 1'500'000, 1'500'000},  {"MoneySave", 1'500'000, 1'500'000},
    {"MoneySave", 12'000'000, 9'999'999}, {"PottedSave", 1'500'000, 1'500'000},
};

// one cap for every save: none stores less than the player has
TEST_F(Saves, EverySaveCapsTheMoneyAtTheWalletsCap) {
    PlayedBefore();
    GameManager& gm = StartSill();
    const std::map<std::string, std::function<void()>> saves = {
        {"AllSave", [&] { gm.saves.AllSave(); }},
        {"MoneySave", [&] { gm.saves.MoneySave(); }},
        {"PottedSave", [&] { gm.saves.PottedSave(); }},
    };
    for (const MoneyCapCase& c : MoneyCaps) {
        SCOPED_TRACE(std::string(c.save) + " " + std::to_string(c.before));
        gm.state.money = c.before;
        // A misspelt name in the table makes at() throw, so the test fails rather than skipping
        // the row.
        saves.at(c.save)();
        EXPECT_EQ(gm.state.money, c.after);
        EXPECT_EQ(store().GetInt("MONEY", -1), c.after);
    }
}

// Slot 4 gets values that differ from the defaults, so a key left out shows up. PlayedBefore
// matters for the HasKey checks: a first launch stores WATER by itself.
TEST_F(Saves, AllSaveWritesEverySlotAndItemAndPottedSaveThePot) {
    PlayedBefore();
    GameManager& gm = StartSill();
    gm.state.slots[4].TanePict = 11;
    gm.state.slots[4].TaneKind = 7;
    gm.state.slots[4].TaneX = -120.5f;
    gm.state.slots[4].TaneY = 40;
    gm.state.slots[4].TaneSizeNow = 0.3f;
    gm.state.slots[4].Love = 6;
    gm.state.slots[4].Rea = true;
    gm.state.Item[20] = 1;
    gm.state.potted = 12;
    gm.saves.AllSave();
    EXPECT_EQ(store().GetInt("PICT4", -1), 11);
    EXPECT_EQ(store().GetInt("KIND4", -1), 7);
    EXPECT_EQ(store().GetFloat("X4", 0), -120.5f);
    EXPECT_EQ(store().GetFloat("Y4", 0), 40.0f);
    EXPECT_EQ(store().GetFloat("SIZE_NOW4", 0), 0.3f);
    EXPECT_EQ(store().GetInt("LOVE4", -1), 6);
    EXPECT_EQ(store().GetInt("REA4", -1), 1);
    EXPECT_EQ(store().GetInt("ITEM20", -1), 1);
    EXPECT_FALSE(store().HasKey("POTTED")) << "only PottedSave writes the pot";
    EXPECT_FALSE(store().HasKey("WATER")) << "only watering writes the water";
    gm.saves.PottedSave();
    EXPECT_EQ(store().GetInt("POTTED", -1), 12);
}

// The sill's sowing controller with bare plants: a Tane carries the slot and nothing runs.
class SortsPosTest : public SillTest {
protected:
    // Adds a plant under the sill and to PlantList, so both orders start out the same. It
    // dereferences sill and tanemaki, so both must be set first.
    GameObject& Plant(int slot, float y) {
        GameObject& plant = world->CreateObject("plant" + std::to_string(slot), &sill->transform());
        Tane& tane = plant.AddComponent<Tane>();
        tane.number = slot;
        tane.SetEnabled(false);
        plant.transform().localPosition = {10.0f * slot, y, 0};
        tanemaki->PlantList.emplace_back(plant);
        return plant;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& p : tanemaki->PlantList) names.push_back(p->name);
        return names;
    }
    // Later siblings are drawn over earlier ones, so list position and sibling index must match
    // one for one. That needs the plants to be the sill's first children.
    void ExpectDrawOrderFollowsTheList() const {
        for (std::size_t k = 0; k < tanemaki->PlantList.size(); ++k)
            EXPECT_EQ(tanemaki->PlantList[k]->transform().GetSiblingIndex(), k);
    }

    // Null until the test has called StartSill and looked them up.
    GameObject* sill = nullptr;
    Tanemaki* tanemaki = nullptr;
};

// Heights 95, 80, 10, 10 and -50 give plant4, plant1, the two equal ones, then plant0. Dragging
// plant4 to -70 puts it below plant0 at -50, so it moves from first to last.
TEST_F(SortsPosTest, HigherPlantsComeFirstAndLowerOnesAreDrawnOverThem) {
    PlayedBefore();
    GameManager& gm = StartSill();
    tanemaki = &sow();
    sill = tanemaki->SabotenPlice.Get();
    Plant(0, -50);
    Plant(1, 80);
    Plant(2, 10);
    Plant(3, 10);
    Plant(4, 95);

    gm.pictures.SortsPos();
    const std::vector<std::string> order = Order();
    // ASSERT, since the index checks below would read past the end of a shorter list.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], "plant4");
    EXPECT_EQ(order[1], "plant1");
    // equal heights sit side by side, in either order
    EXPECT_TRUE((order[2] == "plant2" && order[3] == "plant3") ||
                (order[2] == "plant3" && order[3] == "plant2"));
    EXPECT_EQ(order[4], "plant0");
    ExpectDrawOrderFollowsTheList();

    // a drag stores the slot's place at once and sorts again
    GameObject& moved = *world->FindByName("plant4");
    moved.transform().localPosition = {-30, -70, 0};
    gm.saves.XYSave(moved);
    EXPECT_EQ(gm.state.slots[4].TaneX, -30.0f);
    EXPECT_EQ(gm.state.slots[4].TaneY, -70.0f);
    EXPECT_EQ(store().GetFloat("X4", 0), -30.0f);
    EXPECT_EQ(store().GetFloat("Y4", 0), -70.0f);
    EXPECT_EQ(Order().back(), "plant4");
    ExpectDrawOrderFollowsTheList();
}

// What the sqlite3 shell prints for `select key, value from prefs`.
std::map<std::string, std::string> ShellView(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // An open that fails leaves the map empty, which the caller notices through the row count. The
    // handle is closed either way, because SQLite can hand one out even on failure.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "select key, value from prefs", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // The text pointers last just until the next step, so they are copied into strings
            // here. SQLite converts numbers on request: a REAL -100 reads as -100.0, an INTEGER
            // 100 as 100.
            rows[key ? key : "NULL"] = value ? value : "NULL";
        }
        // The statement has to go before the connection, or sqlite3_close refuses with
        // SQLITE_BUSY.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

TEST_F(Saves, TheSaveReadsPlainlyInTheSqliteShell) {
    TempDir dir;
    // The file store goes in before StartSill, so that the first launch's writes land in it too.
    world->SetStore(KeyValueStore::Open(dir.path()));
    clock->Set(DateTime::FromCivil(2020, 1, 1));
    GameManager& gm = StartSill();  // a first launch: the whole state is written
    gm.state.slots[0].TaneSizeNow = 0.3f;
    gm.state.slots[0].TaneX = -100;
    gm.state.slots[0].TaneKind = 1;
    gm.saves.AllSave();
    gm.saves.WaterSave();
    world->Step(kFrame);

    const auto rows = ShellView(dir.path() / "save.sqlite3");
    // Seven keys per slot (PICT, X, Y, SIZE_NOW, KIND, LOVE, REA) make 70; 21 items and 4 single
    // keys bring it to 95. A TIME or POTTED row would break the count.
    EXPECT_EQ(rows.size(), 7u * 10 + 21 + 4) << "slots, items, MONEY, SYOKAI, WATER, WATER_TIME";
    EXPECT_EQ(rows.at("MONEY"), "100");
    EXPECT_EQ(rows.at("SYOKAI"), "1");
    // 0.3f widened to double would read as 0.3000000119..., so this row requires the short number
    // to be stored.
    EXPECT_EQ(rows.at("SIZE_NOW0"), "0.3");
    EXPECT_EQ(rows.at("X0"), "-100.0");
    EXPECT_EQ(rows.at("KIND0"), "1");
    EXPECT_EQ(rows.at("ITEM20"), "1");
    EXPECT_EQ(rows.at("WATER"), "1");
    EXPECT_EQ(rows.at("WATER_TIME"), "5248820354427387904");
}

}  // namespace
}  // namespace madobe
