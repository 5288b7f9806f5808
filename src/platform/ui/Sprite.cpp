#include "platform/ui/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace madobe {

Sprite::Sprite(std::string spritePath, int width, int height)
    : path(std::move(spritePath)),
      textureWidth(std::max(0, width)),
      textureHeight(std::max(0, height)),
      rect{0, 0, static_cast<float>(textureWidth), static_cast<float>(textureHeight)} {}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string path) {
    auto sprite = std::make_shared<Sprite>(std::move(path), width, height);
    sprite->SetPixels(std::move(rgba));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Solid(int width, int height, Color color, std::string path) {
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
    if (expected == 0 || rgba.size() != expected) return false;
    pixels_ = std::move(rgba);
    return true;
}

Color Sprite::GetPixel(int x, int y) const {
    if (!readable()) return {0, 0, 0, 0};
    x = std::clamp(x, 0, textureWidth - 1);
    y = std::clamp(y, 0, textureHeight - 1);
    const int row = textureHeight - 1 - y;  // stored top row first
    const std::size_t at = (static_cast<std::size_t>(row) * textureWidth + x) * 4;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
            pixels_[at + 3] / 255.0f};
}

}  // namespace madobe
