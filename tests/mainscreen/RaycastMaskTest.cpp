/*
 * Checks that a mask answers hit tests from the alpha of the sprite texel under the point. The
 * fixture places images on a canvas, ScreenAt turns a rect-local point into a screen point, and
 * ExpectMapping swaps in one-texel sprites to pin down which texel answered. The two mapping tests
 * ask the mask directly; the other two go through the event system, where a larger "back" image
 * catches what the mask lets through. The tests step the world once after the set-up, before the
 * first query.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "mainscreen/RaycastMask.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {
namespace {

// A texture with one texel of the given alpha, the rest transparent; (x, y) from the bottom.
std::shared_ptr<Sprite> OneTexel(int width, int height, int x, int y, std::uint8_t alpha = 255) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);  // stored top row first
    // Four bytes a texel, alpha last. For texel (8, 5) of a 16 by 12 texture the row is 12 - 1 - 5
    // = 6, so the byte is (6 * 16 + 8) * 4 + 3 = 419. There is no bounds check: x and y must lie
    // inside the texture.
    rgba[(row * width + x) * 4 + 3] = alpha;
    return Sprite::FromPixels(width, height, std::move(rgba), "sprites/test.png");
}

class RaycastMaskTest : public ::testing::Test {
protected:
    void SetUp() override { world.camera().SetCanvas({1080, 1920}); }

    // The position goes to the pivot, so centre is the middle of the rect only with the default
    // pivot.
    Image& MakeImage(const std::string& name, Vec2 centre, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject& obj = world.CreateUIObject(name);
        auto& rect = static_cast<RectTransform&>(obj.transform());
        rect.localPosition = {centre.x, centre.y, 0};
        rect.sizeDelta = size;
        rect.pivot = pivot;
        return obj.AddComponent<Image>();
    }

    // the screen point of a point given from the bottom-left corner of the image's rect
    static Vec2 ScreenAt(const Image& image, Vec2 fromCorner) {
        const Camera& camera = image.world().camera();
        const RectTransform& rect = *image.rectTransform();
        // rectMin is relative to the pivot: with size (200, 150) and pivot (0.25, 0.75) it is
        // (-50, -112.5). Adding localPosition gives a world point only because these images have
        // no parent, rotation or scale.
        const Vec2 min = rect.rectMin();
        const Vec3 at = rect.localPosition;
        return camera.WorldToScreenPoint({at.x + min.x + fromCorner.x, at.y + min.y + fromCorner.y});
    }

    World world;
};

struct Case {
    Vec2 p;    // from the rect's bottom-left corner
    int x, y;  // the texel that must answer
};

// Only the expected texel being opaque gives a hit, and each of its neighbours alone does not.
void ExpectMapping(Image& image, RaycastMask& mask, int texW, int texH, const SpriteRect& rect,
                   const SpriteBorder& border, const Case& c, Vec2 screen) {
    // Puts a new sprite on the image for every query, so the mask has to read the current sprite,
    // rect and border each time.
    auto hits = [&](int x, int y) {
        image.sprite = OneTexel(texW, texH, x, y);
        image.sprite->rect = rect;
        image.sprite->border = border;
        return mask.IsRaycastLocationValid(screen, image.world().camera());
    };
    const std::string at = "(" + std::to_string(c.p.x) + ", " + std::to_string(c.p.y) + ")";
    EXPECT_TRUE(hits(c.x, c.y)) << at;
    // The four refusals make the mapping exact: an answer one texel off on either axis would fail
    // both here and above. Expected texels must therefore keep one texel away from the texture's
    // edge.
    EXPECT_FALSE(hits(c.x + 1, c.y)) << at;
    EXPECT_FALSE(hits(c.x - 1, c.y)) << at;
    EXPECT_FALSE(hits(c.x, c.y + 1)) << at;
    EXPECT_FALSE(hits(c.x, c.y - 1)) << at;
}

TEST_F(RaycastMaskTest, SimpleImageScalesThePointOntoTheSpriteRect) {
    // a part of the texture, an off-centre pivot, any size on screen
    Image& image = MakeImage("mask", {100, -50}, {200, 150}, {0.25f, 0.75f});
    RaycastMask& mask = image.gameObject().AddComponent<RaycastMask>();
    world.Step(1.0 / 60);
    // Covers texels 4 to 12 across and 2 to 8 up. The point (10, 140) gives x = 4 + floor(10 * 9 /
    // 200) = 4 and y = 2 + floor(140 * 7 / 150) = 8.
    const SpriteRect part{4, 2, 9, 7};
    const Case cases[] = {
        {{100, 75}, 8, 5},  // the centre: floor(S.x + S.width / 2), floor(S.y + S.height / 2)
        {{10, 140}, 4, 8},
        {{199, 1}, 12, 2},
    };
    for (const Case& c : cases) ExpectMapping(image, mask, 16, 12, part, {}, c, ScreenAt(image, c.p));
}

TEST_F(RaycastMaskTest, SlicedImageKeepsTheBordersOneToOne) {
    Image& image = MakeImage("mask", {-60, 200}, {300, 200});
    image.type = ImageType::Sliced;
    RaycastMask& mask = image.gameObject().AddComponent<RaycastMask>();
    world.Step(1.0 / 60);
    const SpriteRect whole{0, 0, 30, 30};
    const SpriteBorder border{5, 6, 7, 8};  // left, bottom, right, top
    // Plain scaling would put the first point on texel (0, 0), so it tells the two modes apart.
    // For the middle, x = 5 + (150 - 5) * 18 / 288 = 14.06 and y = 6 + (100 - 6) * 16 / 186 =
    // 14.09, where 18 and 16 are what the borders leave of the sprite.
    const Case cases[] = {
        {{2.5f, 3.5f}, 2, 3},        // left and bottom borders, from the near edges
        {{297.5f, 196.5f}, 27, 26},  // right and top borders, counted from the far edges
        {{150, 100}, 14, 14},        // the middle stretched over the sprite's middle
        {{4.5f, 100}, 4, 14},
    };
    for (const Case& c : cases) ExpectMapping(image, mask, 30, 30, whole, border, c, ScreenAt(image, c.p));
}

TEST_F(RaycastMaskTest, AnyAlphaAboveZeroIsAHitAndSpriteSwapsCount) {
    // Made first, so it lies behind the mask and becomes the top hit when the mask refuses.
    Image& back = MakeImage("back", {0, 0}, {400, 400});
    Image& image = MakeImage("mask", {0, 0}, {100, 100});
    image.gameObject().AddComponent<RaycastMask>();
    world.Step(1.0 / 60);
    EventSystem& events = world.System<EventSystem>();
    const Vec2 centre = world.camera().WorldToScreenPoint({0, 0});
    const struct {
        std::uint8_t alpha;
        const char* top;
    } cases[] = {{0, "back"}, {1, "mask"}, {255, "mask"}};
    for (const auto& c : cases) {
        // A single texel covers the whole image, so the centre reads exactly this alpha. No step
        // follows the swap: the next query must already see it.
        image.sprite = OneTexel(1, 1, 0, 0, c.alpha);
        GameObject* top = events.RaycastTop(centre);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->name, c.top) << int(c.alpha);
    }
    (void)back;
}

TEST_F(RaycastMaskTest, UnreadableTextureLogsOnceAnswersNoAndRemovesTheMask) {
    struct Lines {
        std::mutex m;
        std::vector<std::string> errors;
    };
    // Shared with the sink, which may outlive this scope if the test stops early.
    auto lines = std::make_shared<Lines>();
    Log::SetSink([lines](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error) return;
        std::lock_guard lock(lines->m);
        lines->errors.emplace_back(text);
    });
    MakeImage("back", {0, 0}, {400, 400});
    Image& image = MakeImage("mask", {0, 0}, {100, 100});
    image.sprite = std::make_shared<Sprite>("sprites/unreadable.svg", 10, 10);  // no CPU pixels
    image.gameObject().AddComponent<RaycastMask>();
    world.Step(1.0 / 60);
    EventSystem& events = world.System<EventSystem>();
    const Vec2 centre = world.camera().WorldToScreenPoint({0, 0});

    EXPECT_EQ(events.RaycastTop(centre)->name, "back") << "this one query is answered no";
    // The removal takes effect with a step, so the component is looked up after one.
    world.Step(1.0 / 60);
    EXPECT_EQ(image.gameObject().GetComponent<RaycastMask>(), nullptr);
    EXPECT_EQ(events.RaycastTop(centre)->name, "mask") << "the ordinary hit test again";
    // Detached before the lines are read, and so that later tests do not log into this list.
    Log::SetSink({});

    const std::string expected =
        "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write "
        "Enabled'";
    int count = 0;
    for (const std::string& line : lines->errors) count += line == expected;
    EXPECT_EQ(count, 1);
    ASSERT_EQ(lines->errors.size(), 2u) << "the message and the engine's report";
    EXPECT_EQ(lines->errors[0], expected);
    EXPECT_NE(lines->errors[1].find("sprites/unreadable.svg"), std::string::npos);
}

}  // namespace
}  // namespace madobe
