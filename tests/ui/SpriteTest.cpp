/*
 * Checks sprite pixel access, sprite loading and the native size of an image. The pixel tests
 * build small sprites from raw bytes and read single texels back. The loading test swaps the
 * loader held by Sprites and sees who answers a Load call. The last test needs a world, so it runs
 * on the shared UI fixture, while the others use sprites alone.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Sprites.hpp"
#include "ui/UiFixture.hpp"

namespace madobe {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kClear{0, 0, 0, 0};

// 3 x 2, top row first as in an image file: red green blue / blue clear red
std::shared_ptr<Sprite> Sample() {
    // Four bytes per texel, red, green, blue and alpha, so 3 x 2 texels take 24 bytes.
    return Sprite::FromPixels(3, 2, {255, 0, 0,   255, 0, 255, 0, 255, 0,   0, 255, 255,  //
                                     0,   0, 255, 255, 0, 0,   0, 0,   255, 0, 0,   255},
                              "sample.png");
}

TEST(SpriteTest, PixelsAreAddressedFromTheBottomLeft) {
    const auto sprite = Sample();
    ASSERT_TRUE(sprite->readable());
    EXPECT_EQ(sprite->rect, (SpriteRect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->path, "sample.png");
    struct Case {
        int x, y;
        Color expected;
    };
    // Row 0 is the bottom one, so the second row of bytes is read at y = 0. Coordinates outside
    // are clamped on each axis: (-4, -1) reads (0, 0), (9, 0) reads (2, 0) and (1, 7) reads (1,
    // 1).
    const Case cases[] = {
        {0, 0, kBlue},   {1, 0, kClear}, {2, 0, kRed},  // the file's last row
        {0, 1, kRed},    {1, 1, kGreen}, {2, 1, kBlue},
        {-4, -1, kBlue}, {9, 0, kRed},   {1, 7, kGreen},  // outside: the nearest edge texel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(sprite->GetPixel(c.x, c.y), c.expected);
    }
}

TEST(SpriteTest, WithoutPixelsItIsUnreadableAndReadsClear) {
    // A 2 x 2 sprite needs 16 bytes and gets 4. A sprite still comes back, but an unreadable one.
    const auto wrongLength = Sprite::FromPixels(2, 2, {255, 255, 255, 255});
    EXPECT_FALSE(wrongLength->readable());
    EXPECT_EQ(wrongLength->GetPixel(0, 0), kClear);

    auto sprite = Sample();
    EXPECT_FALSE(sprite->SetPixels({1, 2, 3}));
    EXPECT_TRUE(sprite->readable());  // a bad replacement keeps the old pixels
    sprite->DropPixels();
    EXPECT_FALSE(sprite->readable());
    EXPECT_EQ(sprite->GetPixel(0, 0), kClear);
}

class RecordingLoader : public SpriteLoader {
public:
    std::vector<std::string> asked;
    std::shared_ptr<Sprite> Load(const std::string& path) override {
        asked.push_back(path);
        return std::make_shared<Sprite>(path, 64, 32);
    }
};

TEST(SpriteTest, LoadGoesThroughTheInstalledLoaderElseGivesAWhiteTexel) {
    // The installed loader is shared state that outlives a test, so this one starts with none and
    // clears its own again at the end.
    Sprites::Install(nullptr);
    const auto fallback = Sprites::Load("sprites/pot.svg");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->path, "sprites/pot.svg");
    EXPECT_EQ(fallback->rect, (SpriteRect{0, 0, 1, 1}));
    EXPECT_TRUE(fallback->readable());
    EXPECT_EQ(fallback->GetPixel(0, 0), Color::White());

    auto loader = std::make_shared<RecordingLoader>();
    Sprites::Install(loader);
    const auto loaded = Sprites::Load("sprites/cactus.svg");
    EXPECT_EQ(loader->asked, std::vector<std::string>{"sprites/cactus.svg"});
    EXPECT_EQ(loaded->textureWidth, 64);

    Sprites::Install(nullptr);
    EXPECT_EQ(Sprites::Load("x.png")->textureWidth, 1);
    // The count is still 1, which shows that the load of x.png never reached the removed loader.
    EXPECT_EQ(loader->asked.size(), 1u);
}

using ImageTest = UiTest;

TEST_F(ImageTest, NativeSizeIsTheSpriteRectInCanvasUnits) {
    Image& image = MakeImage("pict", {0, 0}, {10, 10});
    RectTransform& rect = *image.rectTransform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};  // stretched over the parent
    auto sprite = std::make_shared<Sprite>("atlas.png", 256, 256);
    sprite->rect = {10, 20, 30, 40};
    image.SetSprite(sprite);
    image.SetNativeSize();
    // With the anchors brought together the parent's size no longer adds to the rect, so its size
    // can be exactly 30 x 40. That is the sprite's rect, not the 256 x 256 texture.
    EXPECT_EQ(rect.anchorMax, rect.anchorMin);
    EXPECT_EQ(rect.size(), (Vec2{30, 40}));

    // Two pixels now make one unit, so 30 x 40 becomes 15 x 20 once SetNativeSize is called again.
    sprite->pixelsPerUnit = 2;
    image.SetNativeSize();
    EXPECT_EQ(rect.size(), (Vec2{15, 20}));
}

}  // namespace
}  // namespace madobe
