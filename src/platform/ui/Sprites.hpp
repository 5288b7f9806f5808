#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteLoader.hpp"

namespace madobe {

// The process-wide way from an asset path to a sprite. Scenes call Load; the front end
// installs the loader. Main thread only, but for Preload.
class Sprites {
public:
    // nullptr removes the loader
    static void Install(std::shared_ptr<SpriteLoader> loader);
    static bool HasLoader();
    // Without a loader (headless tests) every path gives a fresh 1x1 white readable sprite
    // carrying the path, so scenes build and hit tests run without any art. A path the loader
    // refuses gives a clear 1x1 sprite; the loader has reported it.
    static std::shared_ptr<Sprite> Load(const std::string& assetPath);
    // Any thread, while the loader stays installed: readies a sprite so that its Load is quick.
    static void Preload(const std::string& assetPath);
    // A picture file outside the assets, never cached; nullptr when it will not load. Without
    // a loader an existing file gives a 1x1 sprite carrying its path.
    static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file);
};

}  // namespace madobe
