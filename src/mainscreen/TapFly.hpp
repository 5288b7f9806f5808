#pragma once

#include "platform/object/Transform.hpp"

namespace madobe {

// A tapped cactus's goodbye, shared by the job's cacti and the waiting overlay's: it stretches
// wide, then tall, then flies up 300 units while shrinking away, bound to its own object.
void TapFly(Transform& t);

}  // namespace madobe
