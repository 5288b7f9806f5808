#pragma once

#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"

namespace madobe {

class Tanemaki;

// Fills the sowing board: the Tanemaki controller with its list's row template, the plant
// template and the sill it sows on, and the close button.
class SowPanel {
public:
    // panel: the sowing board made by the Game scene; root: the scene's canvas; sill: the
    // parent of every plant
    static Tanemaki& Build(GameObject& panel, Transform* root, GameObject& sill);
};

}  // namespace madobe
