#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace madobe {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

// Binds pointer events of its object to callbacks, as the scenes wire hover scaling and drags.
// It answers every pointer event, so like any handler it takes them from objects further up
// the parent chain, whether or not it has an entry for that event.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // adds a listener to the entry for this event, making the entry if there is none
    void Add(EventTriggerType type, std::function<void(const PointerEventData&)> listener);

    void OnPointerEnter(const PointerEventData& data) override { Fire(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(const PointerEventData& data) override { Fire(EventTriggerType::PointerExit, data); }
    void OnPointerDown(const PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(const PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(const PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(const PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(const PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(const PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

private:
    void Fire(EventTriggerType type, const PointerEventData& data);
};

}  // namespace madobe
