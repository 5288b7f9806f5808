#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/object/ObjectId.hpp"
#include "platform/object/Vec.hpp"
#include "platform/object/WorldSystem.hpp"
#include "platform/render/DirtyRegions.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/FontCache.hpp"
#include "platform/render/RetainedLayer.hpp"
#include "platform/render/TextureCache.hpp"

namespace madobe {

class World;
class RenderDevice;
class Image;
class Text;
class GameObject;
class Sprite;
class TweenService;

// Draws every active Image and Text of the loaded scenes in draw order (depth first, sibling
// order) from the canvas onto the device, letterboxed. Each frame the scenes are walked into a
// DrawList, whose pictures and labels come from the TextureCache (SVG sprites rasterised at the
// size they are drawn at, the new ones of a frame together on the spare cores); then only the
// parts of the screen that changed are drawn again, over the retained layer where it serves.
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
    // On such a device the settled first draws of a frame are kept in a retained layer and
    // copied from there (on by default); off, they are drawn each time (the layer is kept).
    void SetLayers(bool on) { layers_ = on; }
    // how many frames so far were drawn over a retained layer, and how many layers were made
    std::size_t framesOverLayer() const { return framesOverLayer_; }
    std::size_t layersMade() const { return layer_.made(); }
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
    std::size_t texturesRasterised() const { return textures_.texturesRasterised(); }
    std::size_t labelsRasterised() const { return textures_.labelsRasterised(); }

    static constexpr Color kLetterbox{0.18f, 0.15f, 0.13f, 1};
    static constexpr Color kCanvas{0.965f, 0.918f, 0.824f, 1};

private:
    void DrawFocusRing(SDL_Renderer* r, Vec2 origin, Vec2 size) const;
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
    void DrawBackground(bool covered);
    void DrawAll(const SDL_Rect& clip, bool covered, bool layered);
    void DrawPart(const SDL_Rect& part, bool covered, bool layered);
    bool LayerReady(const SDL_Rect& clip);
    void TrackVisibility(GameObject& obj, Vec2 lo, Vec2 hi);

    World& world_;
    RenderDevice* device_ = nullptr;
    const TweenService* tweens_ = nullptr;  // this frame's, when the world has one
    FontCache fonts_;
    TextureCache textures_;
    std::vector<ObjectId> ahead_;  // hidden subtrees met this frame whose pictures are made ahead
    DrawList draws_;
    DirtyRegions regions_;          // what this frame changes from the one on screen
    RetainedLayer layer_;
    bool dirtyRegions_ = true;
    bool layers_ = true;
    std::vector<std::uint32_t> rest_;  // the draws over the layer in a part
    std::size_t framesOverLayer_ = 0;
    std::size_t partsOverLayer_ = 0;
    bool redraw_ = true;
    std::optional<FocusRing> focusRing_;
    bool drew_ = false;
    bool partial_ = false;
    bool suspended_ = false;
    bool seenGraphic_ = false;  // the first Image or Text of the frame has been met
    int backdrop_ = -1;         // the command of an opaque-looking picture over the whole canvas
};

}  // namespace madobe
