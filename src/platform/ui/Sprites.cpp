#include "platform/ui/Sprites.hpp"

namespace madobe {

namespace {
std::shared_ptr<SpriteLoader>& InstalledLoader() {
    static std::shared_ptr<SpriteLoader> loader;
    return loader;
}
}  // namespace

void Sprites::Install(std::shared_ptr<SpriteLoader> loader) { InstalledLoader() = std::move(loader); }

bool Sprites::HasLoader() { return InstalledLoader() != nullptr; }

std::shared_ptr<Sprite> Sprites::Load(const std::string& assetPath) {
    // a copy, so a loader that swaps itself out while loading stays alive until it returns
    const std::shared_ptr<SpriteLoader> loader = InstalledLoader();
    if (loader) {
        // the loader has reported a refusal; an empty picture lets the scene finish building
        if (auto sprite = loader->Load(assetPath)) return sprite;
        return Sprite::Solid(1, 1, Color{1, 1, 1, 0}, assetPath);
    }
    return Sprite::Solid(1, 1, Color::White(), assetPath);
}

void Sprites::Preload(const std::string& assetPath) {
    const std::shared_ptr<SpriteLoader> loader = InstalledLoader();
    if (loader) loader->Preload(assetPath);
}

std::shared_ptr<Sprite> Sprites::LoadFile(const std::filesystem::path& file) {
    const std::shared_ptr<SpriteLoader> loader = InstalledLoader();
    if (loader) return loader->LoadFile(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return Sprite::Solid(1, 1, Color::White(), file.string());
}

}  // namespace madobe
