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

// TaneAction: the panel of a tapped cactus: its picture, name, size and price; browse, sell,
// or use the flower item. A withered plant is removed instead. While a sale or removal plays
// out, sell pauses the growth of every plant.
class TaneAction : public SingletonComponent<TaneAction> {
public:
    // set by the scene
    Ref<GameObject> menu;
    Ref<GameObject> next;
    Ref<GameObject> forward;
    Ref<GameObject> sakusaku;  // the flower item's button (さくさくフラワー)
    Ref<GameObject> uru;       // 売る: the sell button
    Ref<Image> img;
    std::vector<std::shared_ptr<Sprite>> sabo;   // by kind, the plain cactus
    std::vector<std::shared_ptr<Sprite>> sabo_;  // by kind, the rare one
    Ref<Text> names;
    Ref<Text> miri;   // the size line
    Ref<Text> sells;  // the price line

private:
    int number = 0;
    int sell_money = 0;

public:
    bool sell = false;

private:
    Ref<GameObject> sellObj;

public:
    void Sabotap(GameObject& plant);  // サボ(テン) tap: opens the panel on this plant
    void Next(int i);  // +1 for next, -1 for forward
    void Sell();
    void SakusakuFlower();  // uses the flower item on the plant shown
    void Toziru();          // 閉じる: closes the panel
    void Dell(GameObject& plant);  // removes a withered plant ("delete")

private:
    // slot entries cleared by the completion of a sale or removal
    void ClearSlot(int slot) const;
    void Vanish(GameObject& plant, float rise, float destroyAfter);
};

}  // namespace madobe
