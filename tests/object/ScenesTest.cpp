/*
 * Loads scenes in a real World and checks what a load replaces and what outlives it. SetUp
 * registers two scene builders, and the tests open them by name, advance the world with Step and
 * then look objects up by name. An asynchronous load moves only as the world steps, so each check
 * of its operation follows a Step.
 */
#include <gtest/gtest.h>

#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"

namespace madobe {
namespace {

class Marker : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().Register("Game", [](World& w) {
            w.CreateObject("sill").AddComponent<Marker>();
            GameObject& keeper = w.CreateObject("keeper");
            keeper.AddComponent<Marker>();
            w.DontDestroyOnLoad(keeper);
        });
        world.scenes().Register("Arubaito", [](World& w) { w.CreateObject("field").AddComponent<Marker>(); });
    }
    World world;
};

TEST_F(ScenesTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAndReplacesTheScene) {
    ASSERT_TRUE(world.scenes().Load("Game"));
    // Held as a Ref so that it can still be tested after the scene change, when it is expected to
    // read as false.
    Ref<GameObject> sill(world.FindByName("sill"));
    Ref<GameObject> keeper(world.FindByName("keeper"));
    world.Step(0.016);

    auto op = world.scenes().LoadAsync("Arubaito");
    op->allowSceneActivation = false;
    // Starts below zero so that a first progress of 0 still passes the comparison.
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        world.Step(0.016);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(sill) << "the old scene stays until activation";

    op->allowSceneActivation = true;
    world.Step(0.016);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(world.activeSceneName(), "Arubaito");
    EXPECT_FALSE(sill);
    ASSERT_TRUE(keeper) << "marked objects survive scene loads";
    GameObject* field = world.FindByName("field");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetComponent<Marker>()->starts, 1) << "the new scene starts before it is drawn";

    // the survivor is not duplicated by loading its scene again
    ASSERT_TRUE(world.scenes().Load("Game"));
    int keepers = 0;
    world.VisitObjects([&](GameObject& o) { keepers += o.name == "keeper"; });
    // One keeper survived from the first load and the builder ran again: 1 + 1 = 2.
    EXPECT_EQ(keepers, 2) << "the scene makes a new one beside the survivor";
}

TEST_F(ScenesTest, UnknownSceneFailsWithoutTouchingTheOpenOne) {
    ASSERT_TRUE(world.scenes().Load("Game"));
    auto op = world.scenes().LoadAsync("Nowhere");
    world.Step(0.016);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(world.activeSceneName(), "Game");
    EXPECT_TRUE(world.FindByName("sill"));
    // The direct load reports an unknown name through its return value, without an operation or a
    // Step.
    EXPECT_FALSE(world.scenes().Load("Nowhere"));
}

}  // namespace
}  // namespace madobe
