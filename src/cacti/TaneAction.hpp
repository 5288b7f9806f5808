#pragma once

#include <memory>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "core/Texts.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/Vec.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GameManager;
class Tanemaki;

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
    std::vector<std::shared_ptr<Sprite>> reaSabo;  // by kind, the rare one
    Ref<Text> names;
    Ref<Text> namesJa;  // the Japanese name, small, under an English one
    Ref<Text> miri;   // the size line
    Ref<Text> sells;  // the price line
    Ref<GameManager> game;   // the save and the catalogue
    Ref<Tanemaki> sowing;    // the plants on the sill

private:
    int number = 0;
    int sell_money = 0;

public:
    bool sell = false;

private:
    Ref<GameObject> sellObj;

public:
    void Sabotap(GameObject& plant);  // サボ(テン) tap: opens the panel on this plant
    // Plants overlap on a full sill: a second tap on the same spot within a second reaches the
    // next plant under the finger (`tapped` is the top one), so every one can be picked.
    GameObject& PickUnder(GameObject& tapped, Vec2 screen, Vec2 canvas);
    static constexpr double kRetapSeconds = 1.0;
    static constexpr float kRetapDistance = 40;  // canvas units
    void Next(int i);  // +1 for next, -1 for forward
    void Sell();
    // さくさくフラワー ("crisp flower"), the flower item: used on the plant shown, it flowers at once
    void SakusakuFlower();
    void Toziru();          // 閉じる: closes the panel
    void Dell(GameObject& plant);  // removes a withered plant ("delete")
    void Words();                  // the name, size and price lines of the plant shown

private:
    Texts::Hook hook_;
    // slot entries cleared by the completion of a sale or removal
    void ClearSlot(int slot) const;
    void Vanish(GameObject& plant, float rise, float destroyAfter);

    double lastTapAt_ = -1e9;  // real seconds
    Vec2 lastTapSpot_;
    Ref<GameObject> lastPicked_;
};

}  // namespace madobe
