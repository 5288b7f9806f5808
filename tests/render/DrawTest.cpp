/*
 * Builds small scenes, steps a frame and compares single pixels of the result with colours worked
 * out by hand. Scene changes show up in the picture after the next screen.Frame(), so the tests
 * follow the order build, Frame, read. The fixtures differ in window size and helpers: a 1080 x
 * 1920 window maps canvas units to pixels one to one, while a square one forces letterbox bars.
 * Some tests also look beyond the pixels, at the renderer's own account of what it drew, at the
 * log, or at a saved PNG.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>

#include "HeadlessScreen.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Camera.hpp"
#include "platform/object/ScreenCapture.hpp"
#include "support/TempDir.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// Alpha is not compared. The 8-bit channels promote to int before the subtraction, so 0 - 8 is -8
// and does not wrap to 248.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 8) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

::testing::AssertionResult IsColour(SDL_Color c, int r, int g, int b, int tolerance = 8) {
    if (Near(c, r, g, b, tolerance)) return ::testing::AssertionSuccess();
    // A stream prints a Uint8 as a character; the casts make the channels come out as numbers.
    return ::testing::AssertionFailure() << "pixel is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b)
                                         << "), expected (" << r << ", " << g << ", " << b << ")";
}

// What a canvas pixel reads as when nothing covers it, so a match shows that no image was drawn
// there.
const SDL_Color kCanvasPixel{246, 234, 210, 255};

// canvas at scale 1: a 1080 x 1920 surface, canvas (0, 0) at pixel (540, 960)
class DrawTest : public ::testing::Test {
protected:
    HeadlessScreen screen{1080, 1920};
    // The box is centred on its position until a test moves the pivot: size {200, 200} at {0, 0}
    // covers pixels x 440..640, y 860..1060. The world owns the image; the reference is for
    // changing it later.
    Image& Box(Vec2 at, Vec2 size, Color color, Transform* parent = nullptr) {
        Image& img = SceneKit::Fill("box", parent, color, at, size);
        return img;
    }
};

TEST_F(DrawTest, AnImageLandsWhereItsRectSaysWithItsPivot) {
    Image& img = Box({100, 200}, {200, 100}, kRed);
    SceneKit::Rect(img.gameObject()).pivot = {0, 0};  // bottom-left corner at (100, 200)
    screen.Frame();
    // canvas (100..300, 200..300) is pixels x 640..840, y 660..760
    EXPECT_TRUE(IsColour(screen.Pixel(645, 755), 255, 0, 0));
    // Near the top right corner, since canvas y grows upwards. A box still centred on (100, 200)
    // would cover x 540..740, y 710..810 and miss this point.
    EXPECT_TRUE(IsColour(screen.Pixel(835, 665), 255, 0, 0));
    // Five pixels left of the edge at x 640, then five above the edge at y 660.
    EXPECT_TRUE(IsColour(screen.Pixel(635, 700), kCanvasPixel.r, kCanvasPixel.g, kCanvasPixel.b));
    EXPECT_TRUE(IsColour(screen.Pixel(700, 655), kCanvasPixel.r, kCanvasPixel.g, kCanvasPixel.b));
}

TEST_F(DrawTest, RotationAndScaleOfParentsApply) {
    GameObject& parent = SceneKit::Node("parent", nullptr, {0, 0}, {10, 10});
    parent.transform().localRotation = 90;
    parent.transform().localScale = {2, 2, 1};
    // The parent scales first, then turns: (50, 0) doubles to (100, 0) and a quarter turn
    // counter-clockwise takes it to (0, 100). The size doubles to 200 x 20 and stands upright.
    Box({50, 0}, {100, 10}, kRed, &parent.transform());  // lands at canvas (0, 100), 20 wide, 200 tall
    screen.Frame();
    // The upright box covers pixel y 760..960, so 780 and 940 lie near its two ends. A box that
    // moved without turning would miss both.
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960 - 180), 255, 0, 0));
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960 - 20), 255, 0, 0));
    // The upright box reaches 10 px to either side. One left lying flat would reach 100 px and
    // cover this point.
    EXPECT_TRUE(IsColour(screen.Pixel(540 + 60, 960 - 100), kCanvasPixel.r, kCanvasPixel.g, kCanvasPixel.b));
}

TEST_F(DrawTest, NineSliceKeepsCornersUnscaledAndStretchesTheMiddle) {
    // 30 x 30 texture: 10 px blue corners, green edges, red centre
    std::vector<std::uint8_t> px(30 * 30 * 4);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // ex marks the outer columns and ey the outer rows: both true is a corner, exactly one
            // an edge, neither the centre.
            const bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
            const int i = (y * 30 + x) * 4;
            px[i] = (!ex && !ey) ? 255 : 0;
            px[i + 1] = (ex != ey) ? 255 : 0;
            px[i + 2] = (ex && ey) ? 255 : 0;
            px[i + 3] = 255;
        }
    }
    // White leaves the texture's own colours as they are.
    Image& img = Box({0, 0}, {300, 200}, Color::White());
    img.SetSprite(Sprite::FromPixels(30, 30, px));
    img.sprite->border = {10, 10, 10, 10};
    img.type = ImageType::Sliced;
    screen.Frame();
    // Top left pixel of the 300 x 200 box centred on (540, 960).
    const int left = 540 - 150, top = 960 - 100;
    EXPECT_TRUE(IsColour(screen.Pixel(left + 5, top + 5), 0, 0, 255)) << "corner stays 10 px";
    // Plain stretching would make the 10 px corner 100 px wide, and this point would be blue.
    EXPECT_TRUE(IsColour(screen.Pixel(left + 15, top + 5), 0, 255, 0)) << "top edge just past the corner";
    EXPECT_TRUE(IsColour(screen.Pixel(left + 5, top + 100), 0, 255, 0)) << "left edge";
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960), 255, 0, 0)) << "stretched centre";
    EXPECT_TRUE(IsColour(screen.Pixel(left + 295, top + 195), 0, 0, 255)) << "far corner";
}

TEST_F(DrawTest, AlphaBlendsOverWhatIsBehind) {
    Box({0, 0}, {200, 200}, Color::White());
    // Made after the white box and so drawn over it; in the other order the white would hide it.
    Box({0, 0}, {100, 100}, {0, 0, 0, 0.5f});
    Image& hidden = Box({300, 0}, {100, 100}, {0, 0, 0, 1});
    hidden.color.a = 0;
    screen.Frame();
    // Half black over white gives 255 x 0.5 = 127.5. The tolerance is tightened to 3 to hold the
    // blend close to that.
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960), 128, 128, 128, 3));
    EXPECT_TRUE(IsColour(screen.Pixel(540 + 300, 960), kCanvasPixel.r, kCanvasPixel.g, kCanvasPixel.b));
}

TEST_F(DrawTest, AFrameThatWouldLookTheSameIsNotDrawnAgain) {
    Renderer& renderer = screen.world().System<Renderer>();
    Image& box = Box({0, 0}, {200, 200}, kRed);
    screen.Frame();
    EXPECT_TRUE(renderer.drewLastFrame());
    screen.Frame();
    EXPECT_FALSE(renderer.drewLastFrame()) << "nothing changed";
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960), 255, 0, 0)) << "the last picture stays";
    // each kind of change is drawn: a move, a colour, a sprite, a new object, a redraw asked for
    const std::function<void()> changes[] = {
        [&] { box.transform().localPosition.x = 0.25f; },
        [&] { box.color.a = 0.5f; },
        [&] { box.SetSprite(Sprite::Solid(2, 2, Color::White())); },
        [&] { Box({300, 300}, {10, 10}, kRed); },
        [&] { renderer.Invalidate(); },
    };
    // Two frames per change: the first must draw it, the second must find nothing left to draw.
    // The changes pile up on the same scene, and the index in the message tells which one failed.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        screen.Frame();
        EXPECT_TRUE(renderer.drewLastFrame()) << i;
        screen.Frame();
        EXPECT_FALSE(renderer.drewLastFrame()) << i;
    }
    renderer.SetSuspended(true);  // a hidden window
    // The move happens while nothing is drawn. It must not be lost, so the first frame after
    // resuming has to draw.
    box.transform().localPosition.x = 100;
    screen.Frame();
    EXPECT_FALSE(renderer.drewLastFrame());
    renderer.SetSuspended(false);
    screen.Frame();
    EXPECT_TRUE(renderer.drewLastFrame());
    // The box was around x 440..640 and is now at 540..740, so pixel 480 has gone from box to bare
    // canvas.
    EXPECT_TRUE(IsColour(screen.Pixel(540 - 60, 960), kCanvasPixel.r, kCanvasPixel.g, kCanvasPixel.b))
        << "shown again, as it is now: moved away";
}

TEST_F(DrawTest, CaptureAppearsAfterTheFrameIsDrawn) {
    const TempDir dir;  // a folder of its own: two test runs at once never share the file
    const auto file = dir.path() / "image.png";
    Box({0, 0}, {200, 200}, kRed);
    screen.Frame();
    // This call asks for the picture; the file is there once the next frame has been stepped.
    ScreenCapture::Get().CaptureScreenshot(file.string());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before the frame is drawn";
    screen.Frame();
    ASSERT_TRUE(std::filesystem::exists(file));
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    ASSERT_TRUE(f);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height at 4 each.
    unsigned char sig[24] = {};
    ASSERT_EQ(std::fread(sig, 1, 24, f), 24u);
    std::fclose(f);
    EXPECT_EQ(sig[1], 'P');  // the PNG signature, then the IHDR width and height
    // PNG stores numbers with the high byte first: 1080 arrives as 0, 0, 4, 56, and 4 x 256 + 56 =
    // 1080.
    const int w = (sig[16] << 24) | (sig[17] << 16) | (sig[18] << 8) | sig[19];
    const int h = (sig[20] << 24) | (sig[21] << 16) | (sig[22] << 8) | sig[23];
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 1920);
}

class LetterboxTest : public ::testing::Test {
protected:
    HeadlessScreen screen{1000, 1000};
};

TEST_F(LetterboxTest, AWideWindowGetsBarsAndKeepsTheAspect) {
    // Covers the whole canvas, so a pixel that is not red lies outside the viewport.
    Image& img = SceneKit::Fill("full", nullptr, kRed, {0, 0}, {1080, 1920});
    (void)img;
    screen.Frame();
    const Camera& camera = screen.world().camera();
    // The tighter side sets the scale: 1000 / 1920 = 0.521 against 1000 / 1080 = 0.926. The canvas
    // becomes 562.5 x 1000 px, with a bar of about 219 px on either side.
    EXPECT_NEAR(camera.scale(), 1000.0f / 1920, 1e-4);
    EXPECT_NEAR(camera.viewportSize().x / camera.viewportSize().y, 1080.0f / 1920, 1e-3);
    const SDL_Color bar = screen.Pixel(20, 500);
    EXPECT_TRUE(IsColour(bar, 46, 38, 33)) << "letterbox bar";
    EXPECT_TRUE(IsColour(screen.Pixel(500, 500), 255, 0, 0));
    // 270 and 290 px from the centre bracket the edge at 281 from both sides.
    EXPECT_TRUE(IsColour(screen.Pixel(500 - 270, 500), 255, 0, 0)) << "canvas edge is 281 px from the centre";
    EXPECT_TRUE(IsColour(screen.Pixel(500 - 290, 500), 46, 38, 33));
}

class LabelLayoutTest : public ::testing::Test {
protected:
    HeadlessScreen screen{1080, 1920};
    // rows and columns of the drawn label that hold dark ink
    void InkBox(int& minX, int& maxX, int& minY, int& maxY) {
        // Starts as an inside-out box that the first dark pixel corrects. With no dark pixel maxX
        // stays -1, which is how a caller can tell that nothing was drawn.
        minX = minY = 1 << 30;
        maxX = maxY = -1;
        SDL_Surface* s = screen.device().ReadPixels();
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                SDL_Color c;
                // pitch is the row length in bytes and may include padding, so the index uses
                // pitch / 4 instead of the width.
                SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &c.r, &c.g,
                            &c.b, &c.a);
                // Black text passes and the pale canvas does not; the lightest pixels of smoothed
                // glyph edges are left out too.
                if (c.r < 100 && c.g < 100 && c.b < 100) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
};

TEST_F(LabelLayoutTest, ASizeRunIsDrawnLargerOnTheSameBaseline) {
    Text& label = SceneKit::Label("label", nullptr, "ああ", 40, {0, 0}, {1000, 400},
                                  TextAlignment::MiddleLeft, {0, 0, 0, 1});
    screen.Frame();
    int x0, x1, y0, y1;
    InkBox(x0, x1, y0, y1);
    ASSERT_GE(x1, 0) << "the label drew nothing";
    const int plainWidth = x1 - x0, plainHeight = y1 - y0;
    // The 1000 wide rect is centred on x 540 and so begins at 40. The 8 px allow for the blank
    // margin beside a glyph.
    EXPECT_NEAR(x0, 40, 8) << "left aligned in the rect";

    label.text = "あ<size=80>あ</size>";
    screen.Frame();
    int a0, a1, b0, b1;
    InkBox(a0, a1, b0, b1);
    // Two glyphs of 40 become 40 + 80, about 1.5 times the width, and the tallest ink doubles. The
    // factors 1.3 and 1.6 stay below that to allow for glyph margins.
    EXPECT_GT(a1 - a0, plainWidth * 1.3) << "the run's glyph is wider";
    EXPECT_GT(b1 - b0, plainHeight * 1.6) << "and taller";
    EXPECT_NEAR(a0, x0, 3);

    label.text = "あ\nあ";
    screen.Frame();
    InkBox(a0, a1, b0, b1);
    EXPECT_GT(b1 - b0, plainHeight * 2) << "a line break adds a line";
    EXPECT_LT(a1 - a0, plainWidth) << "one glyph per line";
}

TEST_F(LabelLayoutTest, LongTextWrapsAtTheRectsWidthAndUnchangedLabelsAreNotRasterisedAgain) {
    SceneKit::Label("label", nullptr, "サボテンを そだてよう サボテンを そだてよう", 40, {0, 0}, {300, 600},
                    TextAlignment::UpperCenter, {0, 0, 0, 1});
    screen.Frame();
    int x0, x1, y0, y1;
    InkBox(x0, x1, y0, y1);
    // Twenty kana of about 40 px need some 800 px, so a 300 px rect takes at least three lines.
    EXPECT_LE(x1 - x0, 300);
    EXPECT_GT(y1 - y0, 100) << "several lines";
    // Taken after the first drawing, so the label's own first rasterising is already counted.
    const std::size_t rasterised = screen.world().System<Renderer>().labelsRasterised();
    for (int i = 0; i < 5; ++i) screen.Frame();
    EXPECT_EQ(screen.world().System<Renderer>().labelsRasterised(), rasterised);
}

}  // namespace
}  // namespace madobe

namespace madobe {
namespace {

TEST_F(DrawTest, APictureManyWindowsLargeIsNotDrawnAndSaidOnce) {
    std::vector<std::string> errors;
    // The error is expected here, so it goes to the local list and stays out of the test output.
    Log::SetEchoToStderr(false);
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    Image& modest = Box({0, 0}, {100, 100}, kRed);
    modest.gameObject().transform().localScale = {3, 3, 1};  // 300 x 300: drawn
    Image& wild = Box({0, 0}, {100, 100}, {0, 0, 1, 1});
    wild.gameObject().name = "wild";
    // 100 x 1e7 is a billion pixels wide, and 100 x 3.4e38 is beyond the largest float, so the
    // height overflows to infinity.
    wild.gameObject().transform().localScale = {1e7f, 3.4e38f, 1};
    screen.Frame();
    // A second frame, so that a message repeated per frame would be counted twice.
    screen.Frame();
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960), 255, 0, 0)) << "the wild one would cover everything";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"wild\""), std::string::npos) << errors[0];
    wild.gameObject().transform().localScale = {2, 2, 1};  // back within reason: drawn again
    screen.Frame();
    // Blue now covers the centre because the wild box was made after the red one.
    EXPECT_TRUE(IsColour(screen.Pixel(540, 960), 0, 0, 255));
    // The sink refers to the local list and the log settings are shared by the whole program, so
    // both are put back.
    Log::SetSink({});
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace madobe
