#pragma once

#include "platform/object/Transform.hpp"

namespace madobe {

// A UI rectangle. localPosition places the pivot relative to the parent's pivot. With both
// anchors equal the size is sizeDelta; with anchors apart the rect stretches over that part of
// the parent's rect and sizeDelta is added to it, as in the usual UI layout model. A root
// rect's parent is the canvas.
class RectTransform : public Transform {
public:
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    Vec2 size() const;
    // the rect in local coordinates: bottom-left corner relative to the pivot, and its size
    Vec2 rectMin() const {
        const Vec2 s = size();
        return {-pivot.x * s.x, -pivot.y * s.y};
    }
    bool ContainsLocal(Vec2 local) const;
    bool isRect() const override { return true; }
};

}  // namespace madobe
