/*
 * Exercises the main screen's controllers on the real scene: number and water labels, the sliding
 * menu board and side panels, panel buttons, the sound switch, hover scaling and overlapping
 * effects. Each scene test fills the store, calls Open(), presses a controller's method directly
 * and then steps frames until the movement is over. Results are read from positions, labels, the
 * store and the list of sounds played.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameLayout.hpp"
#include "MainScreenWorld.hpp"
#include "core/SaveKeys.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/RectTransform.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

using GamePlayTest = MainScreenTest;

// The sign takes no part in the grouping: -100 has three digits and must not become "-,100", while
// -1234 gets its one comma after the 1.
TEST(GamePlayFormat, N0GroupsThousandsWithCommas) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {999999, "999,999"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-100, "-100"},
        {1000000000, "1,000,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(GamePlay::N0(c.value), c.text) << c.value;
    EXPECT_EQ(WalletView::MoneyLabel(1234567), "1,234,567<size=30> 円</size>");
}

// Slots 0 and 3 are filled with a gap between them, so a count of 2 shows that plants are counted
// and not the highest slot.
TEST_F(GamePlayTest, LabelsShowCountMoneyAndWaterState) {
    store().SetInt(SaveKeys::kMoney, 1234567);
    SavePlant(0, 7);
    SavePlant(3, 2);
    Open();
    EXPECT_EQ(MoneyLabel(), "1,234,567<size=30> 円</size>");
    EXPECT_EQ(play().CountText->text, "2<size=30> コ</size>");

    const struct {
        int water;
        const char* label;
    } cases[] = {{-1, ""},        {0, "かわきすぎ"},   {1, "ふつう"}, {2, "よいあんばい"},
                 {3, "あげすぎ"}, {4, "びちゃびちゃ"}, {5, ""}};
    // The water level is set straight into the state, so PrintText() has to be called by hand.
    // Levels -1 and 5 lie just outside the known range 0 to 4 and must give an empty label rather
    // than read past the names.
    for (const auto& c : cases) {
        gm().state.water = c.water;
        play().PrintText();
        EXPECT_EQ(WaterLabel(), c.label) << c.water;
    }
}

// MenuOpen() is a toggle. The closed place, y = 1178, is above the open one, so a position between
// the two means the board is still moving. The waits of 1.1 s outlast a whole slide.
TEST_F(GamePlayTest, MenuBoardOpensClosesAndASecondQuickPressClosesIt) {
    Open();
    Transform& board = menuboad->transform();
    menu().MenuOpen();
    Wait(1.1);
    EXPECT_EQ(board.localPosition.y, GameLayout::kMenuOpenY);
    menu().MenuOpen();
    Wait(1.1);
    EXPECT_EQ(board.localPosition.y, 1178);
    EXPECT_EQ(Played(1), 2);

    // pressed again while it is on its way in, it heads back out
    menu().MenuOpen();
    // At 0.3 s the board is caught part way. The press that follows must turn it round, and no
    // leftover of the first slide may pull it back to the open place.
    Wait(0.3);
    EXPECT_LT(board.localPosition.y, 1178);
    EXPECT_GT(board.localPosition.y, GameLayout::kMenuOpenY);
    menu().MenuOpen();
    Wait(1.1);
    EXPECT_EQ(board.localPosition.y, 1178);
}

TEST_F(GamePlayTest, SidePanelGoesToItsOpenPlaceFromAnyOtherPlace) {
    Open();
    RectTransform& first = *tables[0];
    RectTransform& second = *tables[1];
    // StateTable() closes a board only when it stands at its open place, x = -143. From -500 it
    // therefore opens, and the next press from -143 sends it to -840.
    second.localPosition.x = -500;  // neither resting place

    play().StateTable(0);
    play().StateTable(1);
    Wait(1.1);
    EXPECT_EQ(first.localPosition.x, -143);
    EXPECT_EQ(second.localPosition.x, -143);
    play().StateTable(1);
    Wait(1.1);
    EXPECT_EQ(second.localPosition.x, -840);
    EXPECT_EQ(first.localPosition.x, -143);
    EXPECT_EQ(Played(1), 3);
    // each tab's chevron points the way its board will go next
    const auto arrow = [](RectTransform& board) { return board.gameObject().Find("tab/arrow")->transform().localRotation; };
    EXPECT_EQ(arrow(first), 180) << "out: it points back in";
    EXPECT_EQ(arrow(second), 0) << "in: it points out";
}

// The cases hold Refs to the panels, which are filled by Open(), so the table has to be built
// after that call.
TEST_F(GamePlayTest, PanelButtonsPlayTheConfirmationAndOpenTheirPanel) {
    Open();
    const struct {
        const char* name;
        std::function<void()> press;
        Ref<GameObject> panel;
    } cases[] = {
        {"sow", [this] { menu().TanemakiSelect(); }, tanemakiPanel},
        {"pot", [this] { menu().PottedSelect(); }, pottedPanel},
        {"shop", [this] { menu().ShopSelect(); }, shopPanel},
        {"howto", [this] { menu().SodatekataSelect(); }, howtoPanel},
    };
    for (const auto& c : cases) {
        // Clearing the list before each press makes the expected sounds exactly one confirmation,
        // whatever the earlier cases played.
        audio->ClearPlays();
        ASSERT_FALSE(c.panel->activeSelf()) << c.name;
        c.press();
        EXPECT_TRUE(c.panel->activeSelf()) << c.name;
        EXPECT_EQ(Effects(), std::vector<int>{1}) << c.name;
    }
}

TEST_F(GamePlayTest, SowButtonFillsTheListWithTheSowableKinds) {
    Open();
    int sowable = 0;
    // Only kinds whose seed_get is exactly 1 count as sowable. The check after the loop keeps the
    // test from passing on an empty list.
    for (int k = 0; k < GameManager::SABOTEN_MAX; ++k) sowable += gm().seed_get[k] == 1;
    ASSERT_GT(sowable, 0);
    menu().TanemakiSelect();
    Step();
    EXPECT_EQ(static_cast<int>(Children(rows).size()), sowable);
}

TEST_F(GamePlayTest, ShareTakesTheBoardOutAtOnce) {
    Open();
    // The board is put in its open place directly. Two frames are far too short for a slide, so
    // finding it at 1178 afterwards proves that Share() moves it without one.
    menuboad->transform().localPosition.y = GameLayout::kMenuOpenY;
    menu().Share();
    Step();
    Step();
    EXPECT_EQ(menuboad->transform().localPosition.y, 1178);
    EXPECT_EQ(Effects(), std::vector<int>{1});
}

TEST_F(GamePlayTest, SoundSwitchFlipsTheManagersPlayerAndStoresIt) {
    const struct {
        int stored;
        int after;
        float volume;
    } cases[] = {{0, 1, 1.0f}, {1, 0, 0.0f}};
    for (const auto& c : cases) {
        // Each case needs a new game because the stored switch has to be in place before Open().
        // Stored 0 flips to 1 with full volume, stored 1 flips to 0 with silence.
        TearDown();
        SetUp();
        store().SetInt(SaveKeys::kVol, c.stored);
        Open();
        audio->ClearPlays();
        const float effects = play().SE_audioSource->volume();
        menu().Vol();
        EXPECT_EQ(Effects(), std::vector<int>{1}) << c.stored;
        EXPECT_EQ(gm().state.sound, c.after);
        EXPECT_EQ(gm().audioSource->volume(), c.volume);
        EXPECT_EQ(store().GetInt(SaveKeys::kVol, -1), c.after);
        // the switch sets the manager's player only (the scene links the effects to it)
        EXPECT_EQ(play().SE_audioSource->volume(), effects);
    }
}

TEST_F(GamePlayTest, HoverScalesAButtonUpAndBack) {
    Open();
    GameObject& button = *menuboad;
    menu().OnMaus(button);
    Wait(0.6);
    // The scaling ends with z at 0, not 1, both on the way up and on the way back, so the whole
    // vector is compared with that in mind.
    EXPECT_EQ(button.transform().localScale, (Vec3{1.08f, 1.08f, 0}));
    menu().OutMaus(button);
    Wait(0.6);
    EXPECT_EQ(button.transform().localScale, (Vec3{1, 1, 0}));
}

TEST_F(GamePlayTest, EffectsOverlapOnTheEffectPlayer) {
    Open();
    play().SE(4);
    play().SE(5);
    ASSERT_EQ(Effects(), (std::vector<int>{4, 5}));
    // Both plays must still have a live voice: the second effect may not cut off the first.
    EXPECT_TRUE(StillPlaying(0));
    EXPECT_TRUE(StillPlaying(1));
}

}  // namespace
}  // namespace madobe
