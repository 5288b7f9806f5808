/*
 * Follows plants on the sill through growth: sprouts on and off the soil, cacti gaining size, the
 * cap, flowers, offshoots and withering. The usual pattern is to save a slot, Load, Settle,
 * Advance the clock and Step a frame, then compare the live plant with the store and the picture
 * drawn. Advance makes steps due, and the following Step carries them out, several at once if need
 * be. Saved times in the past stand for absence, and Restart checks that the stored state brings
 * the same plant back.
 */
#include <gtest/gtest.h>

#include <string>

#include "cacti/SillFixture.hpp"
#include "core/DrawnScale.hpp"

namespace madobe {
namespace {

using GrowthTest = SillTest;

// A missing object, image or sprite gives an empty string, so a comparison fails with a message
// instead of crashing.
std::string SpriteOf(const Ref<GameObject>& object) {
    const Image* image = object ? object->GetComponent<Image>() : nullptr;
    return image && image->sprite ? image->sprite->path : std::string();
}

// Stages 1 to 5 change the sprout picture once a second. The sixth step swaps the sprout and its
// marker for the cactus picture, and from then on the step time is that of the kind.
TEST_F(GrowthTest, ASeedOnTheSoilStepsOncePerSecondAndTurnsIntoACactusAtTheSixthStep) {
    Load();
    sow().SabotenCriate(4);
    Step();
    ToSoil(0);
    Tane* seed = PlantIn(0);
    ASSERT_TRUE(seed);
    EXPECT_TRUE(seed->sand);
    EXPECT_EQ(seed->kind, 0);

    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        Advance(1);
        Step();
        EXPECT_EQ(seed->kind, stage);
        EXPECT_EQ(gm().state.slots[0].TaneKind, stage);
        EXPECT_EQ(SpriteOf(seed->sprawt), "sprites/cacti/sprout" + std::to_string(stage) + ".svg");
        EXPECT_TRUE(seed->sprawt->activeSelf());
        EXPECT_TRUE(seed->circle_line->activeSelf());
        EXPECT_FALSE(seed->saboten->activeSelf());
        // Each step stores the moment it was made, from which the steps owed after an absence are
        // worked out.
        EXPECT_EQ(store().GetString("TIME0", ""), Now().ToBinaryText());
    }

    Advance(1);
    Step();
    EXPECT_EQ(seed->kind, 6);
    EXPECT_TRUE(seed->saboten->activeSelf());
    EXPECT_FALSE(seed->sprawt->activeSelf());
    EXPECT_FALSE(seed->circle_line->activeSelf());
    EXPECT_EQ(SpriteOf(seed->saboten), "sprites/cacti/kind04.svg");
    EXPECT_EQ(seed->RESPAWN_TIME, kSpeed);
    EXPECT_FLOAT_EQ(SizeOf(0), 0.31f) << "the step that turns it already grows it";
    EXPECT_FLOAT_EQ(store().GetFloat("SIZE_NOW0", 0), 0.31f);
    EXPECT_FLOAT_EQ(DrawnOf(0), DrawnScale(0.31f)) << "the picture follows the size";

    // One second short of the kind's time nothing may happen; the last second brings the step.
    Advance(kSpeed - 1);
    Step();
    EXPECT_EQ(seed->kind, 6);
    Advance(1);
    Step();
    EXPECT_EQ(seed->kind, 7);
}

TEST_F(GrowthTest, ARestoredSproutShowsItsStageOnTheSoilOrOffIt) {
    // slot: saved stage and place; stage 1 is a sown seed that has made no step yet
    struct Case {
        int stage;
        float y;
        int picture;
    };
    // The picture number equals the stage, except at stage 1, which still shows picture 0. The
    // last row is the one plant that stands on the soil.
    const Case cases[] = {{1, kOffSoilY, 0}, {2, kOffSoilY, 2}, {4, kOffSoilY, 4}, {5, kOffSoilY, 5}, {3, kOnSoilY, 3}};
    for (int slot = 0; slot < 5; ++slot)
        SaveSlot(slot, {.stage = cases[slot].stage, .x = -300.0f + 150 * slot, .y = cases[slot].y, .time = Now()});
    Load();
    Settle();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(SpriteOf(PlantIn(slot)->sprawt), "sprites/cacti/sprout" + std::to_string(cases[slot].picture) + ".svg");
    }
}

