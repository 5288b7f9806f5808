#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace madobe {

// Finds the game's font through fontconfig (in a browser: in the site's data): the rounded gothic when it is installed, else the
// best Japanese font there is. Empty when no installed font covers Japanese.
class FontFinder {
public:
    static constexpr const char* kRoundedFamily = "MotoyaLMaru";
    static constexpr const char* kRoundedFile = "MTLmr3m.ttf";     // the files the web build ships
    static constexpr const char* kFallbackFile = "DejaVuSans.ttf";

    // The system's fonts, or with `onlyDirs` only the fonts in those folders.
    static std::string Find(const std::vector<std::filesystem::path>& onlyDirs = {});
    // A font that has the character `codepoint`, for a glyph the game's font lacks (a Latin
    // sign such as the yen sign in a Japanese font); empty when no installed font has it.
    static std::string ForCharacter(unsigned codepoint);
};

}  // namespace madobe
