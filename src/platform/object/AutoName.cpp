/*
 * Gives an object the name its function returns, at the start and on each update, writing it only
 * when it differs.
 */
#include "platform/object/AutoName.hpp"

#include "platform/object/GameObject.hpp"

namespace madobe {

void AutoName::Apply() {
    if (!name) return;
    std::string wanted = name(gameObject());
    if (wanted != gameObject().name) gameObject().name = std::move(wanted);
}

std::function<std::string(const GameObject&)> AutoName::ByPlace(std::string prefix) {
    return [prefix](const GameObject& self) {
        const Transform* parent = self.transform().parent();
        if (!parent) return prefix + "0";
        int place = 0;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            const Transform* child = parent->GetChild(i);
            if (!child) continue;
            const GameObject& sibling = child->gameObject();
            // Only siblings before this one are counted, and those about to be destroyed are
            // skipped: with the second of three rows going, the third becomes "row1".
            if (&sibling == &self) break;
            if (!sibling.destroyPending() && sibling.GetComponent<AutoName>()) ++place;
        }
        return prefix + std::to_string(place);
    };
}

}  // namespace madobe
