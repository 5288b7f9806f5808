#pragma once

#include <memory>

#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/HitTestFilter.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

// Makes the image on this object hittable only where its sprite is opaque, so taps on its
// transparent pixels reach whatever lies behind. The object needs a rect and an Image, and the
// sprite readable pixels.
class RaycastMask : public Component, public HitTestFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& eventCamera) override;

protected:
    void Start() override;

private:
    Ref<Image> _image;
    std::shared_ptr<Sprite> _sprite;  // re-read at every query, so sprite swaps count
};

}  // namespace madobe
