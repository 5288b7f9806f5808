/*
 * Plays the whole "Game" scene through taps and waits, then checks what a player would see
 * together with what was stored. SetUp prepares the clock, the random seed and the save before the
 * game starts, so each test begins from the same state. The tests wait out animations by time, so
 * their waits depend on how long the slides, the watering and the coins last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

// The real "Game" scene on a returning player's save, driven by taps on its objects by name.
class RealSceneTest : public GameTest {
protected:
    // The save has to be written before StartGame, which builds the scene from it: the 500 here is
    // the amount the money label shows later.
    void SetUp() override {
        GameTest::SetUp();
        SetNow(DateTime::FromCivil(2025, 3, 1, 9));
        Seed(11);
        PlayedBefore();
        store().SetInt("MONEY", 500);
        store().SetInt("WATER", 1);
        StartGame();
        Wait(0.1);
    }
    // a press and release on the middle of the named object, as a finger would
    void Tap(const std::string& path) { ASSERT_TRUE(GameTest::Tap(path)) << path; }
    float MenuY() { return Find("Canvas/menuboad")->transform().localPosition.y; }
};

TEST_F(RealSceneTest, TheMenuToggleOpensTheBoardAndASecondPressMidwaySendsItBack) {
    EXPECT_FLOAT_EQ(MenuY(), 1178);
    Tap("Canvas/menu");
    // Long enough for the board's slide to finish; the 0.4 s wait further down stops inside one on
    // purpose.
    Wait(1.1);
    EXPECT_FLOAT_EQ(MenuY(), GameLayout::kMenuOpenY);
    Tap("Canvas/menuboad/close");
    Wait(0.4);
    Tap("Canvas/menu");  // the board is between open and closed
    Wait(1.1);
    EXPECT_FLOAT_EQ(MenuY(), 1178);
}

TEST_F(RealSceneTest, WateringFromTheBoardRaisesTheLevelAndSavesIt) {
    Tap("Canvas/menu");
    Wait(1.1);
    Tap("Canvas/menuboad/water");
    EXPECT_TRUE(world->FindByName("Canvas/zyouro")) << "the can comes out (only active objects are found)";
    // The level goes from 1 to 2 at the press, not when the can is done. The default of -1 makes a
    // missing key fail.
    EXPECT_EQ(world->store().GetInt("WATER", -1), 2);
    EXPECT_NE(world->store().GetString("WATER_TIME", ""), "");
    Wait(5.5);
    EXPECT_EQ(Label("Canvas/water_plate/water_plate_text"), "よいあんばい") << "shown when the watering ends";
    EXPECT_FLOAT_EQ(MenuY(), 1178) << "watering closes the board";
}

TEST_F(RealSceneTest, TheSoundSwitchMutesMusicAndEffectsAndIsSaved) {
    Tap("Canvas/menu");
    Wait(1.1);
    Tap("Canvas/menuboad/sound");
    Wait(0.1);
    EXPECT_EQ(world->store().GetInt("VOL", -1), 0);
    // Music and effects have separate players, so both volumes are checked.
    EXPECT_FLOAT_EQ(world->FindByName("Canvas/GameManager")->GetComponent<AudioSource>()->volume(), 0);
    EXPECT_FLOAT_EQ(world->FindByName("Canvas/GamePlay")->GetComponent<AudioSource>()->volume(), 0)
        << "the effects follow the switch";
    Tap("Canvas/menuboad/sound");
    Wait(0.1);
    EXPECT_EQ(world->store().GetInt("VOL", -1), 1);
    EXPECT_FLOAT_EQ(world->FindByName("Canvas/GamePlay")->GetComponent<AudioSource>()->volume(), 1);
}

TEST_F(RealSceneTest, MoneyCountsOnTheLabelAndShowersCoinsThatGoAway) {
    EXPECT_EQ(Label("Canvas/money_plate/money_plate_text"), "500<size=30> 円</size>");
    // 37 splits into 3 tens and 7 ones, hence the ten coin objects.
    GameManager::Instance()->wallet.Earn(37);
    Wait(0.1);
    GameObject* coins = world->FindByName("Canvas/coin_space");
    EXPECT_EQ(coins->transform().childCount(), 10u) << "three ten-yen and seven one-yen coins";
    Wait(2.2);
    EXPECT_EQ(coins->transform().childCount(), 0u);
    EXPECT_EQ(Label("Canvas/money_plate/money_plate_text"), "537<size=30> 円</size>");
    EXPECT_EQ(GameManager::Instance()->state.money, 537);
}

TEST_F(RealSceneTest, ANoticeClosesWithItsCloseControl) {
    Message::Instance()->MessagePrint("観察ボーナス!", "テスト");
    Wait(0.4);
    GameObject* all = world->FindByName("Canvas/all");
    // Finding the panel by name already proves it is showing, since inactive objects are not
    // found.
    ASSERT_TRUE(all);
    EXPECT_EQ(Label("Canvas/all/boad/tittole"), "観察ボーナス!");
    Tap("Canvas/all/boad/close");
    Wait(0.4);
    EXPECT_FALSE(all->activeSelf());
}

}  // namespace
}  // namespace madobe
