#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/Camera.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/ui/Liveness.hpp"
#include "platform/ui/RectUtility.hpp"

namespace madobe {

namespace {

// The rect layout places a rect by its pivot, not by its anchors, so the slider puts the
// pivot where anchors with a zero offset would: at the pivot's share of the anchored span.
void PlaceAlongAnchors(RectTransform& rect) {
    const auto* parent = dynamic_cast<const RectTransform*>(rect.parent());
    if (!parent) return;
    const float width = parent->size().x;
    const float pivotAnchor = rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x;
    rect.localPosition.x = parent->rectMin().x + width * pivotAnchor;
}

}  // namespace

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetMinValue(float min) {
    minValue_ = min;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    maxValue_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetNormalizedValue(float normalized) {
    Set(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f), true);
}

float Slider::Clamped(float v) const {
    if (std::isnan(v)) v = minValue_;
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);  // last: a listener may destroy the slider
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = n;
        PlaceAlongAnchors(*fill);
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = n;
        handle->anchorMax.x = n;
        PlaceAlongAnchors(*handle);
    }
}

// again at Start: a scene wires the rects after adding the slider
void Slider::OnEnable() { UpdateVisuals(); }
void Slider::Start() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!interactable || !IsLive(*this)) return;
    // the bar the handle or fill moves along, else the slider's own rect
    const RectTransform* area = nullptr;
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect}) {
        if (RectTransform* r = part->Get()) area = dynamic_cast<const RectTransform*>(r->parent());
        if (area) break;
    }
    if (!area) area = dynamic_cast<const RectTransform*>(&transform());
    if (!area || area->size().x <= 0) return;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(*area, data.position, world().camera(), local)) return;
    SetNormalizedValue((local.x - area->rectMin().x) / area->size().x);
}

}  // namespace madobe
