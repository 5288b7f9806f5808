#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace madobe {

// A vertical list the player drags: the content moves with the pointer and stops at its ends;
// let go while moving and it glides to rest. Rows inside keep their clicks for still taps.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    float deceleration = 0.135f;  // velocity kept per second after a fling
    float wheelStep = 120;        // canvas units per wheel notch

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    // a notch up brings the rows above into view
    void OnScroll(const PointerEventData& data) override;
    // back to the top (a list that is filled anew)
    void ScrollToTop();
    float MaxOffset() const;

protected:
    void Update() override;

private:
    void Move(float dy);
    float offset_ = 0;  // how far the content is scrolled up from its top position
    float velocity_ = 0;
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace madobe
