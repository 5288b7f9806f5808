/*
 * Starts a game with no earlier save prepared and checks that the starting money and the SYOKAI
 * mark are in the store, and that the first soil picture is showing.
 */
#include <gtest/gtest.h>

#include "core/GameManager.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

using GameScene = GameTest;

TEST_F(GameScene, AFirstLaunchOfTheRealSceneStartsANewGame) {
    SetNow(DateTime::FromCivil(2024, 6, 1, 12));
    StartGame();

    GameManager& manager = gm();
    EXPECT_EQ(manager.state.money, 100);
    EXPECT_EQ(store().GetInt("SYOKAI", 0), 1);
    EXPECT_EQ(store().GetInt("MONEY", 0), 100);
    // Asserted first, since the comparison below dereferences SoilPict and takes element 0.
    ASSERT_TRUE(manager.pictures.SoilPict);
    ASSERT_FALSE(manager.pictures.sandPict.empty());
    EXPECT_EQ(manager.pictures.SoilPict->sprite, manager.pictures.sandPict[0]) << "plain soil";
}

}  // namespace
}  // namespace madobe
