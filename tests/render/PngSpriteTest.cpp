/*
 * Writes small PNG files into a temporary folder, points Assets at it and checks what
 * SdlSpriteLoader makes of them. One test follows a picture from file to screen; the other
 * preloads from several threads and then loads on the main one. The asset root is set before
 * loading starts and reset at the end, because it is shared state and the folder is temporary.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "HeadlessScreen.hpp"
#include "platform/object/Assets.hpp"
#include "platform/render/SdlSpriteLoader.hpp"
#include "platform/ui/Sprite.hpp"
#include "scenes/SceneKit.hpp"
#include "support/TempDir.hpp"

#include <string>
#include <thread>
#include <vector>

namespace madobe {
namespace {

// A PNG sprite loads with its pixels readable and is drawn as it is.
TEST(PngSpriteTest, APngIsLoadedReadableAndDrawnAtItsRect) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    const SDL_Rect left{0, 0, 10, 10};
    // Red is painted over the left half of the all-blue picture, leaving columns 10..19 blue.
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir.path() / "sprites" / "flag.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    Assets::SetRoot(dir.path());

    HeadlessScreen screen(1080, 1920);
    SdlSpriteLoader loader;
    auto sprite = loader.Load("sprites/flag.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->textureWidth, 20);
    ASSERT_TRUE(sprite->readable());
    // Exactly 1.0 can be expected because PNG keeps colours without loss.
    EXPECT_EQ(sprite->GetPixel(2, 5).r, 1.0f) << "the left half is red";
    EXPECT_EQ(sprite->GetPixel(15, 5).b, 1.0f) << "the right half is blue";
    EXPECT_FALSE(loader.Load("sprites/missing.png")) << "a missing file is refused, not drawn blank";

    Image& img = SceneKit::Fill("flag", nullptr, Color::White(), {0, 0}, {200, 100});
    img.SetSprite(sprite);
    screen.Frame();
    // The 20 x 10 picture is drawn ten times larger from x 440, so pixel 490 shows column 5 and
    // pixel 590 column 15, each the middle of its half.
    const SDL_Color l = screen.Pixel(540 - 50, 960);
    const SDL_Color r = screen.Pixel(540 + 50, 960);
    EXPECT_GT(l.r, 200);
    EXPECT_LT(l.b, 50);
    EXPECT_GT(r.b, 200);
    EXPECT_LT(r.r, 50);
    Assets::SetRoot({});
}

}  // namespace
}  // namespace madobe

namespace madobe {
namespace {

// Pictures readied on worker threads are the ones the main thread's Load then finds.
TEST(PngSpriteTest, PreloadedOnSeveralThreadsASpriteIsDecodedOnceAndFoundByLoad) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "sprites");
    for (int i = 0; i < 8; ++i) {
        // Widths run from 10 to 17, so the width tells later which picture a sprite came from.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10 + i, 6, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir.path() / "sprites" / ("p" + std::to_string(i) + ".png")).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    Assets::SetRoot(dir.path());
    SdlSpriteLoader loader;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&loader] {
            // All four threads go through the same eight names in the same order, so they are
            // likely to ask for one picture at the same time.
            for (int i = 0; i < 8; ++i) loader.Preload("sprites/p" + std::to_string(i) + ".png");
            loader.Preload("sprites/missing.png");  // quietly: the main thread's Load reports it
        });
    }
    // Joined before the main thread loads, so the preloading is finished and no worker still holds
    // the reference to loader.
    for (std::thread& w : workers) w.join();
    for (int i = 0; i < 8; ++i) {
        auto sprite = loader.Load("sprites/p" + std::to_string(i) + ".png");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->textureWidth, 10 + i);
        EXPECT_EQ(loader.Load("sprites/p" + std::to_string(i) + ".png"), sprite) << "one sprite, shared";
    }
    // With the files gone, a Load that succeeds must be served from memory.
    std::filesystem::remove_all(dir.path() / "sprites");
    EXPECT_TRUE(loader.Load("sprites/p0.png")) << "found in the cache, not read again";
    // The workers' earlier Preload of this name must not have left anything behind that Load would
    // accept.
    EXPECT_FALSE(loader.Load("sprites/missing.png"));
    Assets::SetRoot({});
}

}  // namespace
}  // namespace madobe
