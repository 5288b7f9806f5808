#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <utility>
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
    // the font to draw `codepoint` with at that size: the game's font when it has the glyph,
    // else a fallback found through fontconfig (each looked up once), else the game's font
    TTF_Font* For(unsigned codepoint, int pixelSize);
    const std::string& path() const { return path_; }

    static std::string DefaultPath();

private:
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    std::map<unsigned, std::string> fallbackFile_;                  // by codepoint; "" when none has it
    std::map<std::pair<std::string, int>, TTF_Font*> fallbacks_;  // by file and size
};

}  // namespace madobe
