#include "platform/render/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/object/Assets.hpp"
#include "platform/render/SurfacePixels.hpp"
#include "platform/thread/ParallelFor.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

namespace {

// Whether every pixel is opaque, the rectangle that holds every pixel that is not fully
// transparent (blitting only that skips the empty margins of a sprite), and whether every
// pixel is the same (a plain colour looks the same however it is stretched).
bool Opaque(SDL_Surface* rgba, SDL_Rect& painted, bool& uniform) {
    bool opaque = true;
    uniform = true;
    const Uint32 first = rgba->w > 0 && rgba->h > 0 ? *static_cast<const Uint32*>(rgba->pixels) : 0;
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const Uint32 a = row[x] >> 24;
            if (a != 0xff) opaque = false;
            if (row[x] != first) uniform = false;
            if (a != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    painted = maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    return opaque;
}

// Textures in the target's own pixel layout blit without a per-pixel conversion, which on the
// software renderer is the difference between a copy and a slow generic loop.
SDL_Surface* InTargetFormat(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}


// Every picture gets a number once, shared by every renderer, so the texture cache is looked
// up by (number, size) without building a string per image per frame. Pictures from the same
// file share a number; pictures made in memory each get their own.
std::uint32_t PictureNumber(const Sprite& sprite) {
    if (sprite.drawId != 0) return sprite.drawId;
    static std::unordered_map<std::string, std::uint32_t> byPath;
    static std::uint32_t next = 1;
    if (sprite.path.empty()) {
        sprite.drawId = next++;
    } else {
        auto [it, added] = byPath.try_emplace(sprite.path, next);
        if (added) ++next;
        sprite.drawId = it->second;
    }
    return sprite.drawId;
}

constexpr int kSizeBits = 13;  // sizes are clamped to 4096
std::uint64_t TextureKey(std::uint32_t picture, int w, int h) {
    return (static_cast<std::uint64_t>(picture) << (2 * kSizeBits)) | (static_cast<std::uint64_t>(w) << kSizeBits) |
           static_cast<std::uint64_t>(h);
}

// The picture's pixels as a surface in the target's format: an SVG rasterised at the size, a
// stored picture copied, an image file decoded. Runs on worker threads.
SDL_Surface* MakeSurface(const Sprite& sprite, const std::string& file, int w, int h) {
    const bool svg = IsSvg(sprite.path);
    SDL_Surface* surface = nullptr;
    if (!sprite.path.empty() && (svg || sprite.pixels().empty())) {
        surface = LoadSurface(file, svg ? w : 0, svg ? h : 0);
    }
    if (!surface && !sprite.pixels().empty()) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, sprite.textureWidth, sprite.textureHeight, 32,
                                                 SDL_PIXELFORMAT_ABGR8888);
        if (surface) {
            SDL_LockSurface(surface);
            const auto& px = sprite.pixels();
            for (int y = 0; y < sprite.textureHeight; ++y) {
                std::copy_n(px.data() + static_cast<std::size_t>(y) * sprite.textureWidth * 4,
                            static_cast<std::size_t>(sprite.textureWidth) * 4,
                            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch);
            }
            SDL_UnlockSurface(surface);
        }
    }
    return surface ? InTargetFormat(surface) : nullptr;
}

}  // namespace


TextureCache::~TextureCache() {
    for (auto& [key, t] : sprites_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : labels_) SDL_DestroyTexture(t.texture);
}