// The sill's first frame shows every saved plant as it was left: a cactus at its size (its
// flower when it had one, withered in its colour), a sprout at its stage; none shows the seed and
// the dashed marker a new plant starts with.
TEST_F(GrowthTest, TheFirstFrameShowsEveryRestoredPlantAsItWasLeft) {
    SaveSlot(0, {.stage = 7, .size = 1.5f, .x = -300, .y = kOnSoilY, .time = Now()});
    SaveSlot(1, {.stage = 7, .size = 0.5f, .x = -100, .y = kOnSoilY, .love = kKobuki, .time = Now()});
    SaveSlot(2, {.stage = 15, .size = 1.0f, .x = 100, .y = kOnSoilY, .time = Now()});
    SaveSlot(3, {.stage = 4, .x = 300, .y = kOnSoilY, .time = Now()});
    // No Settle here: it would run further frames and hide a wrong first one.
    Load();  // the first frame
    // Slots 0 to 2 are cacti; the sprout in slot 3 is checked separately below.
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const Tane& tane = *PlantIn(slot);
        EXPECT_TRUE(tane.saboten->activeSelf());
        EXPECT_FALSE(tane.sprawt->activeSelf());
        EXPECT_FALSE(tane.circle_line->activeSelf());
        EXPECT_EQ(tane.saboten->transform().localScale.x, DrawnScale(SizeOf(slot)));
    }
    EXPECT_TRUE(PlantIn(1)->flower->activeSelf());
    EXPECT_EQ(PlantIn(2)->saboten->GetComponent<Image>()->color.g, 0.4f) << "withered";
    EXPECT_EQ(SpriteOf(PlantIn(3)->sprawt), "sprites/cacti/sprout4.svg");
}

// The time is counted from the return to the soil: half a second is not enough, and the second
// half brings exactly one step.
TEST_F(GrowthTest, ASproutOffTheSoilMakesNoStepAndTheTimeAwayDoesNotCount) {
    Load();
    sow().SabotenCriate(0);
    Step();
    ToSoil(0);
    Advance(1);
    Step();
    Tane* sprout = PlantIn(0);
    ASSERT_EQ(sprout->kind, 1);

    Drag(sprout->gameObject(), {0, kOffSoilY});
    EXPECT_FALSE(sprout->sand);
    EXPECT_FLOAT_EQ(store().GetFloat("Y0", 0), kOffSoilY) << "a drag stores the place at once";
    Advance(30);
    Step();
    EXPECT_EQ(sprout->kind, 1);

    Drag(sprout->gameObject(), {0, kOnSoilY});
    EXPECT_TRUE(sprout->sand);
    Advance(0.5);
    Step();
    EXPECT_EQ(sprout->kind, 1);
    Advance(0.5);
    Step();
    EXPECT_EQ(sprout->kind, 2) << "one step, not the thirty seconds spent off the soil";
}

TEST_F(GrowthTest, OnlySeedsAndSproutsCanBeDragged) {
    for (int stage : {3, 7, 15}) {
        SCOPED_TRACE(stage);
        // The plant is written anew for each stage, since the drag in an earlier pass may have
        // stored another place.
        SaveSlot(0, {.stage = stage, .size = 0.5f, .x = 100, .y = 20, .time = Now()});
        Restart();
        Settle();
        Drag(PlantObject(0), {100, kOffSoilY});
        // Stage 5 is the last that follows the finger; the cactus at 7 and the withered plant at
        // 15 must keep y at 20, on the sill and in the store.
        const bool moves = stage <= 5;
        EXPECT_FLOAT_EQ(PlantObject(0).transform().localPosition.y, moves ? kOffSoilY : 20);
        EXPECT_FLOAT_EQ(store().GetFloat("Y0", 0), moves ? kOffSoilY : 20);
        EXPECT_FALSE(action().menu->activeSelf()) << "a drag is not a tap";
    }
}

// The cactus stands off the soil and the sprout is dropped onto it, so the two touch each other
// while neither touches the soil.
TEST_F(GrowthTest, OverlapWithAnotherPlantDoesNotCountAsSoil) {
    SaveSlot(0, {.stage = 7, .size = 1.0f, .x = 0, .y = kOffSoilY, .time = Now()});
    SaveSlot(1, {.stage = 2, .x = 0, .y = -100, .time = Now()});
    Load();
    Settle();
    Drag(PlantObject(1), {0, kOffSoilY + 10});
    EXPECT_FALSE(PlantIn(1)->sand);
}

