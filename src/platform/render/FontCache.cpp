#include "platform/render/FontCache.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/render/FontFinder.hpp"

namespace madobe {

FontCache::~FontCache() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::string FontCache::DefaultPath() { return FontFinder::Find(); }

bool FontCache::Open(const std::string& path, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 32);
    if (!probe) {
        error = "cannot open font " + path + ": " + TTF_GetError();
        return false;
    }
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    fonts_[32] = probe;
    path_ = path;
    return true;
}

TTF_Font* FontCache::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (font) fonts_[pixelSize] = font;
    return font;
}

}  // namespace madobe
