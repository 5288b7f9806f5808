#include "platform/render/SdlSpriteLoader.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/render/SurfacePixels.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

std::shared_ptr<Sprite> SdlSpriteLoader::Load(const std::string& assetPath) {
    if (auto it = cache_.find(assetPath); it != cache_.end()) return it->second;
    const std::string file = Assets::Path(assetPath).string();
    SDL_Surface* surface = LoadSurface(file, 0, 0);
    if (!surface) {
        const std::string message = "cannot load sprite " + file + ": " + IMG_GetError();
        if (onFailure_) {
            onFailure_(message);
        } else {
            Log::Error(message);
        }
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(assetPath, surface->w, surface->h);
    sprite->SetPixels(SurfaceToRgba(surface));
    SDL_FreeSurface(surface);
    cache_[assetPath] = sprite;
    return sprite;
}

}  // namespace madobe

namespace madobe {

std::shared_ptr<Sprite> SdlSpriteLoader::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* surface = LoadSurface(file.string(), 0, 0);
    if (!surface) {
        Log::Error("cannot load picture " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    // The renderer keeps textures by sprite path; the same file may hold a new picture next
    // time, so every load gets a path of its own.
    auto sprite = std::make_shared<Sprite>(file.string() + "#" + std::to_string(++files_), surface->w, surface->h);
    sprite->SetPixels(SurfaceToRgba(surface));
    SDL_FreeSurface(surface);
    return sprite;
}

}  // namespace madobe
