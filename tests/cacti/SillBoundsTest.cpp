#include <gtest/gtest.h>

#include <string>

#include "cacti/SillFixture.hpp"
#include "core/GameLayout.hpp"

namespace madobe {
namespace {

using SillBoundsTest = SillTest;

using GameLayout::kPlantBottom;
using GameLayout::kPlantHalfWidth;
using GameLayout::kPlantTop;

// where a finger lets go (sill coordinates, often far outside the window) and where the
// sprout must stay: on the sill, where it is seen and can be tapped
struct Drop {
    Vec2 to;
    Vec2 kept;
};

TEST_F(SillBoundsTest, ADraggedSproutStaysOnTheSillWhereverTheFingerGoes) {
    const Drop drops[] = {
        {{-700, 980}, {-kPlantHalfWidth, kPlantTop}},   // off the top left of the window
        {{900, -1200}, {kPlantHalfWidth, kPlantBottom}},  // off the bottom right
        {{-2000, 40}, {-kPlantHalfWidth, 40}},
        {{150, 400}, {150, kPlantTop}},  // up the window glass
        {{120, -150}, {120, -150}},      // on the pot's front: where it was let go
        {{-300, 60}, {-300, 60}},        // on the soil
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(testing::Message() << "to " << d.to.x << "," << d.to.y);
        TearDown();
        SetUp();
        SaveSlot(0, {.stage = 3, .x = 0, .y = 40, .time = Now()});
        Load();
        Settle();
        Drag(PlantObject(0), d.to);
        const Vec3 at = PlantObject(0).transform().localPosition;
        EXPECT_FLOAT_EQ(at.x, d.kept.x);
        EXPECT_FLOAT_EQ(at.y, d.kept.y);
        EXPECT_FLOAT_EQ(store().GetFloat("X0", 99), d.kept.x);
        EXPECT_FLOAT_EQ(store().GetFloat("Y0", 99), d.kept.y);

        // and it can still be picked up again where it stands
        Drag(PlantObject(0), {0, 40});
        EXPECT_FLOAT_EQ(PlantObject(0).transform().localPosition.y, 40);
    }
}

struct Stored {
    float x, y;
    Vec2 restored;
    bool repaired;  // says so in the log
};

TEST_F(SillBoundsTest, APlantStoredOffTheSillComesBackOntoItAtTheNextStart) {
    const Stored cases[] = {
        {-700, 980, {-kPlantHalfWidth, kPlantTop}, true},  // what an unbounded drag used to store
        {1e9f, -1e9f, {kPlantHalfWidth, kPlantBottom}, true},
        {0, 300, {0, kPlantTop}, true},
        {-340, 0, {-340, 0}, false},
        {200, -100, {200, -100}, false},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.x << "," << c.y);
        for (int stage : {2, 8}) {
            SCOPED_TRACE(stage);
            TearDown();
            SetUp();
            SaveSlot(3, {.stage = stage, .size = 0.8f, .x = c.x, .y = c.y, .time = Now()});
            Load();
            Settle();
            ASSERT_TRUE(PlantIn(3));
            const Vec3 at = PlantObject(3).transform().localPosition;
            EXPECT_FLOAT_EQ(at.x, c.restored.x);
            EXPECT_FLOAT_EQ(at.y, c.restored.y);
            EXPECT_EQ(Logged("X3") || Logged("Y3"), c.repaired);

            // the repaired place is what the next save keeps
            Wait(1.5);
            EXPECT_FLOAT_EQ(store().GetFloat("X3", 99), c.restored.x);
            EXPECT_FLOAT_EQ(store().GetFloat("Y3", 99), c.restored.y);
        }
    }
}

}  // namespace
}  // namespace madobe
