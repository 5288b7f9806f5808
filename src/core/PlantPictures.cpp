/*
 * Switches a plant's objects from sprout to cactus and swaps sprites; ImageOf gives null for an
 * object that is gone, and Show ignores a null image, so the two chain without a check.
 */
#include "core/PlantPictures.hpp"

#include "core/SceneRefs.hpp"

namespace madobe {

namespace PlantPictures {

void SproutOff(const Ref<GameObject>& sprout, const Ref<GameObject>& cactus, const Ref<GameObject>& marker) {
    SetActive(sprout, false);
    SetActive(cactus, true);
    SetActive(marker, false);
}

void Show(Image* image, const std::vector<std::shared_ptr<Sprite>>& table, int i) {
    if (image && i >= 0 && i < static_cast<int>(table.size())) image->sprite = table[static_cast<std::size_t>(i)];
}

Image* ImageOf(const Ref<GameObject>& object) {
    GameObject* obj = object.Get();
    return obj ? obj->GetComponent<Image>() : nullptr;
}

}  // namespace PlantPictures

}  // namespace madobe