// SVG sprites are rasterised at exactly the size they are drawn, so a still picture is a plain
// blit. Under a scale tween the picture is made once at the largest size the tween gives it
// (or a larger one already made stands in) and scaled. A size not seen before costs a
// rasterisation; beyond a few per frame the nearest size already made stands in, scaled,
// until the budget allows the exact one.
// Null with the key of the texture being made this frame, or null and key 0 for nothing.
CachedTexture* TextureCache::Picture(const std::shared_ptr<Sprite>& spritePtr, float pixelsPerTexel, bool animated,
                                     float reach, std::uint64_t& key) {
    const Sprite& sprite = *spritePtr;
    const bool svg = IsSvg(sprite.path);
    auto sized = [&](float ppt, int& w, int& h) {
        const float k = std::clamp(ppt, 1.0f / 64, 4.0f);
        w = std::clamp(static_cast<int>(std::ceil(sprite.textureWidth * k - 0.01f)), 1, 4096);
        h = std::clamp(static_cast<int>(std::ceil(sprite.textureHeight * k - 0.01f)), 1, 4096);
    };
    int tw = sprite.textureWidth;
    int th = sprite.textureHeight;
    if (svg) sized(pixelsPerTexel, tw, th);
    tw = std::clamp(tw, 0, 4096);
    th = std::clamp(th, 0, 4096);
    const std::uint32_t picture = PictureNumber(sprite);
    key = TextureKey(picture, tw, th);
    const auto first = sprites_.lower_bound(TextureKey(picture, 0, 0));
    const auto end = sprites_.lower_bound(TextureKey(picture + 1, 0, 0));
    if (svg && animated) {
        CachedTexture* fits = nullptr;
        for (auto it = first; it != end; ++it) {
            const CachedTexture& t = it->second;
            if (t.width >= tw && t.height >= th && (!fits || t.width < fits->width)) {
                fits = &it->second;
                key = it->first;
            }
        }
        if (fits) {
            fits->lastUsed = frame_;
            return fits;
        }
        sized(pixelsPerTexel * reach, tw, th);
        key = TextureKey(picture, tw, th);
    }
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    for (const Job& job : jobs_) {
        if (job.key == key) return nullptr;  // already asked for this frame
    }
    if (svg && static_cast<int>(jobs_.size()) >= kRasterisePerFrame) {
        CachedTexture* nearest = nullptr;
        std::uint64_t nearestKey = 0;
        for (auto it = first; it != end; ++it) {
            if (!nearest || std::abs(it->second.width - tw) < std::abs(nearest->width - tw)) {
                nearest = &it->second;
                nearestKey = it->first;
            }
        }
        if (nearest) {
            nearest->lastUsed = frame_;
            key = nearestKey;
            return nearest;
        }
    }
    if (sprite.path.empty() && sprite.pixels().empty()) {
        key = 0;
        return nullptr;
    }
    Job job;
    job.key = key;
    job.sprite = spritePtr;
    if (!sprite.path.empty()) job.file = Assets::Path(sprite.path).string();
    job.width = tw;
    job.height = th;
    jobs_.push_back(std::move(job));
    return nullptr;
}


// Makes the textures this frame asked for: the pixels on every core, the textures on this one.
void TextureCache::MakeAsked(SDL_Renderer* renderer) {
    if (jobs_.empty()) return;
    ParallelFor(
        jobs_.size(),
        [this](std::size_t i) {
            Job& job = jobs_[i];
            job.surface = MakeSurface(*job.sprite, job.file, job.width, job.height);
            if (job.surface) job.opaque = Opaque(job.surface, job.painted, job.uniform);
        },
        [] { SDL_TLSCleanup(); });  // SDL keeps its error text per thread
    for (Job& job : jobs_) {
        if (!job.surface) continue;
        CachedTexture t;
        t.texture = SDL_CreateTextureFromSurface(renderer, job.surface);
        t.width = job.surface->w;
        t.height = job.surface->h;
        t.lastUsed = frame_;
        t.painted = job.painted;
        SDL_FreeSurface(job.surface);
        job.surface = nullptr;
        if (!t.texture) continue;
        // an opaque picture (the wall) is copied, not blended
        SDL_SetTextureBlendMode(t.texture, job.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        static int opaqueMark = 1;
        if (job.opaque) SDL_SetTextureUserData(t.texture, &opaqueMark);
        t.opaque = job.opaque;
        t.uniform = job.uniform;
        ++texturesRasterised_;
        sprites_[job.key] = t;
    }
    jobs_.clear();
}

CachedTexture* TextureCache::Made(std::uint64_t key) {
    auto it = sprites_.find(key);
    return it == sprites_.end() ? nullptr : &it->second;
}

void TextureCache::KeepAsked(std::size_t count) {
    if (jobs_.size() > count) jobs_.resize(count);
}

CachedTexture* TextureCache::Label(const std::string& key) {
    auto it = labels_.find(key);
    if (it == labels_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

CachedTexture* TextureCache::AddLabel(SDL_Renderer* renderer, const std::string& key, SDL_Surface* surface, int width,
                                      int height) {
    CachedTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer, surface);
    t.width = width;
    t.height = height;
    t.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    ++labelsRasterised_;
    return &(labels_[key] = t);
}


// Textures not drawn for a few seconds go, so the caches follow what is on screen.
void TextureCache::Evict() {
    if (frame_ % 60 != 0) return;
    auto sweep = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > 300) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(sprites_);
    sweep(labels_);
}

}  // namespace madobe
