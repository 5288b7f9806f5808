#include "platform/ui/Graphic.hpp"

#include "platform/ui/RectMask.hpp"

#include <cstdint>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/HitTestFilter.hpp"
#include "platform/ui/RectUtility.hpp"

namespace madobe {

Color Graphic::drawnColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera& eventCamera) {
    const RectTransform* rect = rectTransform();
    if (!rect || !RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) return false;
    // a masking ancestor hides, and so shields, what lies outside its rect
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        const auto* maskRect = dynamic_cast<const RectTransform*>(p);
        const RectMask* mask = p->gameObject().GetComponent<RectMask>();
        if (maskRect && mask && mask->enabled() && !RectangleContainsScreenPoint(*maskRect, screenPoint, eventCamera))
            return false;
    }

    // A filter may remove itself (or add components) while it answers, so walk a list of
    // serials and look each one up again instead of iterating the live component list.
    const ObjectId owner = objectId();
    std::vector<std::uint32_t> filters;
    for (const auto& c : gameObject().components()) {
        if (!c->destroyPending() && dynamic_cast<HitTestFilter*>(c.get())) filters.push_back(c->serial());
    }
    World& world = this->world();
    for (std::uint32_t serial : filters) {
        GameObject* obj = world.Resolve(owner);
        if (!obj || obj->destroyPending()) return false;
        Component* c = obj->FindComponentBySerial(serial);
        if (!c || !c->enabled()) continue;
        if (!dynamic_cast<HitTestFilter*>(c)->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    return true;
}

}  // namespace madobe
