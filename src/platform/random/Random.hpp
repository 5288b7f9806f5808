#pragma once

#include <cstdint>

namespace madobe {

// The game's one random source. Seeded from the system at start; tests seed it to replay.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform over a .. b-1; a when b <= a.
    static int Range(int a, int b);
    // Uniform over the closed range between the bounds, in either order.
    static float Range(float a, float b);
    // Uniform over [0, 1], both ends included.
    static float Value();
};

}  // namespace madobe
