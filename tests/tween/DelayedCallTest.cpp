/*
 * Tests callbacks that run once after a delay, and the cases where they must not run: killed, or
 * owned by an object that is gone. World::Step moves time on and fires what is due, while Note
 * writes a name to the shared log, so the log shows both what ran and in which order.
 */
#include "TweenWorld.hpp"

namespace madobe {
namespace {

using DelayedCallTest = TweenWorld;

TEST_F(DelayedCallTest, FiresOnceWhenItsDelayHasPassed) {
    int calls = 0;
    const DelayedCall call = tweens.DelayedCall(0.5f, [&] { ++calls; });
    world.Step(0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(call.IsActive());
    // Two quarters add up to exactly 0.5 in binary, so this also shows that a call is due when its
    // delay is reached, not only once it is exceeded.
    world.Step(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
    world.Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ZeroDelayWaitsForTheNextTweenPhase) {
    bool called = false;
    tweens.DelayedCall(0, [&] { called = true; });
    EXPECT_FALSE(called);
    world.Step(0);
    EXPECT_TRUE(called);
}

TEST_F(DelayedCallTest, CallMadeByACallCountsFromTheNextFrame) {
    // the pouring: a burst every 0.1 s, scheduled when the pouring starts
    tweens.DelayedCall(0, [&] {
        log.push_back("pour");
        tweens.DelayedCall(0, Note("burst 0"));
        tweens.DelayedCall(0.1f, Note("burst 1"));
    });
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"pour"}));
    // The 0.1 s frame that ran "pour" does not count for the calls made in it. Burst 1 needs 0.05
    // + 0.05 s from here, and even the zero delay waits for this frame.
    world.Step(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"pour", "burst 0"}));
    world.Step(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"pour", "burst 0", "burst 1"}));
}

TEST_F(DelayedCallTest, CallsDueInOneFrameRunInTheOrderTheyWereMade) {
    tweens.DelayedCall(0.3f, Note("second"));
    tweens.DelayedCall(0.2f, Note("first"));
    tweens.DelayedCall(0.3f, Note("third"));
    world.Step(0.25);
    world.Step(0.25);
    // due times do not reorder calls that fall in the same frame
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(DelayedCallTest, KilledOrOrphanedCallsNeverFire) {
    GameObject& owner = Make("notice");
    const DelayedCall orphan = tweens.DelayedCall(0.3f, Note("orphan"), owner.id());
    DelayedCall killed = tweens.DelayedCall(0.3f, Note("killed"));
    // Declared before the killer so that its lambda can capture it by reference; the handle is
    // filled in afterwards.
    DelayedCall victim;
    tweens.DelayedCall(0.5f, [&] {
        log.push_back("killer");
        victim.Kill();
    });
    victim = tweens.DelayedCall(0.5f, Note("victim"));  // due in the same frame, after the killer
    killed.Kill();
    world.Destroy(owner);
    world.Step(0.1);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_FALSE(killed.IsActive());
    Run(4, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(DelayedCallTest, OwnerAlreadyGoneMeansTheCallNeverRuns) {
    GameObject& owner = Make("gone");
    // The id is copied out first, because the reference must not be used once the owner is
    // destroyed.
    const ObjectId id = owner.id();
    world.Destroy(owner);
    world.Step(0);
    const DelayedCall call = tweens.DelayedCall(0, Note("call"), id);
    EXPECT_FALSE(call.IsActive());
    world.Step(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(DelayedCallTest, RunsOnRealTimeWhateverTheTimeScale) {
    world.clock().SetTimeScale(0);
    tweens.DelayedCall(0.5f, Note("call"));
    world.Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"call"}));
}

}  // namespace
}  // namespace madobe
