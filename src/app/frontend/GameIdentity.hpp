#pragma once

#include <filesystem>

#include "platform/object/Vec.hpp"

namespace madobe {

// What the engine is told of the game it runs, which it would otherwise not know: the game's
// name (its data folder, its folder in the pictures folder, its pictures' names), where its
// data is installed, and the canvas its scenes are authored on.
class GameIdentity {
public:
    static constexpr const char* kName = "madobe";
    // portrait, origin at the centre, y up: every position in the scenes is in this space
    static constexpr Vec2 kCanvas{1080, 1920};

    // where the assets are looked for: $MADOBE_ASSETS, the installed data, a build folder's link
    static void PlaceAssets();
    // the command line's data folder, else the desktop's place for the game's name
    static std::filesystem::path DataFolder(const std::filesystem::path& chosen);
};

}  // namespace madobe
