#pragma once

#include <functional>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// Where core finds the sill's plants, which the sowing controller above it keeps. The scene
// sets both; unset, the sill has no plants.
struct SillPlants {
    std::function<std::vector<Ref<GameObject>>*()> list;  // Tanemaki::PlantList
    std::function<int(const GameObject&)> slotOf;          // a plant's Tane::number

    // nullptr without a sowing controller
    std::vector<Ref<GameObject>>* List() const { return list ? list() : nullptr; }
    // -1 for no plant
    int SlotOf(const GameObject& plant) const { return slotOf ? slotOf(plant) : -1; }
};

}  // namespace madobe
