#pragma once

#include "platform/ads/LocalAdService.hpp"

namespace madobe {

// The looks of the desktop's house adverts: the full-screen card (a board with the sill
// picture, the game's name, one line of copy, the round countdown and its close control) and
// the banner strip along the bottom of the screen.
class AdvertCard {
public:
    static LocalAdService::Cards Cards();
    static constexpr const char* kCopy = "advert.copy";  // the text key
};

}  // namespace madobe
