/*
 * Picks the last drawn object that has a live marker, a live interactable Button and some part on
 * the canvas, then invokes that button's onClick. The walk only records an id; the press comes
 * after it, so listeners are free to change the hierarchy.
 */
#include "platform/ui/CancelButton.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Liveness.hpp"

namespace madobe {

namespace {

constexpr float kHalfWidth = 540;
constexpr float kHalfHeight = 960;

// some part of the object's rect lies inside the canvas
bool OnScreen(const GameObject& obj) {
    // An object without a rect keeps a zero size and is tested as a single point.
    const Transform& t = obj.transform();
    Vec2 lo{0, 0}, size{0, 0};
    if (t.isRect()) {
        const auto& r = static_cast<const RectTransform&>(t);
        lo = r.rectMin();
        size = r.size();
    }
    const Affine m = t.WorldMatrix();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {lo, Vec2{lo.x + size.x, lo.y}, Vec2{lo.x, lo.y + size.y}, Vec2{lo.x + size.x, lo.y + size.y}}) {
        const Vec2 p = m.Apply(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Strict comparisons leave out a rect that only touches the edge: 200 wide and centred at x
    // 640, its minX is 540, which is not below kHalfWidth.
    return maxX > -kHalfWidth && minX < kHalfWidth && maxY > -kHalfHeight && minY < kHalfHeight;
}

}  // namespace

bool CancelButton::PressTopMost(World& world) {
    ObjectId top;
    world.VisitObjects([&](GameObject& obj) {
        if (obj.destroyPending() || !obj.activeInHierarchy()) return;
        auto* marker = obj.GetComponent<CancelButton>();
        auto* button = obj.GetComponent<Button>();
        if (!marker || !button || !IsLive(*marker) || !IsLive(*button) || !button->interactable()) return;
        if (OnScreen(obj)) top = obj.id();  // visited in draw order: the last one is on top
    });
    GameObject* obj = world.Resolve(top);
    if (!obj) return false;
    // This bypasses OnPointerClick and its checks, which is why the walk tests interactable() and
    // liveness itself.
    if (auto* button = obj->GetComponent<Button>()) button->onClick.Invoke();
    return true;
}

}  // namespace madobe
