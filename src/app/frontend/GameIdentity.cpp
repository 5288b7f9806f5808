/*
 * Tells the engine where this game's assets are found and which folder holds its data.
 */
#include "app/frontend/GameIdentity.hpp"

#include "platform/object/Assets.hpp"
#include "platform/object/DataDirectory.hpp"

// the install's data folder from the program's own (cmake/install.cmake)
#ifndef MADOBE_DATA_FROM_BIN
#define MADOBE_DATA_FROM_BIN "../share/madobe"
#endif

namespace madobe {

void GameIdentity::PlaceAssets() {
    Assets::Configure({"MADOBE_ASSETS", MADOBE_DATA_FROM_BIN,
                       "install the madobe-data package, or set MADOBE_ASSETS to the assets folder"});
}

std::filesystem::path GameIdentity::DataFolder(const std::filesystem::path& chosen) {
    // Only an empty path falls back to the default; any other is returned unchanged, neither
    // checked nor created here.
    return chosen.empty() ? DataDirectory::Default(kName) : chosen;
}

}  // namespace madobe
