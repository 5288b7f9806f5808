#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/RetainedLayer.hpp"

namespace madobe {
namespace {

// Which parts of the screen a retained layer may serve. Three settled draws go into it: the wall
// over the whole 64 x 64 screen, a left and a right picture. A part is served only while the
// draws reaching into it start with exactly the layer's draws there; the rest come after.
TEST(RetainedLayerTest, APartIsServedOnlyWhileItsDrawsStartWithTheLayersOwn) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(screen, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr);
    const SDL_Rect wall{0, 0, 64, 64}, left{0, 0, 32, 64}, right{32, 0, 32, 64}, nothing{0, 0, 0, 0};
    std::vector<std::uint64_t> hashes = {1, 2, 3};
    std::vector<SDL_Rect> bounds = {wall, left, right};
    RetainedLayer layer;
    std::vector<std::uint32_t> drawn;
    auto frame = [&] {
        layer.Track(hashes, bounds, 64, 64);
        return layer.Ready(renderer, 64, 64, SDL_PIXELFORMAT_ARGB8888,
                           [&](const std::vector<std::uint32_t>& which) { drawn = which; });
    };
    for (std::uint32_t i = 0; i < RetainedLayer::kSettledFrames; ++i) EXPECT_FALSE(frame()) << "not settled yet";
    ASSERT_TRUE(frame());
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(layer.made(), 1u);

    struct Case {
        const char* what;
        std::vector<std::uint64_t> hashes;
        std::vector<SDL_Rect> bounds;
        bool servesLeft;
        std::vector<std::uint32_t> restLeft;
        bool servesRight;
    };
    const Case cases[] = {
        {"nothing changed", {1, 2, 3}, {wall, left, right}, true, {}, true},
        {"the right picture changed", {1, 2, 9}, {wall, left, right}, true, {}, false},
        {"a new draw over the left, under its picture", {1, 7, 2, 3}, {wall, left, left, right}, false, {}, true},
        {"a new draw over the left, on top", {1, 2, 3, 7}, {wall, left, right, left}, true, {3}, true},
        {"the left picture gone", {1, 3}, {wall, right}, false, {}, true},
        {"a draw off the screen", {1, 2, 3, 8}, {wall, left, right, nothing}, true, {}, true},
    };
    std::vector<std::uint32_t> rest;
    for (const Case& c : cases) {
        hashes = c.hashes;
        bounds = c.bounds;
        frame();
        EXPECT_EQ(layer.Serves(left, rest), c.servesLeft) << c.what;
        if (c.servesLeft) EXPECT_EQ(rest, c.restLeft) << c.what;
        EXPECT_EQ(layer.Serves(right, rest), c.servesRight) << c.what;
    }
    EXPECT_EQ(layer.made(), 1u) << "no layer made again within the settling frames";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

}  // namespace
}  // namespace madobe