struct SizeStep {
    bool item6, item7, item8;
    int water;
    float step;
};

// The whole table of items and water is the growth rule's (GrowthRuleTest); here the sill
// hands its saved items and water to the rule and saves what it says.
class SizeStepTest : public SillTest, public ::testing::WithParamInterface<SizeStep> {};

TEST_P(SizeStepTest, EachCactusStepAddsTheAmpoulesAndLessWhenOverWatered) {
    const SizeStep& c = GetParam();
    // Items and water go into the store before Load, because this test is about the sill taking
    // them from the save.
    store().SetInt("ITEM6", c.item6);
    store().SetInt("ITEM7", c.item7);
    store().SetInt("ITEM8", c.item8);
    store().SetInt("WATER", c.water);
    SaveSlot(0, {.stage = 7, .size = 0.3f, .time = Now()});
    Load();
    Settle();
    Advance(kSpeed);
    Step();
    EXPECT_NEAR(SizeOf(0) - 0.3f, c.step, 1e-6);
    EXPECT_FLOAT_EQ(store().GetFloat("SIZE_NOW0", 0), SizeOf(0));
}

// Three rows are enough to show the hand-over, for example the first and third ampoule with too
// much water: 0.1 + 0.4 + 0.005 = 0.505.
INSTANTIATE_TEST_SUITE_P(
    Items, SizeStepTest,
    ::testing::Values(SizeStep{false, false, false, 2, 0.01f}, SizeStep{true, false, true, 4, 0.505f},
                      SizeStep{false, true, false, 3, 0.205f}));

TEST_F(GrowthTest, FromASizeOf03TheCapOf2IsReachedAtStep171AndGrowthStops) {
    // The saved time lies 170 steps back, so they are made up during loading and settling. On
    // paper 0.3 + 170 * 0.01 is exactly 2.0, but adding floats one by one ends slightly below,
    // which is why a 171st step is needed.
    SaveSlot(0, {.stage = 7,
                 .size = 0.3f,
                 .time = DateTime{Now().ticks - 170LL * kSpeed * DateTime::TicksPerSecond}});
    Load();
    Settle();
    EXPECT_LT(SizeOf(0), 2.0f) << "170 steps stay just below the cap";
    EXPECT_EQ(PlantIn(0)->kind, 9) << "the stage never passes 9";

    Advance(kSpeed);
    Step();
    EXPECT_EQ(SizeOf(0), 2.0f);
    EXPECT_EQ(store().GetFloat("SIZE_NOW0", 0), 2.0f);
    EXPECT_FLOAT_EQ(DrawnOf(0), DrawnScale(2.0f));
    const std::string capped = store().GetString("TIME0", "");
    EXPECT_EQ(capped, Now().ToBinaryText());

    // Time for a hundred more steps changes neither the size nor the stored time, so the stored
    // time stays that of the step that reached the cap.
    Advance(100.0 * kSpeed);
    Step();
    EXPECT_EQ(SizeOf(0), 2.0f);
    EXPECT_EQ(store().GetString("TIME0", ""), capped) << "a stopped cactus makes no more steps";
}

// The longest catch-up there is: an offshoot's 0.1 to 2.0 at 0.005 a step, ten times over.
TEST_F(GrowthTest, TenCactiOwingEveryStepMakeThemAllInTheirFirstGrowthFrame) {
    Log::SetVerbose(true);  // the size saves announce themselves
    // 500 steps of absence are more than the plants can use, so each one runs into the cap.
    const DateTime away{Now().ticks - 500LL * kSpeed * DateTime::TicksPerSecond};
    store().SetInt("WATER", 3);
    for (int slot = 0; slot < 10; ++slot) {
        SaveSlot(slot,
                 {.kind = slot, .stage = 6, .size = 0.1f, .x = -300.0f + 60 * slot, .y = 50, .time = away});
    }
    Load();
    ASSERT_EQ(sow().PlantList.size(), 10u);

    // frame by frame until the first size save: every step must come in that one frame
    int frame = 1;
    // The log shows the frame in which the first sizes were saved. The limit of 60 ends the loop
    // if no save ever comes, and the size checks then fail.
    while (frame < 60 && CountLogged("保存：") == 0) {
        Step();
        ++frame;
    }
    EXPECT_GE(frame, 10) << "not before the restore delay of 0.15 s";
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(SizeOf(slot), 2.0f);
        EXPECT_EQ(PlantIn(slot)->kind, 9);
        // (2.0 - 0.1) / 0.005 is 380 on paper; rounding in the repeated additions takes one more
        // step to reach the cap.
        EXPECT_EQ(CountLogged("i:" + std::to_string(slot) + "保存："), 381);
        EXPECT_EQ(store().GetFloat("SIZE_NOW" + std::to_string(slot), 0), 2.0f);
        EXPECT_EQ(store().GetString("TIME" + std::to_string(slot), ""), Now().ToBinaryText());
    }
}

