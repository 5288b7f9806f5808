#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {
namespace {

// The real "Game" scene on a returning player's save, driven by taps on its objects by name.
class RealSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        audio = std::make_shared<SilentAudioBackend>();
        Audio::Install(audio);
        clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9));
        Clock::Install(clock);
        Random::Seed(11);
        Camera::Main().SetWindowSize(1080, 1920);
        world = std::make_unique<World>();
        world->store().SetInt("SYOKAI", 1);
        world->store().SetInt("MONEY", 500);
        world->store().SetInt("WATER", 1);
        RegisterScenes(*world);
        ASSERT_TRUE(world->LoadScene("Game"));
        Frames(0.1);
    }
    void TearDown() override {
        world.reset();
        Clock::Install(nullptr);
        Audio::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Step(1.0 / 60);
    }
    // a press and release on the middle of the named object, as a finger would
    void Tap(const std::string& path) {
        GameObject* obj = world->FindByName(path);
        ASSERT_TRUE(obj) << path;
        const Vec3 p = obj->transform().position();
        const Vec2 at = Camera::Main().WorldToScreenPoint({p.x, p.y});
        auto& events = world->System<EventSystem>();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        world->Step(1.0 / 60);
    }
    float MenuY() { return world->FindByName("Canvas/menuboad")->transform().localPosition.y; }
    std::string Label(const std::string& path) { return world->FindByName(path)->GetComponent<Text>()->text; }

    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::unique_ptr<World> world;
};

TEST_F(RealSceneTest, TheMenuToggleOpensTheBoardAndASecondPressMidwaySendsItBack) {
    EXPECT_FLOAT_EQ(MenuY(), 1178);
    Tap("Canvas/menu");
    Frames(1.1);
    EXPECT_FLOAT_EQ(MenuY(), 743);
    Tap("Canvas/menuboad/close");
    Frames(0.4);
    Tap("Canvas/menu");  // the board is between 743 and 1178
    Frames(1.1);
    EXPECT_FLOAT_EQ(MenuY(), 1178);
}

TEST_F(RealSceneTest, WateringFromTheBoardRaisesTheLevelAndSavesIt) {
    Tap("Canvas/menu");
    Frames(1.1);
    Tap("Canvas/menuboad/water");
    EXPECT_TRUE(world->FindByName("Canvas/zyouro")) << "the can comes out (only active objects are found)";
    EXPECT_EQ(world->store().GetInt("WATER", -1), 2);
    EXPECT_NE(world->store().GetString("WATER_TIME", ""), "");
    Frames(5.5);
    EXPECT_EQ(Label("Canvas/water_plate/water_plate_text"), "よいあんばい") << "shown when the watering ends";
    EXPECT_FLOAT_EQ(MenuY(), 1178) << "watering closes the board";
}

TEST_F(RealSceneTest, TheSoundSwitchMutesMusicAndEffectsAndIsSaved) {
    Tap("Canvas/menu");
    Frames(1.1);
    Tap("Canvas/menuboad/sound");
    Frames(0.1);
    EXPECT_EQ(world->store().GetInt("VOL", -1), 0);
    EXPECT_FLOAT_EQ(world->FindByName("Canvas/GameManager")->GetComponent<AudioSource>()->volume(), 0);
    EXPECT_FLOAT_EQ(world->FindByName("Canvas/GamePlay")->GetComponent<AudioSource>()->volume(), 0)
        << "the effects follow the switch";
    Tap("Canvas/menuboad/sound");
    Frames(0.1);
    EXPECT_EQ(world->store().GetInt("VOL", -1), 1);
    EXPECT_FLOAT_EQ(world->FindByName("Canvas/GamePlay")->GetComponent<AudioSource>()->volume(), 1);
}

TEST_F(RealSceneTest, MoneyCountsOnTheLabelAndShowersCoinsThatGoAway) {
    EXPECT_EQ(Label("Canvas/money_plate/money_plate_text"), "500<size=30> 円</size>");
    GamePlay::Instance()->Money(37);
    Frames(0.1);
    GameObject* coins = world->FindByName("Canvas/coin_space");
    EXPECT_EQ(coins->transform().childCount(), 10u) << "three ten-yen and seven one-yen coins";
    Frames(2.2);
    EXPECT_EQ(coins->transform().childCount(), 0u);
    EXPECT_EQ(Label("Canvas/money_plate/money_plate_text"), "537<size=30> 円</size>");
    EXPECT_EQ(GameManager::Instance()->money, 537);
}

TEST_F(RealSceneTest, ANoticeClosesWithItsCloseControl) {
    Message::Instance()->MessagePrint("観察ボーナス!", "テスト");
    Frames(0.4);
    GameObject* all = world->FindByName("Canvas/all");
    ASSERT_TRUE(all);
    EXPECT_EQ(Label("Canvas/all/boad/tittole"), "観察ボーナス!");
    Tap("Canvas/all/boad/close");
    Frames(0.4);
    EXPECT_FALSE(all->activeSelf());
}

}  // namespace
}  // namespace madobe
