/*
 * Exercises the waiting overlay inside the started game: showing it spawns cacti at once and then
 * on a timer, hiding it clears them, and a tapped cactus plays out its own ending. The tests drive
 * it through Waitings() and Waitings_() and compare two views of the same cacti, the overlay's
 * SaboList and the objects under its root. The views can differ, because a tapped cactus leaves
 * the list before its object is destroyed.
 */
#include <algorithm>

#include "loading/WaitSabo.hpp"
#include "loading/Waiting.hpp"
#include "platform/anim/Animation.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

// The waiting overlay of the real "Game" scene.
class WaitingTest : public GameTest {
protected:
    // The fixed seed makes the random positions and sizes repeat from run to run, which the spread
    // checks below depend on. It is set before the game starts, so draws made during the start
    // repeat as well.
    void SetUp() override {
        GameTest::SetUp();
        Seed(3);
        PlayedBefore();
        StartGame();
    }
    Waiting& overlay() { return *Waiting::Instance(); }
    GameObject& root() { return *overlay().waiting.Get(); }
    std::size_t Cacti() { return overlay().SaboList.size(); }
    // cacti under the overlay's root, tapped ones still popping included
    std::size_t Children() {
        std::size_t n = 0;
        for (std::size_t i = 0; i < root().transform().childCount(); ++i) {
            if (root().transform().GetChild(i)->gameObject().GetComponent<WaitSabo>()) ++n;
        }
        return n;
    }
    // a little above the foot, on the picture
    void Touch(GameObject& sabo) { Tap(sabo, {0, 40 * sabo.transform().localScale.y}); }
};

TEST_F(WaitingTest, ShownItSpawnsTwoAtOnceThenOneASecondAndALongFrameOnlyOne) {
    EXPECT_FALSE(root().activeSelf());
    Wait(2);
    EXPECT_EQ(Cacti(), 0u) << "hidden, nothing spawns";
    overlay().Waitings();
    EXPECT_TRUE(root().activeSelf());
    EXPECT_EQ(Cacti(), 2u);
    // 0.95 s stays short of the one-second interval and the next 0.1 s crosses it, so the third
    // cactus is pinned to about 1 s without relying on an exact frame.
    Wait(0.95);
    EXPECT_EQ(Cacti(), 2u);
    Wait(0.1);
    EXPECT_EQ(Cacti(), 3u);
    Wait(1.0);
    EXPECT_EQ(Cacti(), 4u);
    // A timer that caught up would spawn two cacti for 2.5 s and keep 0.5 s over. The next checks
    // show that neither happens.
    world->Step(2.5);  // one long frame
    EXPECT_EQ(Cacti(), 5u) << "one per frame, the overshoot dropped";
    Wait(0.95);
    EXPECT_EQ(Cacti(), 5u) << "the timer restarted from 0";
    Wait(0.1);
    EXPECT_EQ(Cacti(), 6u);
    overlay().Waitings();
    EXPECT_EQ(Cacti(), 8u) << "a second show keeps the first show's cacti";
}

TEST_F(WaitingTest, EveryCactusLandsOverTheWindowAtASmallSize) {
    overlay().Waitings();
    // Each one-second frame spawns exactly one cactus, so 150 frames on top of the initial two
    // give 152.
    for (int i = 0; i < 150; ++i) world->Step(1.0);
    ASSERT_EQ(Cacti(), 152u);
    float lowX = 1e9, highX = -1e9, lowS = 1e9, highS = -1e9;
    for (const Ref<GameObject>& ref : overlay().SaboList) {
        const Transform& t = ref->transform();
        EXPECT_EQ(t.parent(), &root().transform());
        EXPECT_GE(t.localPosition.x, -400);
        EXPECT_LE(t.localPosition.x, 400);
        EXPECT_GE(t.localPosition.y, 10);
        EXPECT_LE(t.localPosition.y, 700);
        EXPECT_EQ(t.localScale.x, t.localScale.y);
        EXPECT_GE(t.localScale.x, 0.1f);
        EXPECT_LE(t.localScale.x, 0.5f);
        lowX = std::min(lowX, t.localPosition.x);
        highX = std::max(highX, t.localPosition.x);
        lowS = std::min(lowS, t.localScale.x);
        highS = std::max(highS, t.localScale.x);
    }
    // spread over the ranges, not stuck in one place
    EXPECT_LT(lowX, -300);
    EXPECT_GT(highX, 300);
    EXPECT_LT(lowS, 0.15f);
    EXPECT_GT(highS, 0.45f);
}

