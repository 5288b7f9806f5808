#pragma once

#include "platform/object/Component.hpp"

namespace madobe {

// Autpiture ("out picture"): destroys its object as soon as no camera sees it any more (coins, drops and the like that
// fly off the screen). The object must draw something, since only drawn objects are tracked.
class Autpiture : public Component {
protected:
    void OnBecameInvisible() override;
};

}  // namespace madobe
