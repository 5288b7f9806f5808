#include "platform/ui/EventTrigger.hpp"

#include "platform/object/Ref.hpp"
#include "platform/ui/Liveness.hpp"

namespace madobe {

void EventTrigger::Add(EventTriggerType type, std::function<void(const PointerEventData&)> listener) {
    for (Entry& e : triggers) {
        if (e.eventID == type) {
            e.callback.AddListener(std::move(listener));
            return;
        }
    }
    Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& data) {
    // A callback may add entries (moving the list) or destroy this trigger's object, so the
    // trigger is looked up again before each entry; nothing fires on a dead trigger.
    const Ref<EventTrigger> self(this);
    for (std::size_t i = 0;; ++i) {
        EventTrigger* live = self.Get();
        if (!live || !IsLive(*live) || i >= live->triggers.size()) return;
        if (live->triggers[i].eventID == type) live->triggers[i].callback.Invoke(data);
    }
}

}  // namespace madobe
