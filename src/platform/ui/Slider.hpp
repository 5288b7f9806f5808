#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace madobe {

// A left-to-right value bar. The fill rect stretches from its parent's left edge to the
// value (its anchorMax.x is the normalised value) and the handle rect sits at the value, both
// placed along x as if anchored with no offset; their y is left to the scene. A press or a
// drag over the bar sets the value while interactable.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool interactable = true;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    // 0 at minValue, 1 at maxValue
    float normalizedValue() const;

    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);
    // clamped to the range (and rounded when wholeNumbers); onValueChanged only on a change
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValue(float normalized);

    // places the fill and handle for the current value; the setters call it
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& data);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace madobe
