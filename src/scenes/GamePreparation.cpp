#include "scenes/GamePreparation.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/object/Assets.hpp"
#include "platform/object/ScenePreparation.hpp"
#include "platform/ui/Sprites.hpp"

namespace madobe {

namespace {
// the sprite folders the sill and its panels, overlay and adverts draw from
const char* const kFolders[] = {"room", "ui", "cacti", "pots", "items", "soils", "coins", "howto", "loading", "ads"};
}  // namespace

void GamePreparation::Prepare(ScenePreparation& preparation) {
    if (!Sprites::HasLoader()) return;  // headless tests draw nothing
    for (const char* folder : kFolders) {
        const std::string group = std::string("sprites/") + folder;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Path(group), ec)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".svg" && ext != ".png") continue;
            const std::string path = group + "/" + entry.path().filename().string();
            // the bigger the file, the longer it takes to decode
            const float weight = 1 + static_cast<float>(entry.file_size(ec)) / 20000;
            preparation.InBackground(weight, [path] { Sprites::Preload(path); });
        }
    }
}

}  // namespace madobe
