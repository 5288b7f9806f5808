/*
 * Checks the work done before a scene is built: main-thread tasks run one per Advance, background
 * tasks run on workers, and progress is the share of the weights finished. The scene tests
 * register a builder together with a preparation step, and show that a direct load completes the
 * preparation first while an async load spreads it over world steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/object/ScenePreparation.hpp"
#include "platform/object/World.hpp"

namespace madobe {
namespace {

TEST(ScenePreparationTest, MainThreadTasksRunOneAFrameAndBackgroundOnesOnWorkers) {
    ScenePreparation prep;
    std::vector<int> order;
    std::mutex m;
    std::set<std::thread::id> threads;
    prep.OnMainThread(1, [&] { order.push_back(1); });
    prep.OnMainThread(1, [&] { order.push_back(2); });
    for (int i = 0; i < 4; ++i) {
        prep.InBackground(0.5f, [&] {
            std::lock_guard lock(m);
            threads.insert(std::this_thread::get_id());
        });
    }
    // Background tasks must not count before the first Advance, or a quick worker would make this
    // check depend on timing.
    EXPECT_EQ(prep.progress(), 0);
    prep.Advance();
    EXPECT_EQ(order, std::vector<int>{1});
    // The weights add up to 1 + 1 + 4 * 0.5 = 4. One main task and the four background ones make
    // 3, or 0.75. The deadline turns a stuck worker into a failure instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (prep.progress() < 0.75f && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    EXPECT_FLOAT_EQ(prep.progress(), 0.75f) << "three of the four weights";
    EXPECT_FALSE(prep.done());
    prep.Advance();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(prep.done());
    EXPECT_EQ(prep.progress(), 1);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "the background work stays off the main thread";
}

TEST(ScenePreparationTest, ASceneLoadedAtOnceIsPreparedBeforeItIsBuilt) {
    World world;
    auto prepared = std::make_shared<std::atomic<int>>(0);
    // Starts at a value the builder cannot read, so a builder that never ran is noticed. 11 means
    // that both tasks, adding 1 and 10, came before it.
    int seen = -1;
    world.scenes().Register(
        "Sill", [prepared, &seen](World&) { seen = *prepared; },
        [prepared](ScenePreparation& p) {
            p.InBackground(1, [prepared] { *prepared += 1; });
            p.OnMainThread(1, [prepared] { *prepared += 10; });
        });
    ASSERT_TRUE(world.scenes().Load("Sill"));
    EXPECT_EQ(seen, 11);
}

TEST(ScenePreparationTest, AnAsyncLoadHeldWaitsAtNinetyPercentOnceReady) {
    World world;
    world.scenes().Register("Sill", [](World& w) { w.CreateObject("sill"); },
                        [](ScenePreparation& p) { p.OnMainThread(1, [] {}); p.OnMainThread(1, [] {}); });
    auto op = world.scenes().LoadAsync("Sill");
    op->allowSceneActivation = false;
    world.Step(1.0 / 60);
    // Preparation fills the first 0.9 of the progress: one of two equal tasks gives 0.5 * 0.9 =
    // 0.45.
    EXPECT_FLOAT_EQ(op->progress, 0.45f);
    world.Step(1.0 / 60);
    // A step more than the tasks need, to show that the held load stays at 0.9 and builds nothing.
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.FindByName("sill"), nullptr);
    op->allowSceneActivation = true;
    world.Step(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world.FindByName("sill"), nullptr);
}

}  // namespace
}  // namespace madobe
