#pragma once

#include "core/SceneNames.hpp"

namespace madobe {

class World;

// The cactus-digging job "Arubaito": a sunny nursery field where the round's cacti come up,
// the timer and money plates in the sky, the countdown circle with its rays, the found-it
// mark, and the veil with the closing sign, wired to the job's controller.
class ArubaitoScene {
public:
    static constexpr const char* kName = SceneNames::kArubaito;
    static void Build(World& world);
};

}  // namespace madobe
