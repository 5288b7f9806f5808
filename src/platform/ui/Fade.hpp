#pragma once

#include "platform/tween/Tween.hpp"

namespace madobe {

class Image;

// Tweens of a picture's look, on the current world's TweenService.
class Fade {
public:
    // the image's alpha to `to`; ends without a callback once the image is gone
    static Tween Alpha(Image& image, float to, float seconds);
};

}  // namespace madobe
