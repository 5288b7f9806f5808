#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object/Vec.hpp"
#include "platform/object/WorldSystem.hpp"
#include "platform/render/FontCache.hpp"

namespace madobe {

class World;
class RenderDevice;
class Image;
class Text;
class GameObject;
class Sprite;

// Draws every active Image and Text of the loaded scenes in draw order (depth first, sibling
// order) from the 1080 x 1920 canvas onto the device, letterboxed. SVG sprites are rasterised
// at the size they are drawn at, and labels are rasterised once until they change.
class Renderer : public WorldSystem {
public:
    explicit Renderer(World& world) : world_(world) {}
    ~Renderer() override;
    static Renderer& Get();

    // the device must outlive the renderer's use of it
    bool Attach(RenderDevice& device, const std::string& fontPath, std::string& error);
    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(ObjectId id) override;

    void Draw();
    // counters for tests and the per-frame debug line
    std::size_t texturesRasterised() const { return texturesRasterised_; }
    std::size_t labelsRasterised() const { return labelsRasterised_; }

    static constexpr Color kLetterbox{0.18f, 0.15f, 0.13f, 1};
    static constexpr Color kCanvas{0.965f, 0.918f, 0.824f, 1};

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        bool opaque = false;
        SDL_Rect painted{0, 0, 1 << 20, 1 << 20};  // the part with any visible pixel
    };
    static constexpr int kRasterisePerFrame = 3;
    static constexpr float kMaxWindows = 4;  // a picture larger than this many windows is not drawn
    bool TooLarge(const GameObject& obj, Vec2 a, Vec2 b, Vec2 c);
    std::unordered_set<std::uint32_t> tooLarge_;  // objects already logged
    bool CoveredByBackdrop();
    void DrawTree(GameObject& obj, const SDL_Rect& clip);
    void DrawImage(const Image& image, GameObject& obj);
    void DrawText(const Text& text, GameObject& obj);
    void DrawQuads(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const SDL_Rect& painted);
    Texture* SpriteTexture(const Sprite& sprite, float pixelsPerTexel);
    void Evict();
    void TrackVisibility(GameObject& obj, Vec2 lo, Vec2 hi);

    World& world_;
    RenderDevice* device_ = nullptr;
    FontCache fonts_;
    std::map<std::string, Texture> spriteTextures_;
    std::unordered_map<std::string, Texture> labelTextures_;
    std::unordered_map<std::uint64_t, bool> visible_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t frame_ = 0;
    int rasterisedThisFrame_ = 0;
    std::size_t texturesRasterised_ = 0;
    std::size_t labelsRasterised_ = 0;
};

}  // namespace madobe
