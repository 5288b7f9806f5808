/*
 * Covers sowing from the list of seeds to the saved plant: which kinds are offered, when a
 * purchase goes through, which slot is filled, what is stored and how often a rare plant comes up.
 * Most tests call the sowing controller directly instead of tapping rows, then compare the live
 * plants with the game state or the store. Restarting on the same save shows what survives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cacti/SillFixture.hpp"
#include "cacti/TaneNode.hpp"

namespace madobe {
namespace {

using SowingTest = SillTest;

// Names come in the order of the rows, so a comparison also checks the sorting of the list.
std::vector<std::string> RowNames(Tanemaki& sow) {
    std::vector<std::string> names;
    for (const Ref<GameObject>& row : sow.list.Rows())
        names.push_back(row->GetComponent<TaneNode>()->names->text);
    return names;
}

TEST_F(SowingTest, TheListOffersExactlyTheSowableKindsAndClosingLeavesNoRows) {
    Kind(5).buy_money = 1500;
    Load();
    // Clears whatever loading marked as obtained, leaving just the three kinds set on the next
    // line.
    gm().seed_get.fill(0);
    for (int k : {2, 5, 11}) gm().seed_get[static_cast<std::size_t>(k)] = 1;
    // Counted while the list has no rows. Each of the three rounds must return to this number, so
    // even one object left behind per opening would show.
    const std::size_t before = world->objectCount();

    for (int round = 0; round < 3; ++round) {
        sow().list.menu->SetActive(true);
        sow().NodeCriate();
        EXPECT_EQ(RowNames(sow()), (std::vector<std::string>{"サボテン2", "サボテン5", "サボテン11"}));
        TaneNode& row = *sow().list.Rows()[1]->GetComponent<TaneNode>();
        EXPECT_EQ(row.count->text, "1,500円");
        EXPECT_EQ(row.text->text, "説明5");
        EXPECT_EQ(row.tex, "説明5");
        EXPECT_EQ(row.img->sprite->path, "sprites/cacti/kind05.svg");
        sow().Toziru();
        // Closing is followed by a frame before counting, so that the destroyed rows have left the
        // world.
        Step();
        EXPECT_TRUE(sow().list.Rows().empty());
        EXPECT_FALSE(sow().list.menu->activeSelf());
        EXPECT_EQ(world->objectCount(), before);
    }
}

struct Purchase {
    int money;
    int plants;  // already on the sill
    bool sown;
};

class MakiTest : public SillTest, public ::testing::WithParamInterface<Purchase> {};

// Checks both outcomes with one body: a sowing costs 40 yen, adds a plant and closes the panel,
// while a refusal leaves money, plants and panel as they were.
TEST_P(MakiTest, SowingNeedsTheSeedPriceAndAFreeSlot) {
    const Purchase& c = GetParam();
    Kind(6).buy_money = 40;
    store().SetInt("MONEY", c.money);
    for (int slot = 0; slot < c.plants; ++slot) {
        SaveSlot(slot, {.stage = 7, .x = -300.0f + 60 * slot, .y = 50, .time = Now()});
    }
    Load();
    Settle();
    sow().list.menu->SetActive(true);
    sow().NodeCriate();
    // Drops the sounds made so far, so that the first one recorded below comes from the sowing
    // itself.
    audio->ClearPlays();

    sow().Maki(6);
    EXPECT_EQ(sow().PlantList.size(), static_cast<std::size_t>(c.plants + (c.sown ? 1 : 0)));
    EXPECT_EQ(gm().state.money, c.sown ? c.money - 40 : c.money);
    EXPECT_EQ(sow().list.menu->activeSelf(), !c.sown) << "a refusal leaves the panel open";
    EXPECT_EQ(sow().list.Rows().empty(), c.sown);
    const std::vector<int> sounds = Effects();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), c.sown ? 1 : 0);
    if (!c.sown) {
        EXPECT_EQ(sounds.size(), 1u) << "nothing but the refusal sound";
    }
}

// Each limit is tried from both sides: 40 yen buys the 40 yen seed and leaves 0, 39 does not; nine
// plants leave one slot free, ten leave none however much money there is.
INSTANTIATE_TEST_SUITE_P(Refusals, MakiTest,
                         ::testing::Values(Purchase{40, 0, true}, Purchase{39, 0, false},
                                           Purchase{1000, 9, true}, Purchase{1000, 10, false}));

TEST_F(SowingTest, ANewSeedOrOffshootTakesTheLowestFreeSlot) {
    for (const bool offshoot : {false, true}) {
        SCOPED_TRACE(offshoot);
        for (int slot : {0, 1, 3}) SaveSlot(slot, {.stage = 9, .x = -300.0f + 150 * slot, .time = Now()});
        // Stage 0 makes the slot free. On the second pass this also overwrites the seed sown by
        // the first, so the gap is there again.
        SaveSlot(2, {.stage = 0, .time = std::nullopt});
        Restart();
        Settle();
        if (offshoot) {
            PlantIn(3)->Child();
        } else {
            sow().SabotenCriate(7);
        }
        ASSERT_TRUE(PlantIn(2));
        // An offshoot enters as a plant at stage 6, a bought seed at stage 1.
        EXPECT_EQ(gm().state.slots[2].TaneKind, offshoot ? 6 : 1);
        EXPECT_EQ(sow().PlantList.size(), 4u);
    }
}

TEST_F(SowingTest, ASownSeedIsSavedAtOnceAndStandsWhereItWasLeftAfterARestart) {
    // an earlier plant of the slot, sold in an earlier run, left these behind
    store().SetString("TIME0", DateTime{Now().ticks - DateTime::TicksPerDay}.ToBinaryText());
    store().SetInt("LOVE0", 5);
    store().SetInt("REA0", 1);
    Load();
    sow().SabotenCriate(8);
    Step();
    // The fallback values differ from the expected ones, so a key that was never written fails the
    // check; for the time, "x" tells a missing key from a stored empty text.
    EXPECT_EQ(store().GetInt("KIND0", 0), 1);
    EXPECT_EQ(store().GetInt("PICT0", 0), 8);
    EXPECT_FLOAT_EQ(store().GetFloat("SIZE_NOW0", 0), 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat("X0", 1), 0);
    EXPECT_FLOAT_EQ(store().GetFloat("Y0", 0), -100);
    EXPECT_EQ(store().GetInt("LOVE0", -1), 0);
    EXPECT_EQ(store().GetString("TIME0", "x"), "");
    // While it waits on the pot's front the live seed is at 0 although 1 is already saved; it
    // reaches 1 a second after being put on the soil.
    EXPECT_EQ(PlantIn(0)->kind, 0);
    ToSoil(0, 200);  // off the pot's front onto the soil, as the player does
    Advance(1);
    Step();
    EXPECT_EQ(PlantIn(0)->kind, 1) << "its clock starts now, not a day ago";

    Restart();
    Settle();
    ASSERT_TRUE(PlantIn(0));
    EXPECT_EQ(PlantObject(0).transform().localPosition, (Vec3{200, kOnSoilY, 0}));
    EXPECT_EQ(PlantIn(0)->TanePict, 8);
    // Moves a plant that came from the save, to check that its new place is stored just as a fresh
    // seed's is.
    Drag(PlantObject(0), {-200, 60});

    Restart();
    Settle();
    EXPECT_EQ(PlantObject(0).transform().localPosition, (Vec3{-200, 60, 0}));
}

struct Odds {
    bool rareSoil;
    bool offshoot;
    double chance;
};

class RareTest : public SillTest, public ::testing::WithParamInterface<Odds> {};

// Estimates the chance from 3000 draws, by seed or by offshoot, with and without the item that
// raises it.
TEST_P(RareTest, RareDrawsFollowTheRareSoil) {
    const Odds& c = GetParam();
    store().SetInt("ITEM5", c.rareSoil ? 1 : 0);
    Load();
    constexpr int kDraws = 3000;
    int rare = 0;
    for (int i = 0; i < kDraws; ++i) {
        if (c.offshoot) {
            sow().SabotenChild(1, 0, 50);
        } else {
            sow().SabotenCriate(1);
        }
        ASSERT_TRUE(PlantIn(0));
        EXPECT_EQ(PlantIn(0)->rea, gm().state.slots[0].Rea);
        rare += gm().state.slots[0].Rea ? 1 : 0;
        // Empties the sill after each draw, so that the next plant lands in slot 0 again and the
        // ten places never fill up.
        ClearSill();
        // A frame every 100 draws lets the world clear away destroyed plants, without the cost of
        // one per draw.
        if (i % 100 == 99) Step();
    }
    const double share = static_cast<double>(rare) / kDraws;
    // The margin is half the expected chance. At 1 in 80, 3000 draws give 37.5 on average and 19
    // to 56 pass, about three standard deviations each way; at 1 in 5 it is 300 to 900 around 600.
    EXPECT_NEAR(share, c.chance, c.chance / 2) << rare << " rare of " << kDraws;
}

INSTANTIATE_TEST_SUITE_P(Soils, RareTest,
                         ::testing::Values(Odds{false, false, 1.0 / 80}, Odds{true, false, 1.0 / 5},
                                           Odds{false, true, 1.0 / 60}, Odds{true, true, 1.0 / 5}));

}  // namespace
}  // namespace madobe
