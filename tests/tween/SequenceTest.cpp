/*
 * Tests sequences, which place tweens, intervals and callbacks on one timeline. Append puts a step
 * at the end, Join beside the previous step, and Insert at a given time; the tests then step the
 * world and compare the objects' values and the log with that timeline. The later tests cover what
 * stops a sequence or a part of it: refused steps, destroyed targets, a destroyed owner, and a
 * kill from inside a callback.
 */
#include "TweenWorld.hpp"
#include "platform/log/Log.hpp"

namespace madobe {
namespace {

using SequenceTest = TweenWorld;

// The curve expected of tweens that set no ease. Halfway through it gives 1 - 0.5 * 0.5 = 0.75.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

TEST_F(SequenceTest, AppendedStepsAndAnIntervalRunOneAfterAnother) {
    // the watering can: slide in, tip, pause, tip back, slide out
    Transform& can = Make("zyouro", {-100, 0, 0}).transform();
    int completed = 0;
    tweens.Sequence()
        .Append(tweens.MoveLocalX(can, 293, 1))
        .Append(tweens.Rotate(can, 20, 0.5f))
        .AppendInterval(1.5f)
        .Append(tweens.Rotate(can, 0, 0.5f))
        .Append(tweens.MoveLocalX(can, 800, 1))
        .OnComplete([&] { ++completed; });

    struct Check {
        int frames;  // of 0.25 s, from the previous check
        float x;
        float rotation;
    };
    // The steps take up 0 to 1, 1 to 1.5, 1.5 to 3, 3 to 3.5 and 3.5 to 4.5 s. Each check but the
    // pause falls halfway through a step: at 0.5 s the can is at -100 + 393 * 0.75 = 194.75.
    const Check checks[] = {
        {2, -100 + 393 * OutQuad(0.5f), 0},  // 0.5 s
        {3, 293, 20 * OutQuad(0.5f)},        // 1.25 s
        {3, 293, 20},                        // 2.0 s: pausing
        {5, 293, 20 - 20 * OutQuad(0.5f)},   // 3.25 s
        {3, 293 + 507 * OutQuad(0.5f), 0},   // 4.0 s
    };
    float time = 0;
    for (const Check& c : checks) {
        Run(c.frames, 0.25);
        time += c.frames * 0.25f;
        EXPECT_NEAR(can.localPosition.x, c.x, 1e-3) << "at " << time << " s";
        EXPECT_NEAR(can.localRotation, c.rotation, 1e-3) << "at " << time << " s";
    }
    EXPECT_EQ(completed, 0);
    Run(2, 0.25);  // 4.5 s
    EXPECT_EQ(can.localPosition.x, 800);
    EXPECT_EQ(can.localRotation, 0);
    EXPECT_EQ(completed, 1);
    // Another second of frames shows that completion is reported once.
    Run(4, 0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, JoinedTweenStartsWithThePreviousStepPlusItsOwnDelay) {
    // the falling coin: a 1 s bounce, and a shrink that starts 0.5 s after the coin appears
    Transform& coin = Make("coin", {0, -450, 0}).transform();
    coin.localScale = {1, 1, 0};
    tweens.Sequence()
        .Append(tweens.MoveLocalY(coin, -745, 1).SetEase(Ease::OutBounce))
        .Join(tweens.Scale(coin, {0, 0, 0}, 1).SetDelay(0.5f))
        .Join(tweens.MoveLocalX(coin, 100, 1).SetEase(Ease::Linear));  // with the bounce, not the shrink
    world.Step(0.25);
    // The first bounce arc gives 0.47265625 of the 295 units between -450 and -745.
    EXPECT_NEAR(coin.localPosition.y, -450 - 295 * 0.47265625f, 1e-3);  // 7.5625 * 0.25^2
    EXPECT_NEAR(coin.localPosition.x, 25, 1e-4);
    EXPECT_EQ(coin.localScale.x, 1);
    world.Step(0.5);
    // At 0.75 s the shrink, which runs from 0.5 to 1.5 s, is a quarter done: 1 - 0.4375 = 0.5625.
    EXPECT_NEAR(coin.localScale.x, 1 - OutQuad(0.25f), 1e-4);
    world.Step(0.25);
    EXPECT_EQ(coin.localPosition.y, -745);
    EXPECT_NEAR(coin.localScale.x, 1 - OutQuad(0.5f), 1e-4);
    world.Step(0.5);
    EXPECT_EQ(coin.localScale, (Vec3{0, 0, 0}));
}

TEST_F(SequenceTest, DelayOfAnAppendedTweenCountsFromTheEndOfThePreviousOne) {
    Transform& t = Make("t").transform();
    tweens.Sequence()
        .Append(tweens.MoveLocalX(t, 10, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.MoveLocalY(t, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f));
    // The first tween ends at 0.5 s and the delay lasts until 1 s, so at 0.75 s neither moves; 0.5
    // s later the second is halfway.
    world.Step(0.75);
    EXPECT_EQ(t.localPosition.x, 10);
    EXPECT_EQ(t.localPosition.y, 0);
    world.Step(0.5);
    EXPECT_NEAR(t.localPosition.y, 5, 1e-4);
}

TEST_F(SequenceTest, NextTweenStartsFromWhereThePreviousLandedWithinOneFrame) {
    // the sale: stretch wide, stretch tall, then rise while shrinking
    Transform& cactus = Make("cactus", {0, 100, 0}).transform();
    const Vec3 s = cactus.localScale;
    tweens.Sequence()
        .Append(tweens.Scale(cactus, {2 * s.x, s.y, 0}, 0.1f))
        .Append(tweens.Scale(cactus, {s.x, 2 * s.y, 0}, 0.1f))
        .Append(tweens.MoveLocal(cactus, {0, 400, 0}, 0.3f))
        .Join(tweens.Scale(cactus, {0, 0, 0}, 0.3f));
    // The second stretch must start from where the first one ends, not from the scale at the start
    // of the frame. With a scale of 1, x goes from 2 back towards 1 and stands at 2 - 0.75 = 1.25.
    world.Step(0.15);  // past the first step's end and half into the second
    EXPECT_NEAR(cactus.localScale.x, 2 - OutQuad(0.5f), 1e-4);
    EXPECT_NEAR(cactus.localScale.y, 1 + OutQuad(0.5f), 1e-4);
    world.Step(1);
    EXPECT_EQ(cactus.localScale, (Vec3{0, 0, 0}));
    EXPECT_EQ(cactus.localPosition, (Vec3{0, 400, 0}));
}

TEST_F(SequenceTest, EverythingPassedInOneFrameRunsInTimelineOrder) {
    Transform& a = Make("a").transform();
    Transform& b = Make("b").transform();
    Transform& c = Make("c").transform();
    tweens.Sequence()
        .Append(tweens.MoveLocalX(a, 1, 0.5f).OnComplete(Note("a")))
        .AppendCallback(Note("callback"))
        .Append(tweens.MoveLocalX(b, 1, 0.5f).OnComplete(Note("b")))
        .Insert(0.25f, tweens.MoveLocalX(c, 1, 0.1f).OnComplete(Note("c")))
        .OnComplete(Note("sequence"));
    // One long frame passes the whole timeline. The inserted tween ends at 0.35 s, before "a" at
    // 0.5 s, although it was added last; the callback shares that time with the end of "a" and
    // follows it.
    world.Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "callback", "b", "sequence"}));
}

TEST_F(SequenceTest, TweenInASequenceNoLongerRunsOnItsOwn) {
    Transform& t = Make("t").transform();
    const Tween tween = tweens.MoveLocalX(t, 10, 1);
    tweens.Sequence().AppendInterval(1).Append(tween);
    // On its own the tween would be moving by now; in the sequence it waits for the interval to
    // end at 1 s.
    world.Step(0.5);
    EXPECT_EQ(t.localPosition.x, 0);
    EXPECT_TRUE(tween.IsActive());
    world.Step(1);
    EXPECT_NEAR(t.localPosition.x, 10 * OutQuad(0.5f), 1e-4);
}

TEST_F(SequenceTest, TweenThatAlreadyRanAndLateStepsAreRefused) {
    std::vector<std::string> errors;
    Log::SetEchoToStderr(false);
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Transform& t = Make("t").transform();
    const Tween running = tweens.MoveLocalX(t, 10, 1).SetEase(Ease::Linear);
    world.Step(0.25);
    // The tween has already run for a frame, so appending it is the first of the two errors and
    // leaves it running by itself.
    Sequence sequence = tweens.Sequence().AppendInterval(5).Append(running);
    world.Step(0.25);
    EXPECT_NEAR(t.localPosition.x, 5, 1e-4);  // still on its own
    // The sequence has also run for a frame by now, so it takes no more steps: the second error.
    sequence.AppendCallback(Note("late"));
    // 7.5 s go well past the 5 s interval, so a late callback that had been accepted would have
    // fired.
    Run(30, 0.25);
    // The sink holds a reference to the local errors, so it has to be removed before the test
    // ends.
    Log::SetSink({});
    Log::SetEchoToStderr(true);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, OneTargetDyingStopsOnlyItsTween) {
    GameObject& first = Make("first");
    Transform& second = Make("second").transform();
    const Sequence sequence =
        tweens.Sequence()
            .Append(tweens.MoveLocalX(first.transform(), 10, 1).OnComplete(Note("first")))
            .Append(tweens.MoveLocalX(second, 10, 1).OnComplete(Note("second")))
            .OnComplete(Note("sequence"));
    world.Step(0.5);
    world.Destroy(first);
    world.Step(0.25);
    EXPECT_TRUE(sequence.IsActive());
    // At 0.875 s the dead tween's second is still being counted; the gap is not closed up, and the
    // next tween starts at 1 s.
    world.Step(0.125);
    EXPECT_EQ(second.localPosition.x, 0);  // its place in the timeline has not come yet
    Run(5, 0.25);
    EXPECT_EQ(second.localPosition.x, 10);
    // The tween whose target died does not report completion, but the sequence does.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "sequence"}));
}

TEST_F(SequenceTest, SequenceEndsQuietlyWhenAllItsTargetsAreGone) {
    GameObject& cactus = Make("cactus");
    GameObject& pot = Make("pot");
    const Sequence sequence = tweens.Sequence()
                                  .Append(tweens.Scale(cactus.transform(), {2, 2, 0}, 0.2f))
                                  .Join(tweens.Scale(pot.transform(), {2, 2, 0}, 0.2f))
                                  .AppendCallback(Note("callback"))
                                  .OnComplete(Note("sequence"));
    world.Step(0.1);
    world.Destroy(cactus);
    world.Destroy(pot);
    world.Step(0.05);
    // At 0.15 s the timeline still has a callback ahead at 0.2 s, but with no target left that
    // does not keep the sequence alive.
    EXPECT_FALSE(sequence.IsActive());
    Run(4, 0.25);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, SequenceEndsQuietlyWithItsOwner) {
    GameObject& owner = Make("dialog");
    // No tween here has a target, so the owner is what ties the sequence to an object.
    const Sequence sequence =
        tweens.Sequence().AppendInterval(0.5f).AppendCallback(Note("callback")).SetOwner(owner.id());
    world.Destroy(owner);
    Run(4, 0.25);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
    Transform& t = Make("t").transform();
    // Declared on its own so that the callback can capture the handle by reference and find it
    // assigned when it runs.
    Sequence sequence;
    sequence = tweens.Sequence()
                   .AppendCallback([&] {
                       log.push_back("first");
                       sequence.Kill();
                   })
                   .AppendCallback(Note("second"))
                   .Append(tweens.MoveLocalX(t, 10, 0.5f))
                   .OnComplete(Note("sequence"));
    Run(4, 0.25);
    // "second" is due at the same moment as "first", so the kill has to take effect within the
    // frame, and it must not report completion.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(t.localPosition.x, 0);
}

}  // namespace
}  // namespace madobe
