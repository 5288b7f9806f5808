/*
 * Brings up SDL, a headless device and a world with its renderer attached, and reads single pixels
 * back.
 */
#include "HeadlessScreen.hpp"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

namespace madobe {

HeadlessScreen::HeadlessScreen(int width, int height) {
    SDL_Init(SDL_INIT_EVENTS);
    TTF_Init();
    std::string error;
    EXPECT_TRUE(device_.OpenHeadless(width, height, error)) << error;
    world_ = std::make_unique<World>();
    world_->camera().SetCanvas({1080, 1920});
    EXPECT_TRUE(world_->System<Renderer>().Attach(device_, "", error)) << error;
}

HeadlessScreen::~HeadlessScreen() {
    // The world goes first, while SDL and the font library are still running.
    world_.reset();
    TTF_Quit();
    SDL_Quit();
}

SDL_Color HeadlessScreen::Pixel(int x, int y) const {
    SDL_Surface* s = device_.ReadPixels();
    SDL_Color c{0, 0, 0, 0};
    // Without a surface the caller gets transparent black.
    if (!s) return c;
    SDL_LockSurface(s);
    // pitch counts bytes; a quarter of it is the row length in 32-bit pixels.
    const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_UnlockSurface(s);
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace madobe
