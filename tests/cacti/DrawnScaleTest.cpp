#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/script/ObjectView.hpp"
#include "cacti/SillFixture.hpp"
#include "core/DrawnScale.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {
namespace {

// How tall a picture's paint stands above the plant's foot, in its own pixels at scale 1: the
// first row from the top with a mostly opaque pixel, counted down to `foot` rows from the top.
int PaintAboveFoot(const Sprite& sprite, int foot) {
    const int w = sprite.textureWidth;
    const int h = sprite.textureHeight;
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            // GetPixelAt counts rows from the bottom
            if (sprite.GetPixelAt(x + 0.5f, h - row - 0.5f, w, h).a > 0.5f) return foot - row;
        }
    }
    return 0;
}

TEST(DrawnScaleTest, EveryStepShowsWithoutAJumpAndOutOfRangeSizesDrawAsTheNearestPlant) {
    float last = DrawnScale(0.1f);
    for (int i = 11; i <= 200; ++i) {
        const float size = static_cast<float>(i) / 100;
        const float drawn = DrawnScale(size);
        EXPECT_GT(drawn, last) << "a step to " << size << " must show";
        EXPECT_LT(drawn - last, 0.05f) << "no jump at " << size;
        last = drawn;
    }
    struct Case {
        float size;
        float drawnAs;
    };
    for (const Case& c : {Case{std::numeric_limits<float>::quiet_NaN(), 0.1f}, Case{0, 0.1f}, Case{-3, 0.1f},
                          Case{2.5f, 2.0f}, Case{std::numeric_limits<float>::infinity(), 2.0f}}) {
        EXPECT_EQ(DrawnScale(c.size), DrawnScale(c.drawnAs)) << c.size;
    }
}

TEST(DrawnScaleTest, TheFirstHourOfTheQuickestKindIsPlainToSee) {
    constexpr int kSteps = 3600 / 260;  // 金鯱, the first seed there is, makes 13 steps
    const float atSowing = DrawnScale(CactusSlot::kSownSize);
    const float anHourOn = DrawnScale(CactusSlot::kSownSize + 0.01f * kSteps);
    EXPECT_GE(anHourOn / atSowing, 1.2f) << "a fifth taller, at least";
}

// The art and the curve together: a sprout never shrinks when it turns into a cactus.
TEST(DrawnScaleTest, ANewCactusOfEveryKindStandsAsTallAsEverySproutStage) {
    SdlSpriteLoader loader;
    int tallestSprout = 0;
    for (int stage = 0; stage < kSproutPictures; ++stage) {
        const auto sprout = loader.Load("sprites/cacti/sprout" + std::to_string(stage) + ".svg");
        ASSERT_TRUE(sprout) << stage;
        tallestSprout = std::max(tallestSprout, PaintAboveFoot(*sprout, 112));  // it stands at y 112
    }
    ASSERT_GT(tallestSprout, 60);
    for (int k = 0; k < kKinds; ++k) {
        for (const char* rare : {"", "_rare"}) {
            char name[48];
            std::snprintf(name, sizeof name, "sprites/cacti/kind%02d%s.svg", k, rare);
            const auto cactus = loader.Load(name);
            ASSERT_TRUE(cactus) << name;
            const float body = PaintAboveFoot(*cactus, cactus->textureHeight) * DrawnScale(CactusSlot::kSownSize);
            EXPECT_GE(body, tallestSprout) << name;
        }
    }
}

using FullSillTest = SillTest;

// Ten full-grown cacti at the back of the soil, flowering: all of them on the canvas, and the
// upper half of the window, from the plates down to the pot, clear of them.
TEST_F(FullSillTest, TenFullGrownCactiFitAboveThePot) {
    for (int slot = 0; slot < kSlots; ++slot) {
        SaveSlot(slot, {.kind = slot, .stage = 9, .size = CactusSlot::kMaxSize, .x = -340.0f + 75.5f * slot,
                        .y = 100, .love = kKobuki, .time = Now()});
    }
    Load();
    Settle();
    const auto pot = ObjectView::DrawnRect(*Find("Canvas/pot"));
    const auto plate = ObjectView::DrawnRect(*Find("money_plate"));
    ASSERT_TRUE(pot && plate);
    const float plates = plate->y + plate->h;
    const float halfway = (plates + pot->y) / 2;
    for (int slot = 0; slot < kSlots; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(PlantIn(slot)->flower->activeSelf());
        for (GameObject* part : {PlantIn(slot)->saboten.Get(), PlantIn(slot)->flower.Get()}) {
            const auto drawn = ObjectView::DrawnRect(*part);
            ASSERT_TRUE(drawn);
            EXPECT_GE(drawn->x, 0);
            EXPECT_LE(drawn->x + drawn->w, 1080);
            EXPECT_GE(drawn->y, halfway) << "the upper half between the plates and the pot stays clear";
        }
    }
}

}  // namespace
}  // namespace madobe
