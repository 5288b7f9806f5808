#pragma once

#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"

namespace madobe {

// The layer over the panels where refused taps say why, with its RefusalCue and the paper
// ribbon it shows.
class RefusalRibbon {
public:
    static GameObject& Build(Transform* root);
};

}  // namespace madobe
