/*
 * Tests the practice seed on the how-to panel: planting it on the page's tray, its growth through
 * the sprout stages into a cactus, and the small size steps after that. The fixture finds the seed
 * by path in a running game and reads its HowTane component, while drags, clock time and frames
 * drive it. Growth is measured on the clock but made in a frame, so an Advance needs a Step after
 * it before a result is checked. GrowIntoACactus builds on PlantOnTray, which in turn builds on
 * DragSeed.
 */
#include <gtest/gtest.h>

#include <string>

#include "cacti/TaneAction.hpp"
#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/ui/Image.hpp"
#include "tutorial/HowTane.hpp"
#include "tutorial/Howto.hpp"
#include "support/GameTest.hpp"
#include "mainscreen/MenuBoard.hpp"

namespace madobe {
namespace {

constexpr const char* kSeed = "Canvas/howto/board/pic0/howtane";

// The practice seed of the sowing page, on the first launch's how-to panel.
class HowTaneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();  // the first launch opens the how-to on this page
        Step();
        // A fatal failure in SetUp keeps the test body from running, which is why the helpers
        // below dereference Find(kSeed) unchecked.
        ASSERT_TRUE(Find(kSeed));
    }
    // real time: the clock and the frames together
    void Pass(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one; 3 seconds make 180 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Advance(kFrame);
            Step();
        }
    }
    void DragSeed(Vec2 to) { Drag(*Find(kSeed), to, {0, 40}); }
    HowTane& tane() { return *Find(kSeed)->GetComponent<HowTane>(); }
    Vec2 TrayPoint() {
        const Vec3 p = Find("Canvas/howto/board/pic0/soil_area")->transform().position();
        return {p.x, p.y};
    }
    void PlantOnTray() {
        DragSeed(TrayPoint());
        Step();  // the overlap begins
        // A fatal assertion here returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(tane().sand);
    }
    float Size() { return Find(kSeed)->Find("saboten")->transform().localScale.x; }
    bool Shows(const char* part) {
        GameObject* obj = Find(kSeed)->Find(part);
        return obj && obj->activeSelf();
    }
    std::string SproutPicture() { return Find(kSeed)->Find("sprawt")->GetComponent<Image>()->sprite->path; }
    int SpeedOfPracticeKind() {
        return GameManager::Instance()->Kind(tane().number)->speed;
    }
    // one cactus step's time, then a frame to make it
    void CactusStep() {
        // The step's whole time is one jump of the clock, so the single frame after it has to make
        // the step.
        Advance(SpeedOfPracticeKind());
        Step();
    }
    void GrowIntoACactus() {
        PlantOnTray();
        for (int i = 0; i < 6; ++i) {
            Advance(1);
            Step();
        }
        ASSERT_EQ(tane().kind, 6);
    }
};

TEST_F(HowTaneTest, OffTheSoilTheSeedWaitsAndOnTheTrayItSproutsOneStageASecond) {
    EXPECT_EQ(tane().kind, 0);
    EXPECT_FALSE(tane().sand);
    Pass(3);
    EXPECT_EQ(tane().kind, 0) << "not planted yet";
    GameObject* hint = Find("Canvas/howto/board/pic0/hint");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->activeSelf()) << "the page says what to do";

    PlantOnTray();
    EXPECT_FALSE(hint->activeSelf()) << "done: the hint goes";
    for (int stage = 1; stage <= 5; ++stage) {
        Pass(1);
        EXPECT_EQ(tane().kind, stage);
        EXPECT_EQ(SproutPicture(), "sprites/cacti/sprout" + std::to_string(stage) + ".svg");
        EXPECT_TRUE(Shows("circle_line"));
    }
    // Taken at stage 5, the last sprout, so the size change of the sixth second can be told apart.
    const float before = Size();
    Pass(1);
    EXPECT_EQ(tane().kind, 6) << "the sixth step makes the cactus";
    EXPECT_TRUE(Shows("saboten"));
    EXPECT_FALSE(Shows("sprawt"));
    EXPECT_FALSE(Shows("circle_line"));
    EXPECT_FALSE(Shows("flower"));
    EXPECT_EQ(tane().respawnTime(), SpeedOfPracticeKind());
    EXPECT_FLOAT_EQ(Size(), before + HowTane::kStep) << "that same step already grows it";

    // dragged back off the tray, a sprout would stop; a cactus cannot be moved at all
    const Vec3 at = Find(kSeed)->transform().localPosition;
    DragSeed({-300, -700});
    EXPECT_EQ(Find(kSeed)->transform().localPosition.x, at.x);
    EXPECT_EQ(Find(kSeed)->transform().localPosition.y, at.y);
    EXPECT_TRUE(tane().sand);
}

