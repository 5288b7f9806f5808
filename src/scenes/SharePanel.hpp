#pragma once

#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"

namespace madobe {

// The share of the "Game" scene: its controller and the sheet that shows the player the
// picture, the text and where they went.
class SharePanel {
public:
    // builds the controller and the (hidden) sheet under root; returns the sheet
    static GameObject& Build(Transform* root);
};

}  // namespace madobe
