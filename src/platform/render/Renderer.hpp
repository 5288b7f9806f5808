#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object/ObjectId.hpp"
#include "platform/object/Vec.hpp"
#include "platform/object/WorldSystem.hpp"
#include "platform/render/DirtyRegions.hpp"
#include "platform/render/FontCache.hpp"

namespace madobe {

class World;
class RenderDevice;
class Image;
class Text;
class GameObject;
class Sprite;
class TweenService;

// Draws every active Image and Text of the loaded scenes in draw order (depth first, sibling
// order) from the canvas onto the device, letterboxed. SVG sprites are rasterised
// at the size they are drawn at, when they are first drawn; the pictures a frame needs for the
// first time are rasterised together on the spare cores. Labels are rasterised once until they
// change.
class Renderer : public WorldSystem {
public:
    explicit Renderer(World& world) : world_(world) {}
    ~Renderer() override;
    static Renderer& Get();

    // the device must outlive the renderer's use of it
    bool Attach(RenderDevice& device, const std::string& fontPath, std::string& error);
    void OnPhase(FramePhase phase) override;

    void Draw();
    // Whether the last frame was drawn: a frame that would look exactly as the one before is
    // not drawn again (a loop with nothing to show may then sleep).
    bool drewLastFrame() const { return drew_; }
    // whether the last drawn frame drew only the rectangles that changed
    bool lastFramePartial() const { return partial_; }
    // the next frame is drawn in full even if nothing changed (the window was uncovered or resized)
    void Invalidate() { redraw_ = true; }
    // On a device that keeps its pixels between frames, a frame redraws only the rectangles
    // that changed (on by default); off, every changed frame is drawn in full.
    void SetDirtyRegions(bool on) { dirtyRegions_ = on; }
    // a hidden window draws nothing; shown again, it draws its next frame in full
    void SetSuspended(bool suspended);
    // The keyboard's focus ring, drawn over everything around a canvas rect (x right and y down
    // from the canvas's top-left); none while nothing has the focus.
    struct FocusRing {
        float x = 0, y = 0, w = 0, h = 0;
        bool operator==(const FocusRing&) const = default;
    };
    void SetFocusRing(std::optional<FocusRing> ring);
    const std::optional<FocusRing>& focusRing() const { return focusRing_; }
    // counters for tests and the per-frame debug line
    std::size_t texturesRasterised() const { return texturesRasterised_; }
    std::size_t labelsRasterised() const { return labelsRasterised_; }

    static constexpr Color kLetterbox{0.18f, 0.15f, 0.13f, 1};
    static constexpr Color kCanvas{0.965f, 0.918f, 0.824f, 1};

private:
    void DrawFocusRing(SDL_Renderer* r, Vec2 origin, Vec2 size) const;
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        bool opaque = false;
        bool uniform = false;  // every pixel the same
        SDL_Rect painted{0, 0, 1 << 20, 1 << 20};  // the part with any visible pixel
    };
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
    // one draw of the frame, in draw order: quads of a texture (or plain fills) in a clip
    struct Command {
        SDL_Rect clip;
        Texture* texture = nullptr;
        std::uint64_t key = 0;  // the sprite texture still being made, when texture is null
        bool fill = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    static constexpr int kRasterisePerFrame = 3;
    static constexpr float kMaxWindows = 4;  // a picture larger than this many windows is not drawn
    bool TooLarge(const GameObject& obj, Vec2 a, Vec2 b, Vec2 c);
    std::unordered_set<std::uint32_t> tooLarge_;  // objects already logged
    // How much larger than now a subtree will be drawn by the scale tweens running on it (1
    // when none), and whether any does: its pictures are made once at the largest size and
    // scaled on the way, not made again at every size.
    struct Reach {
        float factor = 1;
        bool animated = false;
        bool ahead = false;  // inside a subtree marked to be drawn ahead
    };
    void Collect(GameObject& obj, const SDL_Rect& clip, Reach reach);
    void DrawAhead();
    void Ahead(GameObject& obj, float scale);
    void CollectImage(const Image& image, GameObject& obj, const SDL_Rect& clip, Reach reach);
    void CollectText(const Text& text, GameObject& obj, const SDL_Rect& clip, Reach reach);
    void NoteFirstGraphic(const Image* image, GameObject& obj);
    void MakeTextures();
    void DrawQuads(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count, const SDL_Rect& painted);
    Texture* SpriteTexture(const std::shared_ptr<Sprite>& sprite, float pixelsPerTexel, Reach reach,
                           std::uint64_t& key);
    void Evict();
    void Survey(const Command& c, SDL_Rect& bounds);
    void DrawAll(const SDL_Rect& clip, bool covered);
    void DrawPart(const SDL_Rect& part, bool covered);
    void TrackVisibility(GameObject& obj, Vec2 lo, Vec2 hi);

    World& world_;
    RenderDevice* device_ = nullptr;
    const TweenService* tweens_ = nullptr;  // this frame's, when the world has one
    FontCache fonts_;
    std::map<std::uint64_t, Texture> spriteTextures_;  // by picture number, then size
    std::unordered_map<std::string, Texture> labelTextures_;
    std::vector<Job> jobs_;
    std::vector<ObjectId> ahead_;  // hidden subtrees met this frame whose pictures are made ahead
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> bounds_;  // by command: the pixels it may touch
    DirtyRegions regions_;          // what this frame changes from the one on screen
    bool dirtyRegions_ = true;
    bool redraw_ = true;
    std::optional<FocusRing> focusRing_;
    bool drew_ = false;
    bool partial_ = false;
    bool suspended_ = false;
    std::vector<int> indices_;
    bool seenGraphic_ = false;  // the first Image or Text of the frame has been met
    int backdrop_ = -1;         // the command of an opaque-looking picture over the whole canvas
    std::uint64_t frame_ = 0;
    std::size_t texturesRasterised_ = 0;
    std::size_t labelsRasterised_ = 0;
};

}  // namespace madobe
