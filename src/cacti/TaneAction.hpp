#pragma once

#include <memory>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// The panel of a tapped cactus: its picture, name, size and price; browse, sell, or use the
// flower item. A withered plant is removed instead. While a sale or removal plays out, sell
// pauses the growth of every plant.
class TaneAction : public SingletonComponent<TaneAction> {
public:
    // set by the scene
    Ref<GameObject> menu;
    Ref<GameObject> next;
    Ref<GameObject> forward;
    Ref<GameObject> sakusaku;
    Ref<GameObject> uru;
    Ref<Image> img;
    std::vector<std::shared_ptr<Sprite>> sabo;
    std::vector<std::shared_ptr<Sprite>> sabo_;
    Ref<Text> names;
    Ref<Text> miri;
    Ref<Text> sells;

private:
    int number = 0;
    int sell_money = 0;

public:
    bool sell = false;

private:
    Ref<GameObject> sellObj;

public:
    void Sabotap(GameObject& plant);
    void Next(int i);  // +1 for next, -1 for forward
    void Sell();
    void SakusakuFlower();
    void Toziru();
    void Dell(GameObject& plant);

private:
    // slot entries cleared by the completion of a sale or removal
    void ClearSlot(int slot) const;
    void Vanish(GameObject& plant, float rise, float destroyAfter);
};

}  // namespace madobe
