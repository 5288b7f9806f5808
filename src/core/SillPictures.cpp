/*
 * Puts the chosen pot and soil pictures on the sill and keeps the plants' draw order in step with
 * their height. A missing image or plant list is passed over silently; a number past the end of a
 * sprite list logs an error and leaves the old picture.
 */
#include "core/SillPictures.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/SillPlants.hpp"
#include "platform/log/Log.hpp"

namespace madobe {

void SillPictures::ShowPot(int potted) {
    Image* image = pot.Get();
    if (!image) return;
    if (potted < static_cast<int>(pots.size())) {
        image->sprite = pots[static_cast<std::size_t>(potted)];
    } else {
        Log::Error("GameManager: no pot picture " + std::to_string(potted) + " in pots");
    }
}

void SillPictures::ShowSoil(const std::array<int, kItems>& items) {
    Image* soil = SoilPict.Get();
    if (!soil) return;
    int shown = 0;
    for (int s = ItemSlot::kFirstSand; s <= ItemSlot::kLastSand; ++s) {
        // No break here, so the highest owned slot wins: with 12 and 15 owned, shown ends as 15 -
        // 12 + 1 = 4.
        if (items[s] == 1) shown = s - ItemSlot::kFirstSand + 1;  // sandPict[0] is the plain soil
    }
    if (shown < static_cast<int>(sandPict.size())) {
        soil->sprite = sandPict[shown];
    } else {
        Log::Error("GameManager: no soil picture " + std::to_string(shown) + " in sandPict");
    }
}

void SillPictures::SortsPos() {
    std::vector<Ref<GameObject>>* list = plants_.List();
    if (!list) return;
    auto& plants = *list;
    // a plant already gone sorts last; it keeps the comparison a strict order
    const auto height = [](const Ref<GameObject>& plant) {
        const GameObject* obj = plant.Get();
        return obj ? obj->transform().localPosition.y : -std::numeric_limits<float>::infinity();
    };
    std::sort(plants.begin(), plants.end(),
              [&](const Ref<GameObject>& a, const Ref<GameObject>& b) { return height(a) > height(b); });
    // Gone plants are at the end after the sort, so the living ones get indices from 0 without
    // gaps.
    for (std::size_t k = 0; k < plants.size(); ++k) {
        if (GameObject* obj = plants[k].Get()) obj->transform().SetSiblingIndex(k);
    }
}

}  // namespace madobe
