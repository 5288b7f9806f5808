#pragma once

#include <memory>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

// What a growth step shows on a plant's pictures, for the sill's plants and the how-to's
// practice seed alike.
namespace PlantPictures {
// the sprout gives way to the cactus: the sprout and its drag marker go, the cactus shows
void SproutOff(const Ref<GameObject>& sprout, const Ref<GameObject>& cactus, const Ref<GameObject>& marker);
// picture i of the table; a short table leaves the picture as it is rather than reading
// past its end
void Show(Image* image, const std::vector<std::shared_ptr<Sprite>>& table, int i);
Image* ImageOf(const Ref<GameObject>& object);
}  // namespace PlantPictures

}  // namespace madobe
