#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/object/World.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Renderer.hpp"

namespace madobe {

// A world drawn on a headless surface of the given size, with pixel reads of the last frame.
class HeadlessScreen {
public:
    HeadlessScreen(int width, int height);
    ~HeadlessScreen();

    World& world() { return *world_; }
    RenderDevice& device() { return device_; }
    void Frame(double seconds = 1.0 / 60) { world_->Step(seconds); }
    SDL_Color Pixel(int x, int y) const;

private:
    RenderDevice device_;
    std::unique_ptr<World> world_;
};

}  // namespace madobe
