#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>

namespace madobe {

// One open TTF font per pixel size, from the game's font file.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // false (and a message) when the file cannot be opened as a font
    bool Open(const std::string& path, std::string& error);
    TTF_Font* At(int pixelSize);
    const std::string& path() const { return path_; }

    static std::string DefaultPath();

private:
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace madobe
