#include <memory>

#include "core/GameManager.hpp"
#include "gtest/gtest.h"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "platform/ui/Image.hpp"
#include "scenes/SceneRegistry.hpp"

namespace madobe {
namespace {

TEST(GameScene, AFirstLaunchOfTheRealSceneStartsANewGame) {
    Clock::Install(std::make_shared<ManualUtcClock>(DateTime::FromCivil(2024, 6, 1, 12)));
    Audio::Install(std::make_shared<SilentAudioBackend>());
    {
        World world;
        world.SetStore(KeyValueStore::InMemory());
        RegisterScenes(world);
        ASSERT_TRUE(world.LoadScene("Game"));
        world.Step(1.0 / 60);

        GameManager* gm = GameManager::Instance();
        ASSERT_TRUE(gm);
        EXPECT_EQ(gm->money, 100);
        EXPECT_EQ(world.store().GetInt("SYOKAI", 0), 1);
        EXPECT_EQ(world.store().GetInt("MONEY", 0), 100);
        ASSERT_TRUE(gm->SoilPict);
        ASSERT_FALSE(gm->sandPict.empty());
        EXPECT_EQ(gm->SoilPict->sprite, gm->sandPict[0]) << "plain soil";
    }
    Clock::Install(nullptr);
    Audio::Install(nullptr);
}

}  // namespace
}  // namespace madobe
