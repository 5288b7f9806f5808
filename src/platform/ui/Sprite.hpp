#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Vec.hpp"

namespace madobe {

// A rectangle in texture pixels. y counts from the BOTTOM row of the texture upwards, so a
// rect at y 0 starts on the last row of the image file. The hit-test mapping of masked images
// works in this space; the renderer flips it for SDL's top-down source rects.
struct SpriteRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const SpriteRect&) const = default;
};

// The nine-slice border in texture pixels, measured inwards from each edge of the rect.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A picture: a part of a texture, with its slicing border and, when the loader kept them, the
// texture's pixels on the CPU for hit tests. A drawn picture (SVG) keeps none: it is made at the
// size asked, when first asked. Shared between images by shared_ptr.
class Sprite {
public:
    Sprite() = default;
    // the rect covers the whole texture; no pixels are kept
    Sprite(std::string path, int textureWidth, int textureHeight);

    // A readable sprite over the whole texture. rgba holds width * height RGBA8 texels with the
    // TOP row first, as image files and SDL surfaces store them; a wrong length gives no pixels.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                              std::string path = {});
    static std::shared_ptr<Sprite> Solid(int width, int height, Color color, std::string path = {});

    std::string path;  // the asset it came from, for messages and the renderer's cache
    int textureWidth = 0;
    int textureHeight = 0;
    SpriteRect rect;
    SpriteBorder border;
    float pixelsPerUnit = 1;

    // Replaces the CPU copy (same layout as FromPixels); false and no change on a wrong length.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    void DropPixels();

    // Makes the picture at width x height (RGBA8, top row first; empty on failure). Set by a
    // loader whose pictures are drawn at any size; safe to call from any thread.
    using Rasteriser = std::function<std::vector<std::uint8_t>(int width, int height)>;
    void SetRasteriser(Rasteriser rasteriser) { rasteriser_ = std::move(rasteriser); }

    bool readable() const { return !pixels_.empty() || rasteriser_ != nullptr; }
    // x, y in texture pixels from the bottom-left corner. Outside the texture the nearest edge
    // texel answers, as a clamped sampler would. An unreadable sprite answers transparent black.
    Color GetPixel(int x, int y) const;
    // The same point of the picture as drawn width x height pixels large: a drawn picture is made
    // at that size (kept for the next question at the same size), a stored one answers its texel.
    Color GetPixelAt(float x, float y, int width, int height) const;

    // the renderer's number for this picture, given on its first draw
    mutable std::uint32_t drawId = 0;
    // top row first, empty when not readable
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    std::vector<std::uint8_t> pixels_;
    Rasteriser rasteriser_;
    // the drawn picture at the size of the last hit test
    mutable int madeWidth_ = 0;
    mutable int madeHeight_ = 0;
    mutable std::vector<std::uint8_t> made_;
};

}  // namespace madobe
