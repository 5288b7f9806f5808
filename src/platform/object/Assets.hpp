#pragma once

#include <filesystem>
#include <string>

namespace madobe {

// Where authored files (tables, sprites, sounds) are read from: $MADOBE_ASSETS when set, else
// share/madobe beside an installed binary, else the assets folder of the source tree the game
// was built from.
class Assets {
public:
    static std::filesystem::path Root();
    static std::filesystem::path Path(const std::string& relative);
    static void SetRoot(std::filesystem::path root);
};

}  // namespace madobe
