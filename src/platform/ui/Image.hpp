#pragma once

#include <memory>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

enum class ImageType {
    Simple,  // the sprite rect stretched over the whole UI rect
    Sliced,  // nine-slice: the border drawn one to one, the middle stretched
};

// A sprite drawn in a UI rect. Without a sprite it draws a plain rect in its colour.
class Image : public Graphic {
public:
    ComponentRole role() const override { return ComponentRole::Image; }
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Simple images only: fit the sprite inside the rect keeping its aspect, centred
    bool preserveAspect = false;

    void SetSprite(std::shared_ptr<Sprite> newSprite) { sprite = std::move(newSprite); }
    // the rect takes the sprite's size in canvas units (and stops stretching with its parent)
    void SetNativeSize();
};

}  // namespace madobe
