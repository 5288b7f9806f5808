#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/GameNumbers.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

struct SillPlants;

// What the sill shows of the saved state: the pot, the soil, the cat, and the plants' draw
// order. The scene fills the sprite lists and the pictures; the start-up and the shop choose.
class SillPictures {
public:
    explicit SillPictures(const SillPlants& plants) : plants_(plants) {}
    SillPictures(const SillPictures&) = delete;
    SillPictures& operator=(const SillPictures&) = delete;

    // set by the scene
    Ref<Image> pot;                                 // its picture is pots[state.potted]
    std::vector<std::shared_ptr<Sprite>> pots;      // by pot number, kPots
    std::vector<std::shared_ptr<Sprite>> shop;      // shop icons by item slot, kItems
    std::vector<std::shared_ptr<Sprite>> sandPict;  // 0 plain soil, 1-8 the sands of item slots 12-19
    Ref<Image> SoilPict;  // its picture follows the sands owned
    Ref<GameObject> cat;  // at the window while the cat food is in effect

    // the pot's picture for this pot number
    void ShowPot(int potted);
    // the soil's picture for the sands owned: the last of them, or the plain soil
    void ShowSoil(const std::array<int, kItems>& items);
    // Re-orders Tanemaki's PlantList by height, highest first, and the draw order with it.
    void SortsPos();

private:
    const SillPlants& plants_;
};

}  // namespace madobe
