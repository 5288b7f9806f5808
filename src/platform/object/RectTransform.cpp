/*
 * Works out a rect's size on demand, climbing through stretched parents until a fixed size or the
 * canvas ends the recursion, and tests points against it.
 */
#include "platform/object/RectTransform.hpp"

#include "platform/object/World.hpp"

namespace madobe {

Vec2 RectTransform::size() const {
    if (anchorMin == anchorMax) return sizeDelta;
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    const Vec2 parentSize = p ? p->size() : world().camera().canvas();
    // Anchors 0 to 1 under a width of 800 with a sizeDelta.x of -20 give 800 * 1 - 20 = 780.
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

bool RectTransform::ContainsLocal(Vec2 local) const {
    const Vec2 min = rectMin();
    const Vec2 s = size();
    return local.x >= min.x && local.y >= min.y && local.x <= min.x + s.x && local.y <= min.y + s.y;
}

}  // namespace madobe
