#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/Camera.hpp"
#include "platform/object/World.hpp"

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

void ScrollRect::Move(float dy) {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    RectTransform* c = content.Get();
    if (!view || !c) return;
    const float rest = RestY(*view, *c);
    const float offset = std::clamp(c->localPosition.y + dy - rest, 0.0f, MaxOffset());
    if (offset == 0 || offset == MaxOffset()) velocity_ = 0;
    c->localPosition.y = rest + offset;
}

void ScrollRect::ScrollToTop() {
    velocity_ = 0;
    if (RectTransform* c = content.Get()) {
        if (auto* view = dynamic_cast<RectTransform*>(&transform())) c->localPosition.y = RestY(*view, *c);
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    // window pixels down are canvas units up
    const float dy = -data.delta.y / std::max(0.01f, Camera::Main().scale());
    Move(dy);
    const float dt = World::Current().clock().unscaledDeltaTime();
    if (dt > 0) velocity_ = dy / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    auto* view = dynamic_cast<RectTransform*>(&transform());
    if (!c || !view) return;
    // a list that shrank is pulled back into range
    Move(0);
    if (dragging_ || velocity_ == 0) return;
    const float dt = World::Current().clock().unscaledDeltaTime();
    Move(velocity_ * dt);
    velocity_ *= std::pow(deceleration, dt);
    if (std::abs(velocity_) < 5) velocity_ = 0;
}

}  // namespace madobe
