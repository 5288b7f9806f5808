#include "platform/render/SdlSpriteLoader.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <fstream>

#include "platform/log/Log.hpp"
#include "platform/object/Assets.hpp"
#include "platform/render/SurfacePixels.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

namespace {

// The number of a plain pixel length attribute (width="860" or "860px") of the tag; 0 for a
// missing one or one in other units.
int PixelAttribute(const std::string& tag, const char* name) {
    const std::string key = std::string(" ") + name + "=";
    std::size_t at = tag.find(key);
    if (at == std::string::npos) {
        // attributes may be separated by any white space
        for (const char* sep : {"\n", "\t", "\r"}) {
            at = tag.find(std::string(sep) + name + "=");
            if (at != std::string::npos) break;
        }
    }
    if (at == std::string::npos) return 0;
    at += key.size();
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return 0;
    const char quote = tag[at];
    const std::size_t end = tag.find(quote, at + 1);
    if (end == std::string::npos) return 0;
    const std::string value = tag.substr(at + 1, end - at - 1);
    char* rest = nullptr;
    const double v = std::strtod(value.c_str(), &rest);
    if (rest == value.c_str() || v <= 0 || v > 1 << 14) return 0;
    if (*rest != '\0' && std::strcmp(rest, "px") != 0) return 0;
    return static_cast<int>(v);  // as the rasteriser sizes a picture of its own size
}

// The picture's own size from its root tag, without rasterising it.
bool SvgSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t open = head.find("<svg");
    if (open == std::string::npos) return false;
    const std::size_t close = head.find('>', open);
    if (close == std::string::npos) return false;
    const std::string tag = head.substr(open, close - open);
    width = PixelAttribute(tag, "width");
    height = PixelAttribute(tag, "height");
    return width > 0 && height > 0;
}

}  // namespace

std::shared_ptr<Sprite> SdlSpriteLoader::Cached(const std::string& assetPath) {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(assetPath);
    return it == cache_.end() ? nullptr : it->second;
}

// A drawn picture (SVG) is only sized here, from its own tag: it is made at the size it is
// shown, when it is first shown, and for a hit test at the size asked. Anything else is decoded.
std::shared_ptr<Sprite> SdlSpriteLoader::Decode(const std::string& assetPath) {
    const std::string file = Assets::Path(assetPath).string();
    std::shared_ptr<Sprite> sprite;
    int w = 0, h = 0;
    if (IsSvg(file) && SvgSize(file, w, h)) {
        sprite = std::make_shared<Sprite>(assetPath, w, h);
    } else if (SDL_Surface* surface = LoadSurface(file, 0, 0)) {
        sprite = std::make_shared<Sprite>(assetPath, surface->w, surface->h);
        if (!IsSvg(file)) sprite->SetPixels(SurfaceToRgba(surface));
        SDL_FreeSurface(surface);
    }
    if (sprite && IsSvg(file)) {
        sprite->SetRasteriser([file](int width, int height) {
            std::vector<std::uint8_t> rgba;
            if (SDL_Surface* s = LoadSurface(file, width, height)) {
                if (s->w == width && s->h == height) rgba = SurfaceToRgba(s);
                SDL_FreeSurface(s);
            }
            return rgba;
        });
    }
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
