/*
 * Draws small SVG files on a headless screen and checks when they are rasterised, at what size,
 * and where their pixels land. The fixture writes the files under a temporary assets root, the
 * loader turns them into shared sprites, and images show those sprites. The renderer's count of
 * textures tells when work was done, and pixels read back tell whether the right picture was
 * drawn. Order matters: a file must exist before it is loaded, and a frame must run before pixels
 * are read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HeadlessScreen.hpp"
#include "mainscreen/RaycastMask.hpp"
#include "platform/object/Assets.hpp"
#include "platform/object/Camera.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Sprite.hpp"
#include "scenes/SceneKit.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

// Drawn pictures in a temp assets folder: a 100 x 50 flag (red left, blue right) and a dot
// (a disc of radius 20 in the middle of a clear 100 x 50 picture).
class SvgSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "sprites");
        Write("flag", R"(<rect x="0" y="0" width="50" height="50" fill="#ff0000"/>)"
                      R"(<rect x="50" y="0" width="50" height="50" fill="#0000ff"/>)");
        Write("dot", R"(<circle cx="50" cy="25" r="20" fill="#00ff00"/>)");
        Assets::SetRoot(dir.path());
    }
    // The root is set by a static call and would outlast the fixture, so it is reset here; a later
    // test would otherwise look for its pictures in this test's folder.
    void TearDown() override { Assets::SetRoot({}); }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before a caller loads it.
    void Write(const std::string& name, const std::string& body, const std::string& size = "width=\"100\" height=\"50\"") {
        std::ofstream(dir.path() / "sprites" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << size << " viewBox=\"0 0 100 50\">" << body << "</svg>";
    }
    // White leaves the picture's own colours unchanged, so pixels can be compared with the SVG
    // fills. No world is passed in, so the tests create their HeadlessScreen before calling this.
    Image& Show(const std::shared_ptr<Sprite>& sprite, Vec2 at, Vec2 size) {
        Image& img = SceneKit::Fill("picture", nullptr, Color::White(), at, size);
        img.SetSprite(sprite);
        return img;
    }

    TempDir dir;
    SdlSpriteLoader loader;
};

TEST_F(SvgSpriteTest, ASpriteTakesItsSizeFromTheFileAndIsRasterisedOnlyWhenDrawnAtTheSizeDrawn) {
    HeadlessScreen screen(540, 960);  // half the canvas
    Renderer& renderer = screen.world().System<Renderer>();
    auto flag = loader.Load("sprites/flag.svg");
    auto dot = loader.Load("sprites/dot.svg");
    ASSERT_TRUE(flag && dot);
    EXPECT_EQ(flag->textureWidth, 100);
    EXPECT_EQ(flag->textureHeight, 50);
    EXPECT_TRUE(flag->pixels().empty()) << "nothing is rasterised at load";
    EXPECT_TRUE(flag->readable()) << "yet its pixels can be had for hit tests";
    EXPECT_EQ(loader.Load("sprites/flag.svg"), flag);
    EXPECT_FALSE(loader.Load("sprites/missing.svg")) << "a missing file is refused";

    Show(flag, {0, 0}, {400, 200});
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(renderer.texturesRasterised(), 1u) << "the dot is never shown, so never made";
    // At half scale the 400 x 200 image covers 200 x 100 pixels around (270, 480). Its x runs from
    // 170 to 370, so 50 pixels either side of the middle falls well inside the red and the blue
    // half.
    EXPECT_GT(screen.Pixel(270 - 50, 480).r, 200);
    EXPECT_GT(screen.Pixel(270 + 50, 480).b, 200);
    Show(flag, {0, 400}, {400, 200});
    screen.Frame();
    EXPECT_EQ(renderer.texturesRasterised(), 1u) << "a second image at the same size shares the texture";
    Show(flag, {0, -400}, {200, 100});
    screen.Frame();
    EXPECT_EQ(renderer.texturesRasterised(), 2u) << "another size is made at that size";
}

// A texture made for each drawn size would be needed again and again as the scale runs from 0.1 to
// 1. A count that stays at 1 through growth and shrinking shows that the size the tween is heading
// for is used from the first frame and then kept.
TEST_F(SvgSpriteTest, APicturePoppingInIsMadeOnceAtTheSizeItGrowsToAndShrinksFromThatOne) {
    HeadlessScreen screen(1080, 1920);
    Renderer& renderer = screen.world().System<Renderer>();
    auto flag = loader.Load("sprites/flag.svg");
    GameObject& board = SceneKit::Node("board", nullptr, {0, 0}, {10, 10});
    Image& img = SceneKit::Fill("picture", &board.transform(), Color::White(), {0, 0}, {400, 200});
    img.SetSprite(flag);
    board.transform().localScale = {0.1f, 0.1f, 1};
    TweenService& tweens = screen.world().System<TweenService>();
    tweens.Scale(board.transform(), {1, 1, 1}, 0.5f);
    // The frames have to outlast the half-second tween: the reads below look at x 440 and 640,
    // which a picture still at a tenth of its size, from 520 to 560, would not reach.
    for (int i = 0; i < 40; ++i) screen.Frame();
    EXPECT_EQ(renderer.texturesRasterised(), 1u) << "one picture, at its full size, for the whole pop";
    EXPECT_GT(screen.Pixel(540 - 100, 960).r, 200);
    EXPECT_GT(screen.Pixel(540 + 100, 960).b, 200);
    tweens.Scale(board.transform(), {0, 0, 1}, 0.5f);
    for (int i = 0; i < 40; ++i) screen.Frame();
    EXPECT_EQ(renderer.texturesRasterised(), 1u) << "shrinking away draws the same picture smaller";
}

// A stored picture of one-pixel stripes, drawn a fraction of a pixel narrower than itself (as
// a layout often gives), is copied pixel for pixel: no stripe is blended into its neighbour.
TEST(WholePixelTest, APictureWithinAPixelOfItsOwnSizeIsCopiedUnscaled) {
    HeadlessScreen screen(1080, 1920);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t v = x % 2 ? 255 : 0;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    }
    auto stripes = Sprite::FromPixels(64, 8, std::move(rgba));
    Image& img = SceneKit::Fill("stripes", nullptr, Color::White(), {0.3f, 0.2f}, {63.6f, 7.7f});
    img.SetSprite(stripes);
    screen.Frame();
    // The 64 columns centred on x 540 begin near 508. Scanning 60 of them keeps the reads inside
    // the picture even if rounding moves it by a pixel; a blend of black and white would show as a
    // grey.
    int x0 = 540 - 32;
    while (x0 < 540 && screen.Pixel(x0, 960).r > 128) ++x0;  // the first black stripe
    for (int x = x0; x < x0 + 60; ++x) {
        const int v = screen.Pixel(x, 960).r;
        EXPECT_TRUE(v == 0 || v == 255) << "pixel " << x << " is " << v;
    }
}

TEST_F(SvgSpriteTest, EveryNewPictureOfTheFirstFrameIsMadeAndDrawnInItsPlace) {
    const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff",
                             "#800000", "#008000", "#000080", "#808000", "#800080", "#008080"};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 12; ++i) {
        Write("c" + std::to_string(i), std::string("<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"") +
                                           colours[i] + "\"/>");
        sprites.push_back(loader.Load("sprites/c" + std::to_string(i) + ".svg"));
    }
    HeadlessScreen screen(1080, 1920);
    for (int i = 0; i < 12; ++i) Show(sprites[static_cast<std::size_t>(i)], {0, 880.0f - i * 160}, {200, 100});
    screen.Frame();
    EXPECT_EQ(screen.world().System<Renderer>().texturesRasterised(), 12u);
    for (int i = 0; i < 12; ++i) {
        const unsigned v = std::stoul(std::string(colours[i] + 1), nullptr, 16);
        // Canvas y runs up from the middle and pixel y down from the top, so the centre at 880 - i
        // * 160 is read at 80 + i * 160: row 80 for the first picture, 1840 for the last.
        const SDL_Color c = screen.Pixel(540, 960 - 880 + i * 160);
        EXPECT_NEAR(c.r, (v >> 16) & 0xff, 2) << i;
        EXPECT_NEAR(c.g, (v >> 8) & 0xff, 2) << i;
        EXPECT_NEAR(c.b, v & 0xff, 2) << i;
    }
}

TEST_F(SvgSpriteTest, HitTestsReadADrawnPictureAtTheSizeItIsShown) {
    auto dot = loader.Load("sprites/dot.svg");
    ASSERT_TRUE(dot);
    // the same points of the picture, asked at three sizes
    for (int scale : {1, 3, 8}) {
        EXPECT_GT(dot->GetPixelAt(50, 25, 100 * scale, 50 * scale).a, 0.9f) << scale;
        EXPECT_EQ(dot->GetPixelAt(3, 3, 100 * scale, 50 * scale).a, 0.0f) << scale;
        EXPECT_EQ(dot->GetPixelAt(50, 46.5f, 100 * scale, 50 * scale).a, 0.0f) << "above the disc, " << scale;
    }
    EXPECT_GT(dot->GetPixel(50, 25).a, 0.9f) << "by texel: at the picture's own size";

    HeadlessScreen screen(540, 960);
    screen.world().camera().SetWindowSize(540, 960);
    // Ten times the picture's size turns the disc's radius of 20 into 200 canvas units. That is
    // why 180 above the middle hits and 220 misses, though both lie inside the image's rectangle,
    // which reaches 250.
    Image& img = Show(dot, {0, 0}, {1000, 500});
    RaycastMask& mask = img.gameObject().AddComponent<RaycastMask>();
    screen.Frame();
    const Camera& camera = screen.world().camera();
    EXPECT_TRUE(mask.IsRaycastLocationValid(camera.WorldToScreenPoint({0, 0}), camera)) << "on the disc";
    EXPECT_FALSE(mask.IsRaycastLocationValid(camera.WorldToScreenPoint({-450, 200}), camera)) << "in the clear corner";
    EXPECT_FALSE(mask.IsRaycastLocationValid(camera.WorldToScreenPoint({0, 220}), camera)) << "just above the disc";
    EXPECT_TRUE(mask.IsRaycastLocationValid(camera.WorldToScreenPoint({0, 180}), camera)) << "just inside its top";
}

}  // namespace
}  // namespace madobe
