#pragma once

#include "platform/object/Vec.hpp"

namespace madobe {

class Camera;

// Mixed into a component that narrows the hit test of the Graphic on its object (an image
// hittable only where its sprite is opaque). Asked only for points inside the graphic's rect;
// false lets the point fall through to whatever is drawn behind.
class HitTestFilter {
public:
    virtual ~HitTestFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& eventCamera) = 0;
};

}  // namespace madobe
