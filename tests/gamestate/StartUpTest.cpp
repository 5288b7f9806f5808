/*
 * Checks how a start turns the stored keys and the clock into a running game: water lost per whole
 * day, withering, care and bonus, the daily flags, the first launch, the autosave and the soils.
 * Tests fill the store and set the clock before StartSill, then Wait past the moments when the
 * bonus notice and the autosave come. WATER and WATER_TIME stay as the last watering left them, so
 * a start works the fall out afresh, while BONUS records the day change already counted.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "gamestate/SillFixture.hpp"
#include "core/SaveKeys.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

constexpr const char* kWitherTitle = "サボテンが枯れた…";
constexpr const char* kWitherText =
    "サボテンの水やりをサボりすぎてからしてしまいました。\n３日に１度は水をやった方が良いようです。";
constexpr const char* kBonusTitle = "観察ボーナス!";

using StartUp = SillTest;
using Slots = std::array<int, kSlots>;

// One start-up: what is stored, and what must come out of it. sinceWatering is subtracted from
// kNow, so a negative value puts the watering in the future.
struct DayCase {
    const char* name;
    std::optional<std::int64_t> sinceWatering;  // ticks; none: never watered
    int storedWater;
    Slots kinds;
    int water;  // after start-up
    Slots kindsAfter;
    int loveGain;  // on every occupied slot
    bool bonus;
    bool withered;  // sound effect 3 and the notice
};

constexpr std::int64_t H = 3600 * DateTime::TicksPerSecond;
constexpr std::int64_t D = DateTime::TicksPerDay;
constexpr Slots kMixed = {7, 15, 3, 0, 9, 0, 0, 0, 0, 6};  // cacti, a withered one, a sprout, empty slots
// Stages 7, 9 and 6 turn to 15; the sprout at 3 stays as it is.
constexpr Slots kMixedWithered = {15, 15, 3, 0, 15, 0, 0, 0, 0, 15};
// Stages 2 and 5 do not wither, so with these the water may stay below 0.
constexpr Slots kSprouts = {2, 0, 5, 0, 0, 0, 0, 0, 0, 0};

// The water loses the whole days that have passed, rounded down: 2 after a day and a half is 1,
// and a minute short of a day it is still 2. Three days and five hours take 2 to -1, which withers
// the cacti and puts the water back to 0; with nothing to wither, 0 less two days stays at -2.
// Starting from 3 gives one love, and still just one when two days have passed. A watering in the
// future counts as no days, so the water does not rise.
const DayCase DayCases[] = {
    {"never watered", std::nullopt, 2, kMixed, 2, kMixed, 0, false, false},
    {"exactly a day", 1 * D, 2, kMixed, 1, kMixed, 0, true, false},
    {"a minute short of a day", 1 * D - 60 * 10'000'000LL, 2, kMixed, 2, kMixed, 0, false, false},
    {"a day and a half", 1 * D + 12 * H, 2, kMixed, 1, kMixed, 0, true, false},
    {"three days five hours", 3 * D + 5 * H, 2, kMixed, 0, kMixedWithered, 0, true, true},
    {"below 0 with only sprouts", 2 * D, 0, kSprouts, -2, kSprouts, 0, true, false},
    {"below 0 with an empty sill", 2 * D, 0, Slots{}, -2, Slots{}, 0, true, false},
    {"leaving too much water", 1 * D, 3, kMixed, 2, kMixed, 1, true, false},
    {"leaving too much water, two days", 2 * D + H, 3, kMixed, 1, kMixed, 1, true, false},
    {"clock set back", -5 * D, 2, kMixed, 2, kMixed, 0, false, false},
};

TEST_F(StartUp, TheWaterFallsOnePerWholeDaySinceTheWatering) {
    for (const DayCase& c : DayCases) {
        SCOPED_TRACE(c.name);
        // DeleteAll also clears the BONUS left by the row before, or this row's day change could
        // count as already paid. PlayedBefore has to follow it, since its mark would be wiped.
        store().DeleteAll();
        audio->ClearPlays();
        PlayedBefore();
        store().SetInt("MONEY", 500);
        store().SetInt("WATER", c.storedWater);
        // With no watering the key stays missing, which must mean no fall rather than one counted
        // from some zero date.
        if (c.sinceWatering)
            store().SetString("WATER_TIME", DateTime{kNow.ticks - *c.sinceWatering}.ToBinaryText());
        for (int i = 0; i < kSlots; ++i) {
            store().SetInt(SaveKeys::Kind(i), c.kinds[i]);
            // A different love in each slot shows up a gain that lands in the wrong one.
            store().SetInt(SaveKeys::Love(i), 10 + i);
        }

        GameManager& gm = StartSill();
        EXPECT_EQ(gm.state.water, c.water);
        for (int i = 0; i < kSlots; ++i) {
            EXPECT_EQ(gm.state.slots[i].stage, c.kindsAfter[i]) << "slot " << i;
            // In kMixed slot 4 has kind 9 and love 14, so a gain of 1 makes 15; slot 3 is empty
            // and keeps 13. The withered slot 1 gains too, from 11 to 12.
            EXPECT_EQ(gm.state.slots[i].love, 10 + i + (c.kinds[i] >= 1 ? c.loveGain : 0)) << "slot " << i;
            // Read before any Wait, so the autosave cannot be what wrote it.
            EXPECT_EQ(store().GetInt(SaveKeys::Love(i), -1), 10 + i + (c.kinds[i] >= 1 ? c.loveGain : 0))
                << "saved with the day change";
        }
        // The bonus sound is already there at the start although its notice has yet to open; sound
        // 3 comes with the withering notice.
        const std::vector<int> atStart = Effects();
        EXPECT_EQ(std::count(atStart.begin(), atStart.end(), 1), c.bonus ? 1 : 0);
        EXPECT_EQ(std::count(atStart.begin(), atStart.end(), 3), c.withered ? 1 : 0);
        EXPECT_EQ(DialogShown(), c.withered);
        if (c.withered) {
            EXPECT_EQ(Title(), kWitherTitle);
            EXPECT_EQ(Body(), kWitherText);
        }
        // Storing the lower level beside the old WATER_TIME would take the same days off again at
        // the next start.
        EXPECT_EQ(store().GetInt("WATER", -99), c.storedWater) << "the fall is never stored";
        if (c.water < 0) {
            EXPECT_EQ(Label("WaterText"), "") << "no name below かわきすぎ";
        }

        // Long enough for the bonus notice to open, yet short of the one-second autosave.
        Wait(0.85);
        if (c.bonus && c.withered) {
            // the bonus notice waits until the withering one is read
            EXPECT_EQ(Title(), kWitherTitle);
            // Closing the first notice lets the bonus one follow, and the wait gives it time to
            // open.
            message().Toziru();
            Wait(0.35);
        }
        if (c.bonus) {
            EXPECT_TRUE(DialogShown());
            EXPECT_EQ(Title(), kBonusTitle);
            const std::string body = Body();
            const std::string head = "『";
            const std::string tail = "円』を拾った！\nサボテンを毎日観察すると良い事があるようだ。";
            // ASSERT guards the substr below: the sizes are unsigned, so a shorter body would wrap
            // around. The strict comparison also leaves at least one character for stoi. The sizes
            // count bytes, not characters, in all three strings, so the subtraction holds for the
            // Japanese text.
            ASSERT_TRUE(body.size() > head.size() + tail.size() && body.starts_with(head) &&
                        body.ends_with(tail))
                << body;
            const std::string digits = body.substr(head.size(), body.size() - head.size() - tail.size());
            ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << body;
            const int n = std::stoi(digits);
            EXPECT_GE(n, 5);
            EXPECT_LE(n, 19);
            // The notice must name the very amount that was paid, whatever the random draw gave.
            EXPECT_EQ(gm.state.money, 500 + n);
        } else {
            EXPECT_EQ(DialogShown(), c.withered);
            EXPECT_EQ(gm.state.money, 500);
        }
        // 0.85 and 0.2 add up to 1.05 seconds, so an autosave has run, and it must not have put
        // older values back.
        Wait(0.2);  // past the first autosave
        EXPECT_EQ(store().GetInt(SaveKeys::Love(0), -1), 10 + (c.kinds[0] >= 1 ? c.loveGain : 0));
        EXPECT_EQ(store().GetInt(SaveKeys::Kind(0), -1), c.kindsAfter[0]);
    }
}

// A day change counts once: restarts on the same day (or coming back from the job, which
// loads the sill again) neither give its care again nor pay its bonus again; the next day
// change does. A save from before BONUS was kept counts as nothing paid yet.
TEST_F(StartUp, ADayChangeCountsOnceHoweverOftenTheGameStarts) {
    PlayedBefore();
    store().SetInt("MONEY", 500);
    store().SetInt("WATER", 3);
    store().SetString("WATER_TIME", DateTime{kNow.ticks - kDay - kHour}.ToBinaryText());
    store().SetInt("KIND2", 8);
    store().SetInt("LOVE2", 4);
    int money = 500;
    // Moves the clock to kNow plus later, restarts, and returns whether the bonus was paid along
    // with slot 2's love. A payment needs the sound exactly once, an open dialog and the bonus
    // title together. money carries the wallet from one call to the next, so the calls depend on
    // their order.
    const auto bonusesAt = [&](std::int64_t later) {
        clock->Set(DateTime{kNow.ticks + later});
        audio->ClearPlays();
        GameManager& gm = StartSill();
        Wait(0.85);
        const std::vector<int> effects = Effects();
        const bool paid = std::count(effects.begin(), effects.end(), 1) == 1 && DialogShown() && Title() == kBonusTitle;
        EXPECT_EQ(paid, gm.state.money > money) << "the bonus notice and the money come together";
        money = gm.state.money;
        return std::make_pair(paid, gm.state.slots[2].love);
    };
    // Watered 25 hours ago: one whole day, so 3 falls to 2 and the love of 4 becomes 5.
    EXPECT_EQ(bonusesAt(0), std::make_pair(true, 5)) << "leaving あげすぎ gives one love";
    EXPECT_FALSE(store().GetString("BONUS", "").empty());
    EXPECT_EQ(store().GetInt("LOVE2", -1), 5) << "saved with the bonus, before any autosave";
    // At 26, 27 and 28 hours it is still the same one whole day, so nothing new is due.
    for (const std::int64_t later : {kHour, 2 * kHour, 3 * kHour}) {
        SCOPED_TRACE(later / kHour);
        EXPECT_EQ(bonusesAt(later), std::make_pair(false, 5));
        EXPECT_EQ(gm().state.water, 2);
    }
    // 49 hours make two whole days, and 3 falls to 1. The new step starts from 2, which is not too
    // much water, so the love stays at 5.
    EXPECT_EQ(bonusesAt(kDay), std::make_pair(true, 5)) << "a new day change: a bonus, no love (2 to 1)";
    EXPECT_EQ(gm().state.water, 1);
    EXPECT_EQ(bonusesAt(kDay + kHour), std::make_pair(false, 5));

    store().DeleteKey("BONUS");  // as a save from before the key
    // 51 hours are the same two days as in the two calls above, so the payment comes from the
    // missing key alone. The love is not compared here.
    EXPECT_EQ(bonusesAt(kDay + 2 * kHour).first, true);
}

// The bonus counted at a start-up is in the save even when the game closes before it shows.
TEST_F(StartUp, ABonusCountedJustBeforeQuittingIsStillPaid) {
    PlayedBefore();
    store().SetInt("MONEY", 500);
    store().SetInt("WATER", 2);
    store().SetString("WATER_TIME", DateTime{kNow.ticks - kDay - kHour}.ToBinaryText());
    GameManager& gm = StartSill();
    Wait(0.3);
    // 0.3 seconds is before both the bonus notice and the first autosave, so neither can be what
    // put the money in the store.
    world->Quit();
    const int saved = store().GetInt("MONEY", -1);
    EXPECT_GE(saved, 505);
    EXPECT_LE(saved, 519);
    // Same clock, same day change: the record of the first payment must keep this start from
    // adding to the money.
    GameManager& again = StartSill();
    Wait(0.85);
    EXPECT_EQ(again.state.money, saved) << "and not paid twice";
    (void)gm;
}

// WATER 1 less two days is -1, so stage 8 withers and the notice opens. The second start gets -1
// again from the unchanged keys; slot 0 is now 15, and that must still bring the notice, sound 3
// and a water of 0.
TEST_F(StartUp, AWitheredSillStillDryAtTheNextStartShowsTheNoticeAgain) {
    PlayedBefore();
    store().SetInt("WATER", 1);
    store().SetString("WATER_TIME", DateTime{kNow.ticks - 2 * kDay}.ToBinaryText());
    store().SetInt("KIND0", 8);
    StartSill();
    EXPECT_EQ(Title(), kWitherTitle);
    Wait(1.1);
    // 1.1 seconds take in an autosave, so the second start reads 15 rather than 8.
    EXPECT_EQ(store().GetInt("KIND0", -1), 15);

    audio->ClearPlays();
    GameManager& again = StartSill();
    EXPECT_EQ(Title(), kWitherTitle);
    EXPECT_EQ(again.state.water, 0);
    const std::vector<int> effects = Effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 3), 1);
}

struct FlagCase {
    const char* name;
    std::optional<std::int64_t> since;  // none: the key is empty
    bool available;
};

// The limit is a full day: 23 hours are too few and exactly 24 are enough. A stamp two hours in
// the future keeps both away.
const FlagCase FlagCases[] = {
    {"never taken", std::nullopt, true},
    {"23 hours ago", 23 * H, false},
    {"a day ago", 1 * D, true},
    {"clock set back", -2 * H, false},
};

TEST_F(StartUp, TheAdvertAndTheJobComeBackADayAfterTheyWereTaken) {
    for (const FlagCase& c : FlagCases) {
        SCOPED_TRACE(c.name);
        // The row before moved the clock two hours on, so it goes back first.
        clock->Set(kNow);
        store().DeleteAll();
        PlayedBefore();
        // Both keys get the same stamp, so both flags share the expected answer.
        for (const char* key : {"ADS", "HORI"}) {
            if (c.since) store().SetString(key, DateTime{kNow.ticks - *c.since}.ToBinaryText());
        }
        GameManager& gm = StartSill();
        EXPECT_EQ(gm.Arubaito, c.available);
        EXPECT_EQ(gm.hori, c.available);
        // decided once per start: the hours that pass while the sill is open change nothing
        clock->AdvanceTicks(2 * kHour);
        // For the 23-hour row this makes 25 hours, yet the flags must stay false until another
        // start.
        Wait(0.1);
        EXPECT_EQ(gm.Arubaito, c.available);
        EXPECT_EQ(gm.hori, c.available);
    }
}

// The stored values differ from what an empty store gives, so a key that is not read shows.
// WATER_TIME is left out, which keeps WATER at 4 instead of letting it fall.
TEST_F(StartUp, EveryStoredKeyReachesItsField) {
    PlayedBefore();
    store().SetInt("MONEY", 4321);
    store().SetInt("PICT6", 13);
    store().SetFloat("X6", -210);
    store().SetFloat("Y6", 35.5f);
    store().SetFloat("SIZE_NOW6", 1.25f);
    store().SetInt("KIND6", 8);
    store().SetString("TIME6", DateTime{kNow.ticks - kHour}.ToBinaryText());
    store().SetInt("LOVE6", 7);
    store().SetInt("REA6", 1);
    store().SetInt("REA7", 2);  // only 1 is rare
    store().SetInt("REA8", -1);
    store().SetInt("ITEM10", 1);
    store().SetInt("ITEM7", 1);
    store().SetInt("VOL", 0);
    store().SetInt("POTTED", 17);
    store().SetInt("WATER", 4);

    GameManager& gm = StartSill();
    EXPECT_EQ(gm.state.money, 4321);
    EXPECT_EQ(gm.state.slots[6].kind, 13);
    EXPECT_EQ(gm.state.slots[6].x, -210.0f);
    EXPECT_EQ(gm.state.slots[6].y, 35.5f);
    EXPECT_EQ(gm.state.slots[6].size, 1.25f);
    EXPECT_EQ(gm.state.slots[6].stage, 8);
    EXPECT_EQ(gm.state.slots[6].grownAt, DateTime{kNow.ticks - kHour}.ToBinaryText());
    EXPECT_EQ(gm.state.slots[6].love, 7);
    EXPECT_TRUE(gm.state.slots[6].rare);
    EXPECT_FALSE(gm.state.slots[7].rare);
    EXPECT_FALSE(gm.state.slots[8].rare);
    EXPECT_EQ(gm.state.items[7], 1);
    EXPECT_EQ(gm.state.items[0], 1) << "the basic soil is always owned";
    EXPECT_EQ(gm.state.sound, 0);
    EXPECT_EQ(gm.audioSource->volume(), 0.0f);
    EXPECT_EQ(gm.state.water, 4);
    EXPECT_EQ(gm.state.pot, 17);
    EXPECT_EQ(gm.pictures.pot->sprite, gm.pictures.pots[17]);
    EXPECT_TRUE(gm.pictures.cat->activeSelf()) << "cat food is out";
    EXPECT_EQ(Label("MoneyText"), "4,321<size=30> 円</size>");
    EXPECT_EQ(Label("WaterText"), "びちゃびちゃ");
    EXPECT_TRUE(LinesWith("Save:").empty());

    // Switching two keys and starting again shows that the cat and the volume follow the store
    // both ways.
    store().SetInt("ITEM10", 0);
    store().SetInt("VOL", 1);
    GameManager& again = StartSill();
    EXPECT_FALSE(again.pictures.cat->activeSelf());
    EXPECT_EQ(again.audioSource->volume(), 1.0f);
}

// Without PlayedBefore the empty store means a new game, and its values must be both in the state
// and in the store after the first frame.
TEST_F(StartUp, TheFirstLaunchStartsANewGameOnce) {
    GameManager& gm = StartSill();
    EXPECT_EQ(gm.state.money, 100);
    EXPECT_EQ(gm.state.water, 1);
    EXPECT_EQ(gm.state.items[20], 1);
    EXPECT_EQ(gm.state.items[0], 1);
    EXPECT_EQ(store().GetInt("SYOKAI", 0), 1);
    EXPECT_EQ(store().GetInt("MONEY", 0), 100);
    EXPECT_EQ(store().GetInt("ITEM20", 0), 1);
    EXPECT_EQ(store().GetInt("WATER", -99), 1) << "the new game's water is stored";
    EXPECT_EQ(store().GetString("WATER_TIME", ""), "") << "but it was never watered";
    EXPECT_TRUE(menu().howto->activeInHierarchy()) << "the how-to panel opens";
    EXPECT_EQ(Effects(), (std::vector<int>{1, 2})) << "the how-to button's confirmation, then its first page's tap";
    EXPECT_EQ(Label("MoneyText"), "100<size=30> 円</size>");
    EXPECT_EQ(Label("WaterText"), "ふつう");
    EXPECT_EQ(gm.pictures.SoilPict->sprite, gm.pictures.sandPict[0]);

    // the next start, with no time gone by, shows the level the player saw, and no new game
    gm.state.money = 250;
    // SYOKAI is 1 by now, so the next start must load the 250 rather than go back to 100. With
    // WATER_TIME empty no days are counted and the water stays at 1.
    gm.saves.AllSave();
    world->Step(kFrame);
    audio->ClearPlays();
    GameManager& again = StartSill();
    EXPECT_EQ(again.state.money, 250);
    EXPECT_EQ(again.state.water, 1);
    EXPECT_EQ(Label("WaterText"), "ふつう");
    EXPECT_FALSE(menu().howto->activeInHierarchy());
    EXPECT_TRUE(Effects().empty());
}

// The checks fall at about 0.5, 1.1, 2.0 and 2.2 seconds. A change made after one save must stay
// out of the store until the next, which is why 777 is still there at the third check.
TEST_F(StartUp, TheAutosaveRunsOnceASecondOfGameTime) {
    PlayedBefore();
    GameManager& gm = StartSill();
    gm.state.money = 777;
    Wait(0.5);
    // This needs PlayedBefore, since a first launch would write MONEY at once.
    EXPECT_FALSE(store().HasKey("MONEY"));
    Wait(0.6);
    EXPECT_EQ(store().GetInt("MONEY", 0), 777);
    gm.state.money = 778;
    Wait(0.9);
    EXPECT_EQ(store().GetInt("MONEY", 0), 777);
    Wait(0.2);
    EXPECT_EQ(store().GetInt("MONEY", 0), 778);
}

// ITEM3 opens the kinds that grow on soil 3; items 13 and 17 are both sands, and the higher slot
// sets the picture.
TEST_F(StartUp, SoilSetUnlocksKindsForGoodAndTheLastSandWins) {
    PlayedBefore();
    store().SetInt("ITEM3", 1);
    store().SetInt("ITEM13", 1);
    store().SetInt("ITEM17", 1);
    GameManager& gm = StartSill();

    const auto& kinds = tables->SabotenData.sheets[0].list;
    for (int k = 0; k < GameManager::SABOTEN_MAX; ++k) {
        const int soil = kinds[k].soil;
        // Soil 0 is owned without being stored, so its kinds are open too; kinds on other soils
        // must stay at 0.
        EXPECT_EQ(gm.seed_get[k], soil == 0 || soil == 3 ? 1 : 0) << "kind " << k << " on soil " << soil;
    }
    EXPECT_EQ(gm.pictures.SoilPict->sprite, gm.pictures.sandPict[6]) << "slot 17 is the later sand";

    // once sowable, always sowable; the sand picture follows the items
    gm.state.items[3] = 0;
    gm.state.items[13] = 0;
    gm.state.items[17] = 0;
    // SoilSet reads the items anew for the picture but must leave alone the seed_get entries that
    // are already 1. With no sand owned the picture falls back to sandPict[0].
    gm.SoilSet();
    for (int k = 0; k < GameManager::SABOTEN_MAX; ++k) {
        if (kinds[k].soil == 3) {
            EXPECT_EQ(gm.seed_get[k], 1) << k;
        }
    }
    EXPECT_EQ(gm.pictures.SoilPict->sprite, gm.pictures.sandPict[0]);
}

// The care a day of too much water gives stops at the cap that reading a save repairs to.
TEST_F(StartUp, LoveAtItsCapStaysThereThroughADayOfTooMuchWater) {
    PlayedBefore();
    // 3 falling to 2 is the step that gives one love, so without a limit slot 0 would end one
    // above kMaxLove.
    store().SetInt("WATER", 3);
    store().SetString("WATER_TIME", DateTime{kNow.ticks - D}.ToBinaryText());
    store().SetInt(SaveKeys::Kind(0), 7);
    store().SetInt(SaveKeys::Love(0), CactusSlot::kMaxLove);
    GameManager& gm = StartSill();
    EXPECT_EQ(gm.state.slots[0].love, CactusSlot::kMaxLove);
    gm.saves.AllSave();
    EXPECT_EQ(store().GetInt(SaveKeys::Love(0), -1), CactusSlot::kMaxLove);
}

// The scene holds just a GameManager and a cat, with no dialog, plates or menu, so start-up has to
// get through without them.
TEST_F(StartUp, WithoutTheOtherControllersStartUpStillRuns) {
    world->scenes().Register("Bare", [](World& w) {
        GameObject& obj = w.CreateObject("GameManager");
        w.CreateObject("cat").SetActive(true);
        obj.AddComponent<GameManager>();
    });
    // PlayedBefore is not called, so two things meet in one start: 0 less two days is -2, which
    // withers stage 7, and afterwards the new game sets its own money and water.
    store().SetInt("KIND0", 7);
    store().SetInt("WATER", 0);
    store().SetString("WATER_TIME", DateTime{kNow.ticks - 2 * kDay}.ToBinaryText());
    world->scenes().Load("Bare");
    world->Step(kFrame);
    Wait(1.0);  // the bonus call included
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(gm);
    // the bonus reaches the wallet, screen or none
    EXPECT_GE(gm->state.money, 105);
    // The new game's 100 plus a bonus of 5 to 19.
    EXPECT_LE(gm->state.money, 119);
    EXPECT_EQ(gm->state.slots[0].stage, 15);
    EXPECT_EQ(gm->state.water, 1) << "withered (0), then the new game's 1";
}

}  // namespace
}  // namespace madobe
