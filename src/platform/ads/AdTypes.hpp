#pragma once

#include <string>

namespace madobe {

// What a load asks for. The game asks for nothing in particular: no keywords, no targeting.
struct AdRequest {};

// A banner's size in the SDK's density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

struct AdError {
    std::string message;
};

// What a rewarded advert says the viewer earned.
struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace madobe
