/*
 * Follows a watering from the button press to its end about five seconds later. The new level, the
 * love and any withering are decided and saved at the press, while the label, the withered look
 * and the notice appear only as the can finishes. The tests write the save first, then Open the
 * scene, call Water and wait to moments just before and after each expected change. They also
 * cover the can's movement, its drops and the effect sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainScreenWorld.hpp"
#include "cacti/TaneAction.hpp"
#include "core/SaveKeys.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {
namespace {

using WaterTest = MainScreenTest;

const char* const kOverWatered = "サボテンが枯れた…";

TEST_F(WaterTest, TheLevelTableOfWatering) {
    // Level 0 jumps straight to 2, level 4 stays at 4 and -1 is left alone. Grown means stage 6 or
    // above: at level 3 the sill {4, 9} loses only the 9, and {2, 5} has nothing to lose, so no
    // notice comes.
    const struct {
        int level;
        std::vector<int> stages;  // the plants on the sill
        int after;
        bool lovesGrown;    // every grown cactus gains a love at once
        bool withers;       // every grown cactus withers at 4.5 s, with sound 10 and the notice
        const char* label;  // shown from the end of the watering on
    } cases[] = {
        {0, {2, 7}, 2, true, false, "よいあんばい"},
        {1, {1, 3, 8}, 2, true, false, "よいあんばい"},
        {2, {6}, 3, true, false, "あげすぎ"},
        {3, {4, 9}, 4, false, true, "びちゃびちゃ"},
        {4, {15, 15}, 4, false, true, "びちゃびちゃ"},
        {3, {2, 5}, 4, false, false, "びちゃびちゃ"},
        {-1, {3}, -1, false, false, ""},
    };
    for (const auto& c : cases) {
        // Gives every row its own world and save within one test. The framework's own SetUp came
        // before the loop and its TearDown comes after it, so the calls stay paired.
        TearDown();
        SetUp();
        store().SetInt(SaveKeys::kWater, c.level);
        for (std::size_t i = 0; i < c.stages.size(); ++i) SavePlant(static_cast<int>(i), c.stages[i]);
        Open();
        Wait(0.3);  // the restored plants finish their set-up
        const std::string before = WaterLabel();
        // Drops the sounds of the opening, so the counts below belong to this watering.
        audio->ClearPlays();

        watering().Water();
        const std::string at = "level " + std::to_string(c.level);
        EXPECT_EQ(gm().state.water, c.after) << at;
        // The default is 99 because -1 is a real level in this table and would hide a missing key.
        EXPECT_EQ(store().GetInt(SaveKeys::kWater, 99), c.after) << at;
        EXPECT_EQ(store().GetString(SaveKeys::kWaterTime, ""), MainScreenTest::kNow.ToBinaryText())
            << at;
        for (Tane* tane : Plants()) {
            const bool grown = tane->kind >= 6;
            EXPECT_EQ(tane->love, grown && c.lovesGrown ? 1 : 0) << at << " stage " << tane->kind;
            EXPECT_EQ(store().GetInt(SaveKeys::Love(tane->number), -1), grown && c.lovesGrown ? 1 : 0)
                << at << " stage " << tane->kind << ": saved with the watering";
        }
        EXPECT_EQ(Effects(), std::vector<int>{1}) << at << ": the menu button's sound";

        // 4.4 s and then 4.6 s enclose the withering at 4.5 s; the last wait reaches 5.1 s, just
        // past the end.
        Wait(4.4);
        EXPECT_EQ(WaterLabel(), before) << at << ": the label waits for the end";
        EXPECT_EQ(Played(10), 0) << at;
        Wait(0.2);
        // Once for the watering, not once for each plant: the {15, 15} row also expects a single
        // sound.
        EXPECT_EQ(Played(10), c.withers ? 1 : 0) << at;
        // The title is compared as well because the same panel shows other notices.
        EXPECT_EQ(all->activeSelf() && tittole->text == kOverWatered, c.withers) << at;
        for (std::size_t i = 0; i < c.stages.size(); ++i) {
            const int stage = c.stages[i];
            // Only grown plants turn into stage 15; smaller ones keep the stage they had.
            const int expected = c.withers && stage >= 6 ? 15 : stage;
            EXPECT_EQ(gm().state.slots[i].TaneKind, expected) << at << " slot " << i;
        }
        Wait(0.5);
        EXPECT_EQ(WaterLabel(), c.label) << at;
        EXPECT_FALSE(watering().zyouro_siyou) << at;
        EXPECT_FALSE(zyouro->activeSelf()) << at;
    }
}

TEST_F(WaterTest, OverWateringNoticeText) {
    store().SetInt(SaveKeys::kWater, 3);
    SavePlant(0, 7);
    Open();
    watering().Water();
    Wait(4.6);
    EXPECT_EQ(tittole->text, kOverWatered);
    EXPECT_EQ(text->text,
              "サボテンに水をあげすぎて枯らしてしまいました。\n『あげすぎ』になったら水やりは控えよう。");
    EXPECT_EQ(store().GetInt(SaveKeys::Kind(0), -1), 15) << "withering is saved";
}

// The withering that an over-watering causes is the watering's outcome: a close before the
// can has finished cannot undo it, and until it shows the doomed cactus neither grows nor sells.
TEST_F(WaterTest, OverWateringClosedMidWayStillWithersAtTheNextStart) {
    // All three moments lie before the withering shows at 4.5 s: at once, while the can is out,
    // and just short of it.
    for (const double closeAfter : {0.0, 1.0, 4.4}) {
        SCOPED_TRACE(closeAfter);
        TearDown();
        SetUp();
        store().SetInt(SaveKeys::kWater, 3);
        SavePlant(0, 7);
        SavePlant(1, 3, 120, -100);  // a sprout off the soil: spared
        store().SetFloat(SaveKeys::SizeNow(0), 0.8f);
        Open();
        Wait(0.3);
        watering().Water();
        // From here until the can reaches it, the plant is in between: its saved stage is already
        // 15 while kareta is still false. The checks below hold both sides of that.
        EXPECT_EQ(store().GetInt(SaveKeys::Kind(0), -1), 15) << "decided and saved with the watering";
        EXPECT_EQ(store().GetInt(SaveKeys::Kind(1), -1), 3);
        Wait(closeAfter);
        Tane* doomed = nullptr;
        for (Tane* tane : Plants()) {
            if (tane->number == 0) doomed = tane;
        }
        ASSERT_TRUE(doomed);
        EXPECT_FALSE(doomed->kareta) << "not shown before the can reaches it";
        // An hour passes in one go, which would give a healthy cactus time to grow and overwrite
        // the stage.
        Advance(3600);
        Step();
        EXPECT_EQ(gm().state.slots[0].TaneKind, 15) << "no growth step writes over it";
        Tap(doomed->gameObject(), {0, 8});
        EXPECT_FALSE(action().menu->activeSelf()) << "a doomed cactus cannot be sold";

        // Rebuilds the game from the save, so doomed must not be used after this.
        Restart();
        Wait(0.3);
        ASSERT_EQ(Plants().size(), 2u);
        for (Tane* tane : Plants()) {
            EXPECT_EQ(tane->kareta, tane->number == 0) << "slot " << tane->number;
        }
        // Raised from 3 to 4 once, by the watering; the restart adds nothing.
        EXPECT_EQ(gm().state.water, 4);
    }
}

TEST_F(WaterTest, ASecondPressWhileWateringDoesNothing) {
    store().SetInt(SaveKeys::kWater, 1);
    Open();
    watering().Water();
    Wait(2);
    audio->ClearPlays();
    // Two seconds in, the board has settled, so any later change of height could only come from
    // the second press.
    const float boardY = menuboad->transform().localPosition.y;
    watering().Water();
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(gm().state.water, 2);
    // Brings the time to 4.9 s, still inside the watering; the 0.2 s below crosses its end.
    Wait(2.9);
    EXPECT_EQ(menuboad->transform().localPosition.y, boardY) << "the board did not move again";
    EXPECT_TRUE(watering().zyouro_siyou);
    Wait(0.2);
    EXPECT_FALSE(watering().zyouro_siyou);
    watering().Water();
    EXPECT_EQ(gm().state.water, 3) << "after the end the button waters again";
}

TEST_F(WaterTest, CanPoursTwoHundredDropsThatEachLastFiveSeconds) {
    store().SetInt(SaveKeys::kWater, 1);
    Open();
    Transform& can = zyouro->transform();
    watering().Water();
    EXPECT_TRUE(zyouro->activeSelf());

    Wait(1.05);
    EXPECT_EQ(can.localPosition.x, 293);
    // This check and the next enclose the first burst at 1.4 s: no drop or pouring sound before
    // it, both sounds and the drops after.
    Wait(0.33);  // 1.38 s
    EXPECT_EQ(Played(4), 0);
    EXPECT_TRUE(Children(space).empty());
    Wait(0.07);  // 1.45 s
    EXPECT_EQ(Played(4), 1);
    EXPECT_EQ(Played(5), 1);
    Wait(0.15);  // 1.6 s
    EXPECT_EQ(can.localRotation, 20);
    Wait(1.85);  // 3.45 s: every burst has come
    const std::vector<GameObject*> drops = Children(space);
    EXPECT_EQ(drops.size(), 200u);
    for (GameObject* drop : drops) {
        const Vec3 s = drop->transform().localScale;
        EXPECT_GE(s.x, 0.1f);
        EXPECT_LE(s.x, 0.5f);
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.z, 0);
        EXPECT_LT(drop->GetComponent<Image>()->color.a, 1) << "fading";
    }
    Wait(0.15);  // 3.6 s
    EXPECT_EQ(can.localRotation, 0);
    Wait(1.0);  // 4.6 s
    EXPECT_EQ(can.localPosition.x, 800);
    Wait(0.5);
    // The can is put away at about 5 s while drops are still falling. They hang under space, not
    // under the can, so hiding it does not remove them.
    EXPECT_FALSE(zyouro->activeSelf());
    Wait(1.5);  // 6.6 s: the first burst (made at 1.4 s) has gone, the last not yet
    EXPECT_LT(Children(space).size(), 200u);
    EXPECT_GT(Children(space).size(), 0u);
    // Now 8.5 s. The last burst came by 3.45 s and its drops live 5 s, so they are gone by 8.45 s.
    Wait(1.9);
    EXPECT_TRUE(Children(space).empty());
}

TEST_F(WaterTest, TheEndCutsEverySoundStillPlayingOnTheEffectPlayer) {
    store().SetInt(SaveKeys::kWater, 1);
    Open();
    watering().Water();
    Wait(4.0);
    gm().wallet.Earn(10);  // a coin sound late in the watering
    // Fixes the range of sounds started before the end. It is also the index the next sound will
    // get, which the last check relies on.
    const std::size_t plays = audio->plays().size();
    ASSERT_EQ(Effects(), (std::vector<int>{1, 4, 5, 6, 8}));
    // the music on the manager's player plays on; every effect is cut
    auto effect = [&](std::size_t i) { return audio->plays()[i].path.rfind("sounds/se", 0) == 0; };
    // Everything has to be still playing here, or the silence found after the end would prove
    // nothing.
    for (std::size_t i = 0; i < plays; ++i) EXPECT_TRUE(StillPlaying(i)) << i;
    Wait(1.1);
    for (std::size_t i = 0; i < plays; ++i) {
        if (effect(i)) {
            EXPECT_FALSE(StillPlaying(i)) << audio->plays()[i].path;
        }
    }
    play().SE(2);
    EXPECT_TRUE(StillPlaying(plays)) << "the player still plays afterwards";
}

}  // namespace
}  // namespace madobe
