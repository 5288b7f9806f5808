#include "platform/ui/Fade.hpp"

#include "platform/object/Ref.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {

Tween Fade::Alpha(Image& image, float to, float seconds) {
    // the service calls these only while the image lives; the Ref keeps them safe regardless
    const Ref<Image> target(image);
    return image.world().System<TweenService>().Float(
        image, [target] { return target ? target->color.a : 0.0f; },
        [target](float a) {
            if (Image* img = target.Get()) img->color.a = a;
        },
        to, seconds);
}

}  // namespace madobe
