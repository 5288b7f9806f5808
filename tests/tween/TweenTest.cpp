/*
 * Steps a small world by hand and compares tweened values, callbacks and handles with the numbers
 * expected at each moment. Tests build objects with Make, start tweens on the world's service and
 * call Step or Run, which is what moves time on. Callbacks either set local flags or go through
 * Note into the shared log, so their order can be checked as a list. Most step lengths are binary
 * fractions such as 0.25 and 0.5, which add up without rounding error. Values part-way are
 * compared with a tolerance, but end values exactly, because a tween has to land on the number it
 * was given.
 */
#include <functional>
#include <string>
#include <vector>

#include "TweenWorld.hpp"
#include "platform/ui/Fade.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {
namespace {

using TweenTest = TweenWorld;

TEST_F(TweenTest, MoveLocalYPassesTheCurveAndLandsExactlyOnTheEnd) {
    Transform& t = Make("board", {5, 0.1f, 2}).transform();
    bool completed = false;
    const Tween tween = tweens.MoveLocalY(t, 0.7f, 1).OnComplete([&] {
        completed = true;
        EXPECT_EQ(t.localPosition.y, 0.7f);  // landed before OnComplete
    });
    world.Step(0.5);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, so y is 0.1 + 0.45 = 0.55.
    EXPECT_NEAR(t.localPosition.y, 0.1f + 0.6f * 0.75f, 1e-5);  // out-quad by default
    EXPECT_EQ(t.localPosition.x, 5);
    EXPECT_EQ(t.localPosition.z, 2);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
    world.Step(0.75);  // passes the end within the frame
    // Exact on purpose: an end computed as start plus difference could miss 0.7f by a rounding
    // error.
    EXPECT_EQ(t.localPosition.y, 0.7f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// Holds all the values a transform tween may write, so a case also states the ones that must stay
// as they were.
struct Pose {
    Vec3 position;
    float rotation;
    Vec3 scale;
};

Pose PoseOf(const Transform& t) { return {t.localPosition, t.localRotation, t.localScale}; }

// Flattens both poses in the same order, so the index in a failure message tells the value: 0 to 2
// position, 3 rotation, 4 to 6 scale. A new field in Pose must go into both arrays and into the
// loop's bound.
void ExpectNear(const Pose& actual, const Pose& expected, const char* name) {
    const float a[] = {actual.position.x, actual.position.y, actual.position.z, actual.rotation,
                       actual.scale.x,    actual.scale.y,    actual.scale.z};
    const float e[] = {expected.position.x, expected.position.y, expected.position.z, expected.rotation,
                       expected.scale.x,    expected.scale.y,    expected.scale.z};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(a[i], e[i], 1e-4) << name << " value " << i;
}

// One kind of tween with the whole pose expected after one and after two seconds. Each make must
// ask for a duration of 2, or half no longer matches the first step.
struct KindCase {
    const char* name;
    std::function<Tween(TweenService&, Transform&)> make;
    Pose half;  // linear, half-way
    Pose end;
};

TEST_F(TweenTest, EachTransformTweenMovesOnlyItsOwnValues) {
    const Pose start{{10, 20, 30}, 40, {1, 1, 1}};
    const KindCase cases[] = {
        {"MoveLocal",
         [](TweenService& s, Transform& t) {
             // Each axis runs on its own: from {10, 20, 30}, half-way to {30, 0, 50} is {20, 10,
             // 40}.
             return s.MoveLocal(t, {30, 0, 50}, 2);
         },
         {{20, 10, 40}, 40, {1, 1, 1}},
         {{30, 0, 50}, 40, {1, 1, 1}}},
        {"MoveLocalX",
         [](TweenService& s, Transform& t) { return s.MoveLocalX(t, -10, 2); },
         {{0, 20, 30}, 40, {1, 1, 1}},
         {{-10, 20, 30}, 40, {1, 1, 1}}},
        {"MoveLocalY",
         [](TweenService& s, Transform& t) { return s.MoveLocalY(t, 60, 2); },
         {{10, 40, 30}, 40, {1, 1, 1}},
         {{10, 60, 30}, 40, {1, 1, 1}}},
        {"Rotate",
         [](TweenService& s, Transform& t) { return s.Rotate(t, 0, 2); },
         {{10, 20, 30}, 20, {1, 1, 1}},
         {{10, 20, 30}, 0, {1, 1, 1}}},
        {"Scale",
         [](TweenService& s, Transform& t) {
             // Scale starts at 1 on each axis, so half-way to {2, 3, 0} is {1.5, 2, 0.5}.
             return s.Scale(t, {2, 3, 0}, 2);
         },
         {{10, 20, 30}, 40, {1.5f, 2, 0.5f}},
         {{10, 20, 30}, 40, {2, 3, 0}}},
    };
    for (const KindCase& c : cases) {
        // A new object for each case keeps one tween's result out of the next one's start. Scale
        // is not set here, so the cases count on a new object having {1, 1, 1}.
        Transform& t = Make(c.name, start.position).transform();
        t.localRotation = start.rotation;
        // The default curve would already be at three quarters after the first second, so the half
        // poses need linear.
        c.make(tweens, t).SetEase(Ease::Linear);
        world.Step(1);
        ExpectNear(PoseOf(t), c.half, c.name);
        world.Step(1);
        ExpectNear(PoseOf(t), c.end, c.name);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform& t = Make("cactus").transform();
    // The delay takes the first two steps of 0.25, then the move itself lasts one second.
    tweens.MoveLocalX(t, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Step(0.25);
    EXPECT_EQ(t.localPosition.x, 0);
    t.localPosition.x = 50;  // moved by someone else before the tween starts
    world.Step(0.25);
    EXPECT_EQ(t.localPosition.x, 50);
    world.Step(0.5);
    // Half-way from 50 to 100. A start read when the tween was made, at 0, would give 50 here.
    EXPECT_NEAR(t.localPosition.x, 75, 1e-4);
    world.Step(0.5);
    EXPECT_EQ(t.localPosition.x, 100);
}

TEST_F(TweenTest, IntTweenReadsTheGetterWhenItStartsAndWritesWholeValues) {
    int money = 10;
    int getterCalls = 0;
    std::vector<int> written;
    std::vector<int> labels;  // what OnUpdate sees, after each write
    tweens
        .Int(
            [&] {
                ++getterCalls;
                return money;
            },
            [&](int v) {
                money = v;
                written.push_back(v);
            },
            110, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnUpdate([&] { labels.push_back(money); });
    // If the getter were read at creation, the count would start at 10 and not at 20.
    money = 20;  // changes during the delay count
    world.Step(0.25);
    // The delay ends exactly here, so this frame reads the getter and writes the first value, 20,
    // at t = 0.
    world.Step(0.25);
    EXPECT_EQ(getterCalls, 1);
    // A quarter gives 42.5, written as 43, and three quarters give 87.5, written as 88.
    Run(4, 0.25);
    // The setter changes what the getter returns, so reading it again would move the start during
    // the run.
    EXPECT_EQ(getterCalls, 1);
    // 20 + 90 t at t = 0, 0.25, 0.5, 0.75, 1, rounded half away from zero
    EXPECT_EQ(written, (std::vector<int>{20, 43, 65, 88, 110}));
    // Equal lists mean one OnUpdate for each write, the one at t = 0 included, and each after its
    // write.
    EXPECT_EQ(labels, written);
    EXPECT_EQ(money, 110);
}

TEST_F(TweenTest, FloatTweenRunsThroughGetterAndSetter) {
    float volume = 1;
    tweens.Float([&] { return volume; }, [&](float v) { volume = v; }, 0, 2).SetEase(Ease::Linear);
    world.Step(0.5);
    // A quarter of the two seconds has passed: 1 - 0.25 = 0.75.
    EXPECT_NEAR(volume, 0.75f, 1e-5);
    world.Step(2);
    EXPECT_EQ(volume, 0);
}

TEST_F(TweenTest, AlphaFadesTheImageColourAndStopsWhenTheImageGoes) {
    GameObject& drop = world.CreateUIObject("drop");
    Image& image = drop.AddComponent<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    Fade::Alpha(image, 0, 2).SetEase(Ease::Linear);
    world.Step(1);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5);
    // Exact, since the fade must write alpha and leave the other channels alone.
    EXPECT_EQ(image.color.r, 0.2f);
    world.Step(1);
    EXPECT_EQ(image.color.a, 0);

    // only the component goes away; the object stays
    Image& second = drop.AddComponent<Image>();
    bool completed = false;
    const Tween fade = Fade::Alpha(second, 0, 1).OnComplete([&] { completed = true; });
    // The fade's life hangs on the image, so removing that component has to end it although its
    // object lives on.
    world.Destroy(second);
    world.Step(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TimeScaleDoesNotSlowTweens) {
    Transform& t = Make("menu").transform();
    // Scaled time stands still from here on, yet the tween must cover its ten units in one second
    // of stepped time.
    world.clock().SetTimeScale(0);
    tweens.MoveLocalX(t, 10, 1).SetEase(Ease::Linear);
    world.Step(0.5);
    EXPECT_NEAR(t.localPosition.x, 5, 1e-5);
    world.Step(0.5);
    EXPECT_EQ(t.localPosition.x, 10);
}

TEST_F(TweenTest, CompletionRunsInCreationOrderAfterTheLastUpdate) {
    Transform& a = Make("a").transform();
    Transform& b = Make("b").transform();
    // b is made first but runs longer than a, so creation order and order of end times give
    // different logs.
    tweens.Scale(b, {2, 2, 2}, 0.3f).OnUpdate(Note("b update")).OnComplete(Note("b done"));
    tweens.Scale(a, {2, 2, 2}, 0.2f).OnUpdate(Note("a update")).OnComplete(Note("a done"));
    world.Step(1);  // both end in the same frame
    // Each tween finishes with its own completion before the next one updates; updates are not
    // gathered in front of all completions.
    EXPECT_EQ(log, (std::vector<std::string>{"b update", "b done", "a update", "a done"}));
}

TEST_F(TweenTest, TweenMadeInACallbackStartsAtTheNextFrame) {
    Transform& t = Make("coin").transform();
    Tween second;
    // The first tween has landed on 10 by the time this runs, so the second one goes from 10 to
    // 20.
    tweens.MoveLocalX(t, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = tweens.MoveLocalX(t, 20, 1).SetEase(Ease::Linear);
    });
    world.Step(0.5);
    // Still 10: the new tween gets no share of the frame that made it. Otherwise it would be at
    // 20, not 15, after the next step.
    EXPECT_EQ(t.localPosition.x, 10);
    EXPECT_TRUE(second.IsActive());
    world.Step(0.5);
    EXPECT_NEAR(t.localPosition.x, 15, 1e-5);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    GameObject& coin = Make("coin");
    bool completed = false;
    int updates = 0;
    const Tween tween =
        tweens.MoveLocalY(coin.transform(), 100, 1).OnUpdate([&] { ++updates; }).OnComplete([&] {
            completed = true;
        });
    world.Step(0.25);
    world.Destroy(coin);
    world.Step(0.25);  // still there during this frame's tweens, gone at its end
    EXPECT_FALSE(tween.IsActive());
    // Taken after the frame that removed the coin, so the test does not depend on how many updates
    // came before.
    const int seen = updates;
    // Two seconds in all, well past the tween's end, so a survivor would have updated and
    // completed by now.
    Run(8, 0.25);
    EXPECT_EQ(updates, seen);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ValueTweenDiesWithItsOwner) {
    GameObject& owner = Make("label");
    int value = 0;
    bool completed = false;
    // A value tween has only its getter and setter and no target to watch, so the owner's id is
    // what ties its life to an object.
    const Tween tween =
        tweens.Int([&] { return value; }, [&](int v) { value = v; }, 100, 1, owner.id()).OnComplete([&] {
            completed = true;
        });
    world.Destroy(owner);
    world.Step(0.5);
    const int seen = value;
    world.Step(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, seen);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    Transform& a = Make("a").transform();
    Transform& b = Make("b").transform();
    Tween stop = tweens.MoveLocalX(a, 10, 1).SetEase(Ease::Linear).OnComplete(Note("a done"));
    Tween finish = tweens.MoveLocalX(b, 10, 1).SetEase(Ease::Linear).OnComplete(Note("b done"));
    world.Step(0.5);
    // No step follows before the checks, so both kinds of Kill must take effect at once.
    stop.Kill();
    finish.Kill(true);
    EXPECT_NEAR(a.localPosition.x, 5, 1e-5);
    EXPECT_EQ(b.localPosition.x, 10);
    // Kill(true) runs OnComplete, a plain Kill does not.
    EXPECT_EQ(log, (std::vector<std::string>{"b done"}));
    world.Step(1);
    EXPECT_NEAR(a.localPosition.x, 5, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"b done"}));
    finish.Kill(true);  // a finished tween does not complete twice
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, CallbacksMayKillThemselvesAndOthers) {
    Transform& t = Make("t").transform();
    Transform& u = Make("u").transform();
    // Declared before the tween is made because the callback captures it by reference; it is
    // assigned before the first step can run that callback.
    Tween self;
    self = tweens.MoveLocalX(t, 10, 1)
               .SetEase(Ease::Linear)
               .OnUpdate([&] { self.Kill(); })
               .OnComplete(Note("self"));
    Tween victim;
    // ends in the same frame as the victim and runs first, so the victim never writes
    tweens.MoveLocalY(u, 10, 0.5f).OnComplete([&] {
        log.push_back("killer");
        victim.Kill();
    });
    victim = tweens.MoveLocalX(u, 10, 0.5f).OnComplete(Note("victim"));
    world.Step(0.5);
    // The value for this frame is written before OnUpdate, so the tween stops at 5 and not at 0.
    EXPECT_NEAR(t.localPosition.x, 5, 1e-5);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(u.localPosition.x, 0);
    world.Step(1);
    EXPECT_NEAR(t.localPosition.x, 5, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, AnOldHandleNeverReachesTheTweenThatReusesItsSlot) {
    Transform& t = Make("t").transform();
    // Over well within the next step, which frees its slot for the tween made after it.
    const Tween old = tweens.MoveLocalX(t, 10, 0.1f);
    world.Step(1);
    EXPECT_FALSE(old.IsActive());
    Tween fresh = tweens.MoveLocalX(t, 20, 1).SetEase(Ease::Linear);
    Tween copy = old;
    copy.Kill();
    // If this reached the fresh tween, x would still be 10 after the next half second.
    copy.SetDelay(5);
    world.Step(0.5);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_NEAR(t.localPosition.x, 15, 1e-5);
}

// Uses no fixture, because the first world must be gone before the second is made.
TEST(TweenWorldsTest, AHandleFromAnEarlierWorldDoesNothingInALaterOne) {
    Tween old;
    {
        World first;
        GameObject& obj = first.CreateObject("a");
        old = TweenService::Get().MoveLocalX(obj.transform(), 10, 1);
    }
    World second;
    GameObject& obj = second.CreateObject("a");
    // The first tween of its world, just as the old one was, so the two handles are as easy to mix
    // up as they can be.
    const Tween fresh = TweenService::Get().MoveLocalX(obj.transform(), 10, 1);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
}  // namespace madobe