// The check runs for each plant in each frame, so its message would flood the log if it were not
// held back by default.
TEST_F(GrowthTest, TheGrowthCheckLogsOnlyWhenVerbose) {
    SaveSlot(0, {.stage = 7, .time = Now()});
    SaveSlot(1, {.stage = 2, .y = -100, .time = Now()});
    Load();
    Settle();
    Step(3);
    EXPECT_EQ(CountLogged("時間経過で成長"), 0);
    Log::SetVerbose(true);
    Step();
    EXPECT_EQ(CountLogged("時間経過で成長"), 2) << "one line per plant per frame";
}

// One course of love: the saved value, the value set on the live plant, and whether the flower
// shows before and after the next step.
struct Bloom {
    int love;
    int raiseTo;  // as watering raises the live plant's love
    bool atRestore;
    bool afterStep;
};

class FlowerTest : public SillTest, public ::testing::WithParamInterface<Bloom> {};

TEST_P(FlowerTest, ACactusFlowersOnceItsLoveReachesKobuki) {
    const Bloom& c = GetParam();
    SaveSlot(0, {.kind = 5, .stage = 7, .size = 0.6f, .love = c.love, .time = Now()});
    Load();
    Settle();
    Tane* cactus = PlantIn(0);
    EXPECT_EQ(cactus->flower->activeSelf(), c.atRestore);
    // Love is set on the live plant after loading, so the flower has to follow the live value and
    // not the one that was saved.
    cactus->love = c.raiseTo;
    Advance(kSpeed);
    Step();
    EXPECT_EQ(cactus->flower->activeSelf(), c.afterStep);
    if (c.afterStep) {
        EXPECT_EQ(SpriteOf(cactus->flower), "sprites/cacti/flower05.svg");
    }
}

// One below kobuki never flowers here, reaching it flowers at the next step, and a plant saved
// with enough love shows its flower as soon as it is restored.
INSTANTIATE_TEST_SUITE_P(Love, FlowerTest,
                         ::testing::Values(Bloom{SillTest::kKobuki - 1, SillTest::kKobuki - 1, false, false},
                                           Bloom{SillTest::kKobuki - 1, SillTest::kKobuki, false, true},
                                           Bloom{SillTest::kKobuki, SillTest::kKobuki, true, true}));

