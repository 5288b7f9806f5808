#pragma once

#include "platform/object/GameObject.hpp"

namespace madobe {

// Hands the plants' controllers (sowing, the cactus panel, and through the sowing every plant
// and list row) and the how-to's controllers the references they use, once the scene's
// controllers all stand.
struct SillWiring {
    static void Wire(GameObject& howtoPanel);
};

}  // namespace madobe
