#pragma once

#include <string>

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// The controllers' two commonest touches of a scene reference: an object that is gone (or was
// never set by the scene) is left alone.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* obj = object.Get()) obj->SetActive(active);
}

inline void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

}  // namespace madobe
