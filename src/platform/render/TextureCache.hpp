#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace madobe {

class Sprite;

// a texture the renderer draws from, with what its pixels say about it
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
    bool opaque = false;
    bool uniform = false;                       // every pixel the same
    SDL_Rect painted{0, 0, 1 << 20, 1 << 20};  // the part with any visible pixel
};

// The textures of the pictures and labels on screen. A picture is kept by its number and the
// size it is drawn at; a picture not made yet is asked for during the frame and made with the
// others of the frame together, on the spare cores. Labels are kept by their text and layout.
// What is not drawn for a few seconds goes.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void NextFrame() { ++frame_; }
    std::uint64_t frame() const { return frame_; }

    // The texture of a picture drawn at pixelsPerTexel window pixels per texture pixel, or null
    // with the key of the one being made this frame, or null and key 0 for nothing. Under a
    // scale tween (animated) it is made once at `reach` times the size.
    CachedTexture* Picture(const std::shared_ptr<Sprite>& sprite, float pixelsPerTexel, bool animated,
                           float reach, std::uint64_t& key);
    // a texture made this frame, by its key
    CachedTexture* Made(std::uint64_t key);
    // makes the pictures asked for since the last call
    void MakeAsked(SDL_Renderer* renderer);
    // keeps only the first `count` pictures asked for (the rest are asked again later)
    void KeepAsked(std::size_t count);

    CachedTexture* Label(const std::string& key);
    // takes the surface
    CachedTexture* AddLabel(SDL_Renderer* renderer, const std::string& key, SDL_Surface* surface, int width,
                            int height);

    void Evict();

    std::size_t texturesRasterised() const { return texturesRasterised_; }
    std::size_t labelsRasterised() const { return labelsRasterised_; }

private:
    // a picture to make this frame, on any thread
    struct Job {
        std::uint64_t key = 0;
        std::shared_ptr<const Sprite> sprite;
        std::string file;
        int width = 0;
        int height = 0;
        SDL_Surface* surface = nullptr;  // the result, in the target's format
        bool opaque = false;
        bool uniform = false;
        SDL_Rect painted{0, 0, 0, 0};
    };
    static constexpr int kRasterisePerFrame = 3;

    std::map<std::uint64_t, CachedTexture> sprites_;  // by picture number, then size
    std::unordered_map<std::string, CachedTexture> labels_;
    std::vector<Job> jobs_;
    std::uint64_t frame_ = 0;
    std::size_t texturesRasterised_ = 0;
    std::size_t labelsRasterised_ = 0;
};

}  // namespace madobe
