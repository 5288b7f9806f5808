#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace madobe {

// Where authored files (tables, sprites, sounds) are read from: $MADOBE_ASSETS when set, else
// where the install put them (share/madobe, or share/games/madobe, from the program's own
// folder), else, for a program in a build folder, that folder's link to the source's assets.
class Assets {
public:
    static std::filesystem::path Root();
    static std::filesystem::path Path(const std::string& relative);
    static void SetRoot(std::filesystem::path root);
    // what to tell the player when the data is not where it is looked for; nullopt when it is
    static std::optional<std::string> Missing();
};

}  // namespace madobe
