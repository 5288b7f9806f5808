#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace madobe {

namespace {
// the content's top edge rests at the viewport's top edge when not scrolled
float RestY(const RectTransform& view, const RectTransform& content) {
    return view.size().y * (1 - view.pivot.y) - content.size().y * (1 - content.pivot.y);
}
}  // namespace

float ScrollRect::MaxOffset() const {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    RectTransform* c = content.Get();
    if (!view || !c) return 0;
    return std::max(0.0f, c->size().y - view->size().y);
}

// The offset is kept from the top, so rows added or removed below leave the view where it is.
void ScrollRect::Move(float dy) {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    RectTransform* c = content.Get();
    if (!view || !c) return;
    offset_ = std::clamp(offset_ + dy, 0.0f, MaxOffset());
    if (dy != 0 && (offset_ == 0 || offset_ == MaxOffset())) velocity_ = 0;
    c->localPosition.y = RestY(*view, *c) + offset_;
}

void ScrollRect::ScrollToTop() {
    velocity_ = 0;
    offset_ = 0;
    Move(0);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    // window pixels down are canvas units up
    const float dy = -data.delta.y / std::max(0.01f, world().camera().scale());
    Move(dy);
    const float dt = world().clock().unscaledDeltaTime();
    if (dt > 0) velocity_ = dy / dt;
    moved_ = true;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    velocity_ = 0;
    Move(-data.scrollDelta.y * wheelStep);
}

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    auto* view = dynamic_cast<RectTransform*>(&transform());
    if (!c || !view) return;
    // follows the content's size as rows come and go; the list is laid out first so this
    // frame's rows count
    if (auto* layout = c->gameObject().GetComponent<VerticalLayoutGroup>()) layout->Arrange();
    Move(0);
    if (dragging_) {
        // a finger held still before letting go should not fling
        if (!moved_) velocity_ = 0;
        moved_ = false;
        return;
    }
    if (velocity_ == 0) return;
    const float dt = world().clock().unscaledDeltaTime();
    Move(velocity_ * dt);
    velocity_ *= std::pow(deceleration, dt);
    if (std::abs(velocity_) < 5) velocity_ = 0;
}

}  // namespace madobe
