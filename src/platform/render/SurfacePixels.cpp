/*
 * Loads image files into SDL surfaces and unpacks surfaces into plain byte vectors. The file name
 * alone decides whether a picture is rasterised at a requested size or decoded at its own.
 */
#include "platform/render/SurfacePixels.hpp"

#include <SDL2/SDL_image.h>

#include <cstring>

namespace madobe {

bool IsSvg(const std::string& file) {
    return file.size() > 4 &&
           (file.compare(file.size() - 4, 4, ".svg") == 0 || file.compare(file.size() - 4, 4, ".SVG") == 0);
}

SDL_Surface* LoadSurface(const std::string& file, int width, int height) {
    if (!IsSvg(file)) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        IMG_SetError("%s", SDL_GetError());
        return nullptr;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

// The given surface stays the caller's to free; a failed conversion gives an empty vector.
std::vector<std::uint8_t> SurfaceToRgba(SDL_Surface* surface) {
    std::vector<std::uint8_t> out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    if (!rgba) return out;
    out.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, because a surface's pitch may be larger than width * 4 while the
        // output has no padding.
        std::memcpy(
            out.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace madobe
