/*
 * Answers what colour a picture has at a point, from one of two sources: pixels_, a stored RGBA8
 * copy, or made_, a buffer that rasteriser_ draws on demand. GetPixel and GetPixelAt pass a
 * question to each other according to which source exists, stored pixels winning, and a sampled
 * answer ends in Texel. Both are const, yet a question may refill made_.
 */
#include "platform/ui/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace madobe {

// rect is declared after the sizes, so it starts from their clamped values: width -5 gives a rect
// 0 wide.
Sprite::Sprite(std::string spritePath, int width, int height)
    : path(std::move(spritePath)),
      textureWidth(std::max(0, width)),
      textureHeight(std::max(0, height)),
      rect{0, 0, static_cast<float>(textureWidth), static_cast<float>(textureHeight)} {}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string path) {
    auto sprite = std::make_shared<Sprite>(std::move(path), width, height);
    // The result is dropped: a wrong length still returns a sprite, only one without pixels.
    sprite->SetPixels(std::move(rgba));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Solid(int width, int height, Color color, std::string path) {
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128.
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    const std::uint8_t texel[4] = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = texel[i % 4];
    return FromPixels(width, height, std::move(rgba), std::move(path));
}

bool Sprite::SetPixels(std::vector<std::uint8_t> rgba) {
    const std::size_t expected = static_cast<std::size_t>(textureWidth) * textureHeight * 4;
    // Refusing a zero size keeps empty pixels_ meaning that nothing is stored.
    if (expected == 0 || rgba.size() != expected) return false;
    pixels_ = std::move(rgba);
    return true;
}

void Sprite::DropPixels() {
    pixels_.clear();
    // Without this readable() would stay true.
    rasteriser_ = nullptr;
    made_.clear();
}

namespace {
Color Texel(const std::vector<std::uint8_t>& px, int w, int h, int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    // With h 4, y 0 reads row 3.
    const int row = h - 1 - y;  // stored top row first
    const std::size_t at = (static_cast<std::size_t>(row) * w + x) * 4;
    return {px[at] / 255.0f, px[at + 1] / 255.0f, px[at + 2] / 255.0f, px[at + 3] / 255.0f};
}
}  // namespace

Color Sprite::GetPixelAt(float x, float y, int width, int height) const {
    // beyond the edge the edge answers, so far points need no exact int
    const auto near = [](float v, float limit) { return std::isfinite(v) ? std::clamp(v, -1.0f, limit) : 0.0f; };
    // GetPixel hands back only the opposite case, so the two cannot call each other for ever.
    if (!pixels_.empty() || !rasteriser_ || textureWidth <= 0 || textureHeight <= 0) {
        return GetPixel(static_cast<int>(std::floor(near(x, static_cast<float>(textureWidth)))),
                        static_cast<int>(std::floor(near(y, static_cast<float>(textureHeight)))));
    }
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    if (made_.empty() || madeWidth_ != width || madeHeight_ != height) {
        made_ = rasteriser_(width, height);
        madeWidth_ = width;
        madeHeight_ = height;
        if (made_.size() != static_cast<std::size_t>(width) * height * 4) {
            // Left empty, so the next question draws again.
            made_.clear();
            return {0, 0, 0, 0};
        }
    }
    // On a texture 100 wide drawn 200 wide, x 50 reads column 100.
    const float fx = near(x * width / textureWidth, static_cast<float>(width));
    const float fy = near(y * height / textureHeight, static_cast<float>(height));
    return Texel(made_, width, height, static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
}

Color Sprite::GetPixel(int x, int y) const {
    // The added half aims at the texel's centre, so flooring returns the same texel.
    if (pixels_.empty() && rasteriser_ && textureWidth > 0 && textureHeight > 0) {
        // a drawn picture asked by texel: made once at its own size
        return GetPixelAt(x + 0.5f, y + 0.5f, textureWidth, textureHeight);
    }
    if (pixels_.empty()) return {0, 0, 0, 0};
    return Texel(pixels_, textureWidth, textureHeight, x, y);
}

}  // namespace madobe
