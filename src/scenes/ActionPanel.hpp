#pragma once

#include "platform/object/Transform.hpp"

namespace madobe {

// The cactus panel of the "Game" scene: picture, name, size and price, browse arrows, the sell
// button or the flower item, close; and its controller.
class ActionPanel {
public:
    // builds the controller and the (hidden) panel under root
    static void Build(Transform* root);
};

}  // namespace madobe
