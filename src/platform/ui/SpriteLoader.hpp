#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace madobe {

class Sprite;

// Turns an asset path into a sprite. The SDL layer installs the real one through Sprites;
// reporting a sprite that will not load is the loader's job.
class SpriteLoader {
public:
    virtual ~SpriteLoader() = default;
    virtual std::shared_ptr<Sprite> Load(const std::string& assetPath) = 0;
    // Any thread: does the slow part of a later Load now (a loading screen's worker calls it).
    // Failing quietly is fine; the Load on the main thread reports it.
    virtual void Preload(const std::string& assetPath) {}
    // A picture the game made itself (a screen capture), read afresh on every call; nullptr
    // when it will not load, which is no authoring fault. A loader of assets only has none.
    virtual std::shared_ptr<Sprite> LoadFile(const std::filesystem::path&) { return nullptr; }
};

}  // namespace madobe
