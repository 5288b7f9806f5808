#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace madobe {

// Finds the game's font through fontconfig: the rounded gothic when it is installed, else the
// best Japanese font there is. Empty when no installed font covers Japanese.
class FontFinder {
public:
    static constexpr const char* kRoundedFamily = "MotoyaLMaru";

    // The system's fonts, or with `onlyDirs` only the fonts in those folders.
    static std::string Find(const std::vector<std::filesystem::path>& onlyDirs = {});
};

}  // namespace madobe
