#include "platform/render/SdlSpriteLoader.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <thread>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/render/SurfacePixels.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

std::shared_ptr<Sprite> SdlSpriteLoader::Cached(const std::string& assetPath) {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(assetPath);
    return it == cache_.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SdlSpriteLoader::Decode(const std::string& assetPath) {
    SDL_Surface* surface = LoadSurface(Assets::Path(assetPath).string(), 0, 0);
    if (!surface) return nullptr;
    auto sprite = std::make_shared<Sprite>(assetPath, surface->w, surface->h);
    sprite->SetPixels(SurfaceToRgba(surface));
    SDL_FreeSurface(surface);
    return sprite;
}

std::shared_ptr<Sprite> SdlSpriteLoader::Load(const std::string& assetPath) {
    if (auto sprite = Cached(assetPath)) return sprite;
    auto sprite = Decode(assetPath);
    if (!sprite) {
        const std::string message = "cannot load sprite " + Assets::Path(assetPath).string() + ": " + IMG_GetError();
        if (onFailure_) {
            onFailure_(message);
        } else {
            Log::Error(message);
        }
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    return cache_.emplace(assetPath, std::move(sprite)).first->second;
}

void SdlSpriteLoader::Preload(const std::string& assetPath) {
    if (Cached(assetPath)) return;
    auto sprite = Decode(assetPath);
    // SDL keeps a failure's text per thread; a worker that SDL did not start frees it here
    if (std::this_thread::get_id() != owner_) SDL_TLSCleanup();
    if (!sprite) return;
    std::lock_guard lock(mutex_);
    cache_.emplace(assetPath, std::move(sprite));  // a Load that came first keeps its own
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
