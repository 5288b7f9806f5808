/*
 * Tests the growth rule on its own: a slot, a catalogue row, the items, the water and a draw
 * function go in, and a GrowthStep comes out. The stub draws count their calls, so the tests can
 * also see when the rule asks for a random number. Further cases cover the size added per step,
 * the cap and the time between steps.
 */
#include <gtest/gtest.h>

#include "core/GrowthRule.hpp"
#include "platform/time/DateTime.hpp"

namespace madobe {
namespace {

// The growth step as a plain function: no world, no frames.

int draws = 0;
// Stands in for the random source and ignores the range it is given; 1 is a hit, and DrawZero
// below is a miss. Both raise the shared counter, so a test must reset it before it counts.
int DrawOne(int, int) {
    ++draws;
    return 1;  // the offshoot's number
}
int DrawZero(int, int) {
    ++draws;
    return 0;
}

// Love of 3 makes this kind flower, and 60 is its seconds per step; the cases below are built
// around these two numbers.
saboten::Param Row() {
    saboten::Param row;
    row.kobuki = 3;
    row.speed = 60;
    return row;
}

// TaneKind holds the growth stage here, not the kind of cactus.
CactusSlot Plant(int stage, float size, int love = 0) {
    CactusSlot plant;
    plant.TaneKind = stage;
    plant.TaneSizeNow = size;
    plant.Love = love;
    return plant;
}

// The stage moves first and the size follows the new stage: 5 becomes 6 and 0.3 grows to 0.31 in
// the same step, while 3 becomes 4 and stays at 0.3. Near the cap 1.995 + 0.01 = 2.005 is cut to
// 2.0. Love equal to kobuki (3) already flowers, love of 2 does not.
TEST(GrowthRuleTest, EachStepMovesTheStageOnAndGrowsOnlyACactus) {
    struct Case {
        const char* what;
        int stage, love;
        float size;
        bool onSoil;
        GrowthRule::Draw draw;
        // the step
        bool stepped, withered;
        int toStage;
        float toSize;
        bool capped, flowers, offshoot;
        int drawn;
    };
    // The rows are filled by position, so a field added to Case must be added at the same place in
    // each row.
    const Case cases[] = {
        {"a new seed", 0, 0, 0.3f, true, DrawOne, true, false, 1, 0.3f, false, false, false, 0},
        {"a sprout", 3, 9, 0.3f, true, DrawOne, true, false, 4, 0.3f, false, false, false, 0},
        {"the sprout turns and grows at once", 5, 0, 0.3f, true, DrawOne, true, false, 6, 0.31f, false, false, false, 0},
        {"the stage stops at 9", 9, 0, 1.0f, true, DrawOne, true, false, 9, 1.01f, false, false, false, 0},
        {"off the soil", 7, 9, 1.0f, false, DrawOne, false, false, 7, 1.0f, false, false, false, 0},
        {"withered", 15, 9, 1.0f, true, DrawOne, false, true, 15, 1.0f, false, false, false, 0},
        {"the cap", 8, 0, 1.995f, true, DrawOne, true, false, 9, 2.0f, true, false, false, 0},
        {"at the cap", 9, 0, 2.0f, true, DrawOne, true, false, 9, 2.0f, true, false, false, 0},
        {"love below kobuki", 7, 2, 1.0f, true, DrawOne, true, false, 8, 1.01f, false, false, false, 0},
        {"flowering, the draw hits", 7, 3, 1.0f, true, DrawOne, true, false, 8, 1.01f, false, true, true, 1},
        {"flowering, the draw misses", 7, 3, 1.0f, true, DrawZero, true, false, 8, 1.01f, false, true, false, 1},
    };
    const saboten::Param row = Row();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draws = 0;
        const GrowthStep step =
            GrowthRule{}.Step(Plant(c.stage, c.size, c.love), &row, {}, Water::kGood, c.onSoil, c.draw);
        EXPECT_EQ(step.stepped, c.stepped);
        EXPECT_EQ(step.withered, c.withered);
        EXPECT_EQ(step.stage, c.toStage);
        EXPECT_FLOAT_EQ(step.size, c.toSize);
        EXPECT_EQ(step.capped, c.capped);
        EXPECT_EQ(step.flowers, c.flowers);
        EXPECT_EQ(step.offshoot, c.offshoot);
        EXPECT_EQ(draws, c.drawn) << "only a flowering cactus takes a number from the random source";
    }
}

TEST(GrowthRuleTest, WithoutACatalogueRowNothingFlowers) {
    draws = 0;
    // Love is far above any threshold in these tests and the draw would hit, so the missing row is
    // the one thing that prevents the flower.
    const GrowthStep step = GrowthRule{}.Step(Plant(7, 1.0f, 9999), nullptr, {}, Water::kGood, true, DrawOne);
    EXPECT_FALSE(step.flowers);
    EXPECT_FALSE(step.offshoot);
    EXPECT_EQ(draws, 0);
}

// 2.5 lies above the usual cap of 2.0 and still grows. At its own cap 2.995 + 0.01 = 3.005 is cut
// to 3.0 and reported as capped.
TEST(GrowthRuleTest, ThePracticeSeedGrowsOnToItsOwnCap) {
    const GrowthRule practice{.maxSize = 3.0f};
    EXPECT_FLOAT_EQ(practice.Step(Plant(9, 2.5f), nullptr, {}, Water::kNormal, true).size, 2.51f);
    const GrowthStep last = practice.Step(Plant(9, 2.995f), nullptr, {}, Water::kNormal, true);
    EXPECT_FLOAT_EQ(last.size, 3.0f);
    EXPECT_TRUE(last.capped);
}

struct SizeStep {
    bool item6, item7, item8;
    int water;
    float step;
};

class SizeStepRuleTest : public ::testing::TestWithParam<SizeStep> {};

TEST_P(SizeStepRuleTest, EachCactusStepAddsTheAmpoulesAndLessWhenOverWatered) {
    const SizeStep& c = GetParam();
    GrowthRule::Items items{};
    items[ItemSlot::kAmpoule1] = c.item6;
    items[ItemSlot::kAmpoule2] = c.item7;
    items[ItemSlot::kAmpoule3] = c.item8;
    const saboten::Param row = Row();
    const GrowthStep step = GrowthRule{}.Step(Plant(7, 0.3f), &row, items, c.water, true);
    // Subtracting two floats leaves a rounding error, so this compares within a tolerance; the
    // direct call below needs no subtraction.
    EXPECT_NEAR(step.size - 0.3f, c.step, 1e-6);
    EXPECT_FLOAT_EQ(GrowthRule::SizeStep(items, c.water), c.step);
}

// The ampoules add 0.1, 0.2 and 0.4 to a base of 0.01, or 0.005 when the water is 3 or more. With
// all three and water 3 that is 0.7 + 0.005 = 0.705.
INSTANTIATE_TEST_SUITE_P(
    Items, SizeStepRuleTest,
    ::testing::Values(SizeStep{false, false, false, 2, 0.01f}, SizeStep{false, false, false, 3, 0.005f},
                      SizeStep{true, false, false, 0, 0.11f}, SizeStep{true, false, false, 4, 0.105f},
                      SizeStep{false, true, false, 1, 0.21f}, SizeStep{false, true, false, 3, 0.205f},
                      SizeStep{true, true, false, 2, 0.31f}, SizeStep{true, true, false, 3, 0.305f},
                      SizeStep{false, false, true, 2, 0.41f}, SizeStep{false, false, true, 3, 0.405f},
                      SizeStep{true, true, true, 2, 0.71f}, SizeStep{true, true, true, 3, 0.705f}));

// The last sprout stage still steps each second, and the kind's speed applies from the cactus
// stage on. Without a row, or with a time of zero or less, one second is used.
TEST(GrowthRuleTest, ASeedStepsEverySecondACactusAtItsKindsSpeed) {
    const saboten::Param row = Row();
    EXPECT_EQ(GrowthRule::Seconds(Stage::kLastSprout, &row), 1);
    EXPECT_EQ(GrowthRule::Seconds(Stage::kCactus, &row), 60);
    EXPECT_EQ(GrowthRule::Seconds(Stage::kCactus, nullptr), 1);
    EXPECT_EQ(GrowthRule::Interval(0), DateTime::TicksPerSecond) << "a step of no time is a second";
    EXPECT_EQ(GrowthRule::Interval(-5), DateTime::TicksPerSecond);
}

}  // namespace
}  // namespace madobe