TEST_F(HowTaneTest, ASproutDraggedOffTheTrayStopsGrowing) {
    PlantOnTray();
    Pass(2);
    ASSERT_EQ(tane().kind, 2);
    DragSeed({-300, -560});
    Step();
    EXPECT_FALSE(tane().sand);
    EXPECT_TRUE(Find("Canvas/howto/board/pic0/hint")->activeSelf()) << "to be planted again";
    // Three more seconds on the tray would have brought it from stage 2 to 5.
    Pass(3);
    EXPECT_EQ(tane().kind, 2);
}

TEST_F(HowTaneTest, TheSillsSoilBehindTheBoardDoesNotCount) {
    const Vec3 soil = Find("Canvas/soil_area")->transform().position();
    DragSeed({soil.x, soil.y - 20});
    Step();
    EXPECT_FALSE(tane().sand);
    Pass(3);
    EXPECT_EQ(tane().kind, 0);
}

TEST_F(HowTaneTest, EveryStepIsAPlainHundredthWhateverTheSillHoldsAndASaleDoesNotPauseIt) {
    GameManager& gm = *GameManager::Instance();
    gm.state.items[ItemSlot::kAmpoule1] = gm.state.items[ItemSlot::kAmpoule2] = gm.state.items[ItemSlot::kAmpoule3] = 1;
    gm.state.water = 3;  // too much water slows the sill's plants
    GrowIntoACactus();
    TaneAction::Instance()->sell = true;  // a sale's animation pauses the sill's plants
    // The three steps lead from stage 6 to 7, 8 and 9; the size grows by the same hundredth each
    // time, whatever the state set above.
    for (int i = 0; i < 3; ++i) {
        const float before = Size();
        CactusStep();
        EXPECT_FLOAT_EQ(Size(), before + 0.01f);
    }
    EXPECT_EQ(tane().kind, 9) << "the stage stops at 9";
    CactusStep();
    EXPECT_EQ(tane().kind, 9);
}

TEST_F(HowTaneTest, TheCactusStopsAtThreeAndStaysThere) {
    GrowIntoACactus();
    // One frame has to make 400 steps. At a hundredth each they would add 4, more than the limit,
    // so the clamp is what is tested.
    Advance(static_cast<double>(SpeedOfPracticeKind()) * 400);
    Step();
    EXPECT_FLOAT_EQ(Size(), HowTane::kMaxSize);
    // EXPECT_FLOAT_EQ accepts a value a few float steps above the limit; this line does not.
    EXPECT_LE(Size(), HowTane::kMaxSize);
    CactusStep();
    EXPECT_FLOAT_EQ(Size(), HowTane::kMaxSize);
    EXPECT_LE(Size(), HowTane::kMaxSize);
}

TEST_F(HowTaneTest, HiddenItMakesNoStepsAndShownAgainItCatchesUp) {
    PlantOnTray();
    Howto::Instance()->Page(1);
    Step();
    Pass(3);
    EXPECT_EQ(tane().kind, 0) << "its page is hidden";
    Howto::Instance()->Page(Howto::kLastPage);  // past the last page wraps to the first
    Step();
    // The clock ran on while the page was hidden, so the first frame after it is shown makes all
    // three steps at once.
    EXPECT_EQ(tane().kind, 3) << "three seconds owed";
    EXPECT_TRUE(tane().sand) << "still on its tray";

    Tap("Canvas/howto/board/close");
    Pass(2);
    EXPECT_EQ(tane().kind, 3);
    menu().SodatekataSelect();
    Step();
    // Two seconds passed while the panel was closed: 3 + 2 = 5.
    EXPECT_EQ(tane().kind, 5) << "closing and reopening the panel catches up too";
}

}  // namespace
}  // namespace madobe
