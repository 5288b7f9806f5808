#pragma once

#include "platform/object/GameObject.hpp"

namespace madobe {

// Fills the pot board: the Potted controller, its row template and the close button.
class PotPanel {
public:
    // panel: the pot board made by the Game scene; canvas: the scene's root
    static void Build(GameObject& panel, GameObject& canvas);
};

}  // namespace madobe
