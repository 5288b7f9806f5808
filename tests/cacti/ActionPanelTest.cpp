/*
 * Checks what happens on the sill when a grown plant is tapped: the panel with name, size and
 * price, browsing between slots, selling, removal of withered plants and the flower item. Cases
 * write a save with SaveSlot, bring it up with Load or Restart, let it Settle, then tap a plant
 * and call the panel's actions directly. A sale or removal runs over time: the slot is freed at
 * once, while the object lingers for just under a second. Most checks therefore look at the state
 * both before and after that delay, in memory and in the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cacti/SillFixture.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"

namespace madobe {
namespace {

using ActionPanelTest = SillTest;

// Searches the whole list, so a sound from an earlier action counts too. A case that must tie a
// sound to one action clears the recorded plays first.
bool Heard(const std::vector<int>& sounds, int n) {
    return std::find(sounds.begin(), sounds.end(), n) != sounds.end();
}

// Reads the live tint of the plant's picture: 1 is fully lit, 0.3 is dimmed by browsing. The
// pointer is not checked, so the slot must hold a plant.
float AlphaOf(Tane* tane) { return tane->saboten->GetComponent<Image>()->color.a; }

// One row of the price table: the first three fields go into the catalogue and the save, the four
// strings are what the panel must then show.
struct Price {
    float size;
    int sellMoney;
    bool rare;
    const char* name;
    const char* miri;
    const char* sells;
    const char* picture;
};

class PriceTest : public SillTest, public ::testing::WithParamInterface<Price> {};

TEST_P(PriceTest, ThePanelShowsTheNameTheSizeAndTheTruncatedPrice) {
    const Price& c = GetParam();
    // The catalogue price is overwritten before the tap, so the expected text does not depend on
    // the real catalogue.
    Kind(2).sell_money = c.sellMoney;
    SaveSlot(0, {.kind = 2, .stage = 7, .size = c.size, .rare = c.rare, .time = Now()});
    Load();
    Settle();
    Tap(PlantObject(0));
    ASSERT_TRUE(action().menu->activeSelf());
    EXPECT_EQ(PanelText("names"), c.name);
    EXPECT_EQ(PanelText("miri"), c.miri);
    EXPECT_EQ(PanelText("sells"), c.sells);
    EXPECT_EQ(action().img->sprite->path, c.picture);
    EXPECT_TRUE(Heard(Effects(), 2));
}

// The price is size times sell_money, tenfold for a rare plant, with the fraction dropped: 0.3 * 3
// = 0.9 shows as 0, 1.5 * 100 = 150, and the rare one shows 1500.
INSTANTIATE_TEST_SUITE_P(Sizes, PriceTest,
                         ::testing::Values(Price{2.0f, 100, true, "サボテン2(レア)", "サイズ：2.0ｃｍ",
                                                 "売却価格：2000円", "sprites/cacti/kind02_rare.svg"},
                                           Price{0.3f, 3, false, "サボテン2", "サイズ：0.3ｃｍ",
                                                 "売却価格：0円", "sprites/cacti/kind02.svg"},
                                           Price{1.5f, 100, false, "サボテン2", "サイズ：1.5ｃｍ",
                                                 "売却価格：150円", "sprites/cacti/kind02.svg"},
                                           Price{1.5f, 100, true, "サボテン2(レア)", "サイズ：1.5ｃｍ",
                                                 "売却価格：1500円", "sprites/cacti/kind02_rare.svg"}));

// A withered plant (stage 15) counts towards the arrows, a sprout (stage 3) does not.
TEST_F(ActionPanelTest, BrowseButtonsShowOnlyWithMoreThanOneGrownPlant) {
    struct Case {
        std::vector<int> stages;  // slot 0 is tapped
        bool browse;
    };
    for (const Case& c : {Case{{7}, false}, Case{{7, 7}, true}, Case{{7, 15}, true}, Case{{7, 3}, false}}) {
        SCOPED_TRACE(c.stages.size() > 1 ? c.stages[1] : 0);
        // The cases share one store, so all ten slots are emptied first; otherwise the second
        // plant of one case would still stand in the next.
        for (int slot = 0; slot < 10; ++slot) SaveSlot(slot, {.stage = 0, .time = std::nullopt});
        for (std::size_t i = 0; i < c.stages.size(); ++i) {
            // The plants are placed 300 apart so that the tap on slot 0 cannot land on its
            // neighbour.
            SaveSlot(static_cast<int>(i),
                     {.stage = c.stages[i], .x = 300.0f * static_cast<float>(i), .time = Now()});
        }
        Restart();
        Settle();
        Tap(PlantObject(0));
        EXPECT_EQ(Panel("next").activeSelf(), c.browse);
        EXPECT_EQ(Panel("forward").activeSelf(), c.browse);
    }
}

// The three sizes differ, so the size text alone tells which slot the panel is showing. From slot
// 0 a step of -1 wraps to 9; the next one passes the empty slots 8 to 6, the stage 6 cactus in
// slot 5 and the empty 4 to 1, and ends at 0.
TEST_F(ActionPanelTest, BrowsingWrapsAroundTheSlotsAndSkipsFreshCacti) {
    SaveSlot(0, {.stage = 7, .size = 0.5f, .x = -300, .time = Now()});
    SaveSlot(5, {.stage = 6, .size = 0.6f, .x = 0, .time = Now()});
    SaveSlot(9, {.stage = 8, .size = 0.9f, .x = 300, .time = Now()});
    Load();
    Settle();
    Tap(PlantObject(9));
    EXPECT_EQ(PanelText("miri"), "サイズ：0.9ｃｍ");
    action().Next(+1);
    EXPECT_EQ(PanelText("miri"), "サイズ：0.5ｃｍ") << "9 + 1 is slot 0";
    EXPECT_EQ(AlphaOf(PlantIn(0)), 1.0f);
    EXPECT_EQ(AlphaOf(PlantIn(9)), 0.3f);
    action().Next(-1);
    EXPECT_EQ(PanelText("miri"), "サイズ：0.9ｃｍ") << "0 - 1 is slot 9";
    action().Next(-1);
    EXPECT_EQ(PanelText("miri"), "サイズ：0.5ｃｍ") << "slot 5 is skipped at stage 6";
}

// Two stage 6 cacti are enough to bring up the arrows, yet browsing accepts neither, not even the
// one on show. The search has to end after one round of the slots instead of looping for ever.
TEST_F(ActionPanelTest, BrowsingStopsAfterTenSlotsWhenNoneCanBeShown) {
    SaveSlot(0, {.stage = 6, .size = 0.5f, .x = -200, .time = Now()});
    SaveSlot(1, {.stage = 6, .size = 0.6f, .x = 200, .time = Now()});
    Load();
    Settle();
    Tap(PlantObject(0));
    ASSERT_TRUE(Panel("next").activeSelf());
    action().Next(+1);  // must come back
    action().Next(-1);
    EXPECT_TRUE(action().menu->activeSelf());
    EXPECT_EQ(PanelText("miri"), "サイズ：0.5ｃｍ") << "the panel stays on the plant it shows";
}

// The sale is worth 1.5 * 100 = 150, so 50 becomes 200, but not until the delay is over. Until
// then the other cactus must not grow, and afterwards it must still get the step it was owed.
TEST_F(ActionPanelTest, SellingPausesGrowthThenPaysThePriceShownAndEmptiesTheSlot) {
    store().SetInt("MONEY", 50);
    SaveSlot(3, {.kind = 2, .stage = 7, .size = 1.5f, .x = -200, .time = Now()});
    SaveSlot(5, {.stage = 7, .size = 0.5f, .x = 200, .time = Now()});
    Load();
    Settle();
    Tap(PlantObject(3));
    ASSERT_EQ(PanelText("sells"), "売却価格：150円");
    // Earlier sounds are dropped so that sound 7 below can come from nothing but the sale.
    audio->ClearPlays();

    // The Ref turns false once the object is destroyed. It is taken before the sale because
    // PlantIn(3) is empty right after it, although the object is still there.
    const Ref<GameObject> sold(PlantObject(3));
    action().Sell();
    EXPECT_TRUE(action().sell);
    EXPECT_FALSE(action().menu->activeSelf());
    EXPECT_TRUE(Heard(Effects(), 7));
    EXPECT_FALSE(PlantIn(3));
    EXPECT_EQ(AlphaOf(PlantIn(5)), 1.0f);
    Advance(kSpeed);  // the other cactus is owed a step, but waits for the sale
    Wait(0.8);
    EXPECT_EQ(gm().state.money, 50);
    EXPECT_TRUE(sold) << "the cactus goes 0.9 s after the tap";
    EXPECT_FLOAT_EQ(SizeOf(5), 0.5f);

    // 0.8 + 0.15 = 0.95 s, just past the 0.9 s at which the sale completes.
    Wait(0.15);
    EXPECT_EQ(gm().state.money, 200);
    EXPECT_FALSE(sold);
    EXPECT_FALSE(action().sell);
    EXPECT_EQ(gm().state.slots[3].TaneKind, 0);
    // The pause has ended, so the step that came due during the sale is made now: 0.5 + 0.01 =
    // 0.51.
    Step();
    EXPECT_FLOAT_EQ(SizeOf(5), 0.51f);

    // The restart reads the store again, which shows that the emptied slot was saved and not just
    // cleared in memory.
    Restart();
    Settle();
    EXPECT_FALSE(PlantIn(3));
    EXPECT_EQ(store().GetInt("KIND3", -1), 0);
}

TEST_F(ActionPanelTest, ATapOnACactusAlreadySoldDoesNotSellItAgain) {
    store().SetInt("MONEY", 0);
    SaveSlot(0, {.stage = 7, .size = 1.0f, .time = Now()});
    Load();
    Settle();
    // The reference is kept from before the sale, since the slot no longer leads to the plant
    // afterwards, while its object can still be tapped until the delay ends.
    GameObject& plant = PlantObject(0);
    Tap(plant);
    action().Sell();
    Tap(plant);
    EXPECT_FALSE(action().menu->activeSelf());
    action().Sell();
    Wait(1.5);
    // One payment of 1.0 * 100; a second sale would have made it 200.
    EXPECT_EQ(gm().state.money, 100);
}

TEST_F(ActionPanelTest, TappingAWitheredPlantRemovesItWithoutPayment) {
    store().SetInt("MONEY", 10);
    SaveSlot(2, {.stage = 15, .size = 1.0f, .time = Now()});
    Load();
    Settle();
    const Ref<GameObject> withered(PlantObject(2));
    Tap(*withered);
    EXPECT_FALSE(action().menu->activeSelf());
    EXPECT_TRUE(Heard(Effects(), 7));
    EXPECT_FALSE(PlantIn(2));
    Wait(0.85);
    EXPECT_FALSE(withered) << "gone after 0.8 s";
    // This brings the total to 1.05 s, beyond the 0.9 s a sale takes, so a payment made by mistake
    // would have shown up by now.
    Wait(0.2);
    EXPECT_EQ(gm().state.money, 10);
    EXPECT_EQ(gm().state.slots[2].TaneKind, 0);
    EXPECT_FALSE(action().sell);
}

// After a removal the counter shows the sill as it is at once, and the plants that the panel
// had dimmed while browsing are lit again; a plain tap leaves the others' colours alone.
TEST_F(ActionPanelTest, CounterAndDimmingFollowTheSillAtOnceAfterARemoval) {
    const struct {
        const char* how;
        bool browse;  // reached by browsing from a cactus in the panel, else tapped directly
        bool sell;    // sold from the panel rather than a withered plant removed
    } cases[] = {
        {"browsed onto a withered plant", true, false},
        {"tapped a withered plant", false, false},
        {"sold from the panel", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case needs a fresh world and store. The framework has already run SetUp for the
        // first case and will run TearDown after the last, so the pair is called in this order.
        TearDown();
        SetUp();
        SaveSlot(0, {.stage = 7, .size = 0.5f, .x = -300, .time = Now()});
        SaveSlot(1, {.stage = 15, .size = 0.7f, .x = 0, .time = Now()});
        SaveSlot(2, {.stage = 8, .size = 0.9f, .x = 300, .time = Now()});
        SaveSlot(3, {.stage = 15, .size = 0.4f, .x = 150, .time = Now()});
        Load();
        Settle();
        ASSERT_EQ(play().CountText->text, "4<size=30> コ</size>");
        // The tint of a plant that nobody touches is kept, so that the plain tap can be shown to
        // leave it exactly as it was.
        const Color witheredTint = PlantIn(3)->saboten->GetComponent<Image>()->color;

        if (c.sell) {
            Tap(PlantObject(0));
            action().Sell();
        } else if (c.browse) {
            Tap(PlantObject(0));
            // Proves that the panel really dimmed this plant; without that, finding it lit after
            // the removal would mean nothing.
            ASSERT_EQ(AlphaOf(PlantIn(2)), 0.3f);
            action().Next(+1);  // slot 1 is withered: browsing there removes it
            ASSERT_FALSE(PlantIn(1));
        } else {
            Tap(PlantObject(1));
        }
        EXPECT_EQ(play().CountText->text, "3<size=30> コ</size>") << "at once, not after a panel";
        EXPECT_FALSE(action().menu->activeSelf());
        if (c.browse) {
            EXPECT_EQ(AlphaOf(PlantIn(2)), 1.0f);
            EXPECT_EQ(AlphaOf(PlantIn(0)), 1.0f);
        } else if (!c.sell) {
            EXPECT_EQ(PlantIn(3)->saboten->GetComponent<Image>()->color, witheredTint)
                << "a tap without the panel dims nothing, so nothing is lit";
        }
        // Past the end of both the sale and the removal: their completion must not lower the count
        // a second time.
        Wait(1.0);
        EXPECT_EQ(play().CountText->text, "3<size=30> コ</size>");
    }
}

// A seed sown into the slot while the earlier plant is still on its way out keeps its entries.
TEST_F(ActionPanelTest, ASaleOrRemovalNeverClearsASlotThatANewSeedTookMeanwhile) {
    // Stage 7 leaves by a sale and stage 15 by the tap itself; both end with a delayed clean-up
    // that could hit the slot's new owner.
    for (const int stage : {7, 15}) {
        SCOPED_TRACE(stage);
        store().SetInt("MONEY", 100);
        SaveSlot(0, {.kind = 1, .stage = stage, .size = 1.0f, .x = 200, .y = 50, .time = Now()});
        Restart();
        Settle();
        Tap(PlantObject(0));
        if (stage < 15) action().Sell();
        // 0.3 s is well before either clean-up, at 0.8 or 0.9 s, so the seed is sown while the old
        // object still exists. The further second below carries the test past both.
        Wait(0.3);
        sow().Maki(4);
        ASSERT_TRUE(PlantIn(0)) << "the freed slot is taken by the seed";
        Wait(1.0);
        EXPECT_EQ(gm().state.slots[0].TaneKind, 1);
        EXPECT_EQ(gm().state.slots[0].TanePict, 4);
        // The seed's size 0.3 and y of -100 differ from the old plant's 1.0 and 50, so leftovers
        // of the old entry would be noticed.
        EXPECT_FLOAT_EQ(gm().state.slots[0].TaneSizeNow, 0.3f);
        EXPECT_FLOAT_EQ(gm().state.slots[0].TaneY, -100);
        // The seed costs 10: with the sale 100 + 100 - 10 = 190, and for the withered plant, which
        // pays nothing, 100 - 10 = 90.
        EXPECT_EQ(gm().state.money, stage < 15 ? 190 : 90);

        Restart();
        Settle();
        ASSERT_TRUE(PlantIn(0));
        EXPECT_EQ(PlantIn(0)->TanePict, 4);
        EXPECT_FLOAT_EQ(PlantObject(0).transform().localPosition.y, -100);
    }
}

// Two sales overlap: the first completion ends the growth pause while the second cactus still
// waits for its own end; it must not grow into the slot a new seed has taken.
TEST_F(ActionPanelTest, ACactusOnItsWayOutMakesNoStepIntoItsRefilledSlot) {
    store().SetInt("MONEY", 100);
    SaveSlot(0, {.stage = 7, .size = 1.0f, .x = -250, .time = Now()});
    SaveSlot(1, {.stage = 7, .size = 1.0f, .x = 250, .time = Now()});
    Load();
    Settle();
    Tap(PlantObject(1));
    action().Sell();
    Wait(0.5);
    Tap(PlantObject(0));
    action().Sell();
    // Makes a growth step due for the cactus being sold, which is the step that must not reach the
    // seed's entries.
    Advance(kSpeed);
    Step();
    sow().Maki(4);
    ASSERT_TRUE(PlantIn(0));
    Wait(0.5);  // past the first completion, before the second
    EXPECT_FALSE(action().sell);
    EXPECT_EQ(gm().state.slots[0].TaneKind, 1);
    EXPECT_FLOAT_EQ(gm().state.slots[0].TaneSizeNow, 0.3f);
    Wait(0.5);
    EXPECT_EQ(gm().state.slots[0].TaneKind, 1);
    EXPECT_FLOAT_EQ(store().GetFloat("SIZE_NOW0", 0), 0.3f);
    // The default "x" tells a saved empty time apart from a missing key; the seed has made no
    // step, so its time is still empty.
    EXPECT_EQ(store().GetString("TIME0", "x"), "");
    // Two sales of 100 and one seed for 10: 100 + 200 - 10 = 290.
    EXPECT_EQ(gm().state.money, 290);
}

// While the item is owned its button stands in place of the sell button. Using it sets love to
// 100, moves the cactus one stage on from 7 to 8, spends the item and closes the panel; after that
// the sell button is back.
TEST_F(ActionPanelTest, TheFlowerItemReplacesSellingAndMakesTheCactusFlower) {
    store().SetInt("ITEM9", 1);
    SaveSlot(0, {.stage = 7, .size = 0.5f, .love = 0, .time = Now()});
    Load();
    Settle();
    Tap(PlantObject(0));
    EXPECT_TRUE(Panel("sakusaku").activeSelf());
    EXPECT_FALSE(Panel("uru").activeSelf());

    action().SakusakuFlower();
    Tane* cactus = PlantIn(0);
    EXPECT_EQ(cactus->love, 100);
    EXPECT_EQ(gm().state.slots[0].Love, 100);
    EXPECT_EQ(cactus->kind, 8);
    EXPECT_TRUE(cactus->flower->activeSelf());
    EXPECT_EQ(gm().state.Item[9], 0);
    EXPECT_FALSE(action().menu->activeSelf());
    Message* message = Message::Instance();
    EXPECT_TRUE(message->all->activeSelf());
    EXPECT_EQ(message->tittole->text, "さくさくフラワー使用");
    Step();
    EXPECT_EQ(store().GetInt("ITEM9", -1), 0);
    EXPECT_EQ(store().GetInt("LOVE0", -1), 100);

    message->Toziru();  // the notice's veil lies over the sill until it is closed
    Wait(0.4);
    Tap(PlantObject(0));
    EXPECT_FALSE(Panel("sakusaku").activeSelf());
    EXPECT_TRUE(Panel("uru").activeSelf());
}

}  // namespace
}  // namespace madobe

namespace madobe {
namespace {

// Ten full-grown cacti standing close overlap into one hedge: tapping the same spot again
// within a second walks down through every plant under the finger, the browse arrows stay,
// and a tap after a pause (or elsewhere) starts from the top one again.
TEST_F(ActionPanelTest, OnAFullSillTappingAgainReachesEveryPlantUnderTheFinger) {
    for (int i = 0; i < 10; ++i)
        SaveSlot(i, {.kind = i, .stage = 9, .size = 2.0f, .x = -9.0f + 2 * i, .y = 40.0f - i, .time = Now()});
    Load();
    Settle();
    GameObject& top = PlantObject(9);  // lowest on the sill: drawn in front
    // Tapping with the same object and offset keeps the spot identical, whichever plant the panel
    // happens to show.
    const auto tapHedge = [&] { GameTest::Tap(top, {0, 80}); };  // where all ten stand
    std::vector<std::string> picked;
    for (int tap = 0; tap < 10; ++tap) {
        tapHedge();
        // The pause must stay shorter than kRetapSeconds, or each tap would start again from the
        // front plant.
        Wait(0.3);
        ASSERT_TRUE(action().menu->activeSelf());
        EXPECT_TRUE(action().next->activeSelf() && action().forward->activeSelf()) << "the arrows stay";
        picked.push_back(PanelText("names"));
    }
    EXPECT_EQ(picked.front(), "サボテン9") << "the first tap takes the one in front";
    // unique drops only neighbouring duplicates, hence the sort. It works on a copy because picked
    // must keep the order of the taps for the check further down.
    std::vector<std::string> distinct = picked;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct.size(), 10u) << "every plant of the hedge was reached";
    tapHedge();
    EXPECT_EQ(PanelText("names"), picked.front()) << "past the last one, round to the front again";

    Wait(TaneAction::kRetapSeconds + 0.1);
    tapHedge();
    EXPECT_EQ(PanelText("names"), "サボテン9") << "after a pause a tap takes the front one";
    // No pause here: the change of place alone has to restart the walk, otherwise the next tap on
    // the hedge would go on to the plant behind.
    GameTest::Tap(PlantObject(0), {-30, 8});  // elsewhere on the hedge
    tapHedge();
    EXPECT_EQ(PanelText("names"), "サボテン9");
}

}  // namespace
}  // namespace madobe