// The parents stand near the left and right ends, one below and one above the strip where
// offshoots may land, so a place taken straight from a parent would fail the bounds.
TEST_F(GrowthTest, OffshootsLandOnTheSoilStripAndStopAtTenPlants) {
    SaveSlot(0, {.stage = 9, .size = 1.0f, .x = -330, .y = -100, .time = Now()});
    SaveSlot(1, {.kind = 3, .stage = 9, .size = 1.0f, .x = 330, .y = 180, .time = Now()});
    Load();
    Settle();
    // The parents take turns: slot 0 fills the even slots and slot 1 the odd ones, until 2 + 8 =
    // 10 plants stand.
    for (int i = 0; i < 8; ++i) {
        PlantIn(i % 2)->Child();
        Step();
    }
    ASSERT_EQ(sow().PlantList.size(), 10u);
    for (int slot = 2; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        const Transform& t = PlantObject(slot).transform();
        EXPECT_GE(t.localPosition.x, -340);
        EXPECT_LE(t.localPosition.x, 340);
        EXPECT_GE(t.localPosition.y, 0);
        EXPECT_LE(t.localPosition.y, 100);
        EXPECT_FLOAT_EQ(t.localScale.x, 1.0f) << "small through its own size, not the plant's scale";
        EXPECT_FLOAT_EQ(DrawnOf(slot), DrawnScale(0.1f));
        EXPECT_EQ(PlantIn(slot)->kind, 6);
        // An offshoot inherits its parent's kind: 0 from slot 0 and 3 from slot 1.
        EXPECT_EQ(PlantIn(slot)->TanePict, slot % 2 == 0 ? 0 : 3);
        EXPECT_TRUE(PlantIn(slot)->saboten->activeSelf());
        EXPECT_EQ(store().GetInt("KIND" + std::to_string(slot), 0), 6);
        EXPECT_FLOAT_EQ(store().GetFloat("SIZE_NOW" + std::to_string(slot), 0), 0.1f);
        // 999 lies outside the strip, so a missing entry cannot pass for a saved place.
        EXPECT_FLOAT_EQ(store().GetFloat("X" + std::to_string(slot), 999), t.localPosition.x);
        // The empty time is really stored, as a missing key would give "x"; the offshoot has made
        // no step yet.
        EXPECT_EQ(store().GetString("TIME" + std::to_string(slot), "x"), "");
    }
    // With ten plants standing, one more offshoot is refused without any change in their number.
    PlantIn(0)->Child();
    Step();
    EXPECT_EQ(sow().PlantList.size(), 10u);

    Restart();
    Settle();
    EXPECT_FLOAT_EQ(PlantObject(2).transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(SizeOf(2), 0.1f) << "restored like any cactus, at its saved size";
    EXPECT_FLOAT_EQ(DrawnOf(2), DrawnScale(0.1f)) << "drawn as it was before the restart";
    EXPECT_TRUE(PlantIn(2)->sand);
}

// An offshoot used to take the new seed's picture scale for its own on its first step, so its
// saved size jumped from 0.1 to 0.31.
TEST_F(GrowthTest, AnOffshootGrowsFromItsOwnSize) {
    SaveSlot(0, {.stage = 9, .size = 1.0f, .time = Now()});
    Load();
    Settle();
    PlantIn(0)->Child();
    Step();
    ASSERT_TRUE(PlantIn(1));
    Settle();
    ASSERT_TRUE(PlantIn(1)->sand);
    // One step without ampoules adds 0.01 to the offshoot's own 0.1, and the live size, the store
    // and the picture must agree on 0.11.
    Advance(kSpeed);
    Step();
    EXPECT_FLOAT_EQ(SizeOf(1), 0.11f);
    EXPECT_FLOAT_EQ(store().GetFloat("SIZE_NOW1", 0), 0.11f);
    EXPECT_FLOAT_EQ(DrawnOf(1), DrawnScale(0.11f));
}

TEST_F(GrowthTest, AWitheredPlantIsTintedSavedAndNeverGrowsAgainNotEvenAfterARestart) {
    SaveSlot(0, {.stage = 8, .size = 1.2f, .time = Now()});
    Load();
    Settle();
    // Withers the plant directly, so that the stage jumps from 8 to 15 without waiting for a
    // cause.
    PlantIn(0)->Kareta();
    Step();
    const Color tint{0.6f, 0.4f, 0.4f, 1};
    EXPECT_EQ(PlantIn(0)->saboten->GetComponent<Image>()->color, tint);
    EXPECT_EQ(store().GetInt("KIND0", 0), 15);
    // A hundred steps' worth of time must leave the size alone, both here and after the restart,
    // where the withered state has to come from the saved stage.
    Advance(100.0 * kSpeed);
    Step();
    EXPECT_FLOAT_EQ(SizeOf(0), 1.2f);

    Restart();
    Settle();
    EXPECT_FLOAT_EQ(DrawnOf(0), DrawnScale(1.2f)) << "restored at the drawing of its saved size";
    Tane* withered = PlantIn(0);
    ASSERT_TRUE(withered);
    EXPECT_TRUE(withered->kareta);
    EXPECT_EQ(withered->kind, 15);
    EXPECT_EQ(withered->saboten->GetComponent<Image>()->color, tint);
    EXPECT_TRUE(withered->saboten->activeSelf());
    EXPECT_FALSE(withered->sprawt->activeSelf());
    EXPECT_FLOAT_EQ(SizeOf(0), 1.2f);
    Advance(100.0 * kSpeed);
    Step(3);
    EXPECT_FLOAT_EQ(SizeOf(0), 1.2f);
}

}  // namespace
}  // namespace madobe
