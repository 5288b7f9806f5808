/*
 * Keeps one open handle of the game's font per pixel size and lends it out; the handles stay owned
 * here until the destructor or the next successful Open. For starts from the font At returns and
 * turns to a separate map of fallback fonts only for a glyph that font lacks. Open comes first, as
 * At loads from the path it stores.
 */
#include "platform/render/FontCache.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/render/FontFinder.hpp"

namespace madobe {

FontCache::~FontCache() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    for (auto& [key, font] : fallbacks_) TTF_CloseFont(font);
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
    // Handles lent out earlier dangle from here on; a failed probe returned above, so the old font
    // then stays usable.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    for (auto& [key, font] : fallbacks_) TTF_CloseFont(font);
    fallbacks_.clear();
    fallbackFile_.clear();
    fonts_[32] = probe;
    path_ = path;
    return true;
}

TTF_Font* FontCache::At(int pixelSize) {
    // Sizes 2 and 4 both become 4 and share one entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (font) fonts_[pixelSize] = font;
    return font;
}

TTF_Font* FontCache::For(unsigned codepoint, int pixelSize) {
    TTF_Font* own = At(pixelSize);
    if (!own || codepoint < 0x20 || TTF_GlyphIsProvided32(own, codepoint)) return own;
    auto known = fallbackFile_.find(codepoint);
    if (known == fallbackFile_.end()) {
        std::string file = FontFinder::ForCharacter(codepoint);
        // An empty entry means the game's own font draws it, and stops repeated searches.
        if (file == path_) file.clear();
        known = fallbackFile_.emplace(codepoint, std::move(file)).first;
    }
    if (known->second.empty()) return own;
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_pair(known->second, pixelSize);
    if (auto it = fallbacks_.find(key); it != fallbacks_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(known->second.c_str(), pixelSize);
    if (!font) {
        // One failed open gives up the fallback for this codepoint at every size.
        known->second.clear();
        return own;
    }
    fallbacks_[key] = font;
    return font;
}

}  // namespace madobe