TEST_F(WaitingTest, HidingRemovesTheCactiAtOnceAndASecondHideChangesNothing) {
    overlay().Waitings();
    Wait(1.05);
    // The list is empty right after the call, but the child objects are counted only after the
    // following step.
    overlay().Waitings_();
    EXPECT_FALSE(overlay().wait);
    EXPECT_FALSE(root().activeSelf());
    EXPECT_EQ(Cacti(), 0u);
    Step();
    EXPECT_EQ(Children(), 0u);
    // Taken after the removal has gone through, so a second hide that created or destroyed
    // anything would change the count.
    const std::size_t objects = world->objectCount();
    overlay().Waitings_();
    Wait(2);
    EXPECT_EQ(world->objectCount(), objects);
    EXPECT_FALSE(root().activeSelf());
    EXPECT_EQ(Cacti(), 0u);
}

TEST_F(WaitingTest, ATappedCactusStretchesFliesUpAndOutlivesAHideUntilItsOwnEnd) {
    overlay().Waitings();
    Step();
    GameObject& sabo = *overlay().SaboList.back().Get();  // drawn on top
    // The reference turns false once the object is destroyed, which is how the end is detected.
    // The plain reference sabo must not be used after that point.
    const Ref<GameObject> ref(sabo);
    const Vec3 s = sabo.transform().localScale;
    const Vec3 p = sabo.transform().localPosition;
    // Drops the sounds played so far, so the count after the tap covers the pop alone.
    audio->ClearPlays();
    Touch(sabo);
    EXPECT_EQ(audio->plays().size(), 1u) << "its pop";
    EXPECT_FALSE(sabo.GetComponent<Animation>()->enabled()) << "its idle rocking stops";
    EXPECT_EQ(Cacti(), 1u) << "it leaves the list at the tap";
    // the tap's frame already ran 1/60 s of the sequence
    Step(5);
    // Six frames, or 0.1 s, after the tap the width has doubled; at 0.2 s the width is back and
    // the height has doubled.
    EXPECT_NEAR(sabo.transform().localScale.x, 2 * s.x, 0.01f);
    EXPECT_NEAR(sabo.transform().localScale.y, s.y, 0.01f);
    Step(6);
    EXPECT_NEAR(sabo.transform().localScale.x, s.x, 0.01f);
    EXPECT_NEAR(sabo.transform().localScale.y, 2 * s.y, 0.01f);
    overlay().Waitings_();
    Step(12);
    ASSERT_TRUE(ref) << "the hide leaves the popping cactus to finish";
    // The 24th frame is 0.4 s into the sequence: the cactus has risen by 300 and its width has
    // shrunk to nothing, though the overlay was hidden halfway.
    EXPECT_NEAR(sabo.transform().localPosition.y, p.y + 300, 0.5f);
    EXPECT_EQ(sabo.transform().localPosition.x, p.x);
    EXPECT_NEAR(sabo.transform().localScale.x, 0, 0.01f);
    Step(3);
    EXPECT_TRUE(ref) << "still there 0.45 s after the tap";
    // This reaches 31 frames, about 0.52 s, just past the end of the sequence.
    Step(4);
    EXPECT_FALSE(ref) << "gone 0.5 s after the tap";
}

}  // namespace
}  // namespace madobe
