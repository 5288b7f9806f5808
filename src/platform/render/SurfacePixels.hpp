#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace madobe {

// An image file as a surface: SVG rasterised at width x height (0, 0 keeps its view box size),
// anything else decoded as is. Null with IMG_GetError() set on failure.
SDL_Surface* LoadSurface(const std::string& file, int width, int height);
bool IsSvg(const std::string& file);
// RGBA8, top row first
std::vector<std::uint8_t> SurfaceToRgba(SDL_Surface* surface);

}  // namespace madobe
