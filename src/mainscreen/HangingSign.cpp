/*
 * Compares this object's local y with shownBelowY every frame and touches the sign's active state
 * only when it has to change.
 */
#include "mainscreen/HangingSign.hpp"

#include "platform/object/Transform.hpp"

namespace madobe {

void HangingSign::Update() {
    GameObject* s = sign.Get();
    if (!s) return;
    const bool shown = transform().localPosition.y <= shownBelowY;
    if (s->activeSelf() != shown) s->SetActive(shown);
}

}  // namespace madobe
