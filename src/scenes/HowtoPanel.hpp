#pragma once

#include "core/HowTo.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"

namespace madobe {

// The how-to panel of the "Game" scene: nine pages with their pictures, the page buttons, the
// close button, and on the sowing page a practice seed with its own tray of soil.
class HowtoPanel {
public:
    // builds the panel (inactive) under root and returns it
    static GameObject& Build(Transform* root, const HowTo& how);
};

}  // namespace madobe
