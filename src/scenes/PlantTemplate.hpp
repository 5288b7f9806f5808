#pragma once

#include "platform/object/Prefab.hpp"

namespace madobe {

// The plant template that Tanemaki instantiates under the sill: a Tane with its seed/sprout
// image, marker, cactus image and flower, a trigger area over the seed, and the touch wiring
// (a drag moves a seed or sprout, a tap opens the cactus panel). The plant's pivot is where it
// stands in the soil. The sprites are loaded once, when the template is made.
class PlantTemplate {
public:
    static Prefab Make();
};

}  // namespace madobe
