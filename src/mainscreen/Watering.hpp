#pragma once

#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

class GameManager;
class GamePlay;
class MenuBoard;
class Message;
class Tane;
class Tanemaki;

// じょうろ: the watering can and its drops. A watering raises the water a step and gives every
// grown cactus a point of care; one too many soaks the sill and the grown cacti wither.
class Watering : public Component {
public:
    // set by the scene
    Ref<GameManager> game;
    Ref<MenuBoard> menu;  // goes back as the can comes
    Ref<GamePlay> play;   // the sounds and the plates
    Ref<Tanemaki> sow;   // whose plants are watered
    Ref<Message> message;
    Ref<GameObject> space;   // where the water drops fall
    Ref<GameObject> zyouro;  // じょうろ: the watering can
    Prefab mizu;             // 水: one water drop
    bool zyouro_siyou = false;  // じょうろ使用: the can is in use, a second watering waits

    void Water();
    void Kareru();  // 枯れる: every grown cactus withers, from too much water

private:
    // the live plants, copied so that a plant leaving the list meanwhile does not upset the walk
    std::vector<Tane*> Plants() const;
    void Pour();
    void Drops();
    void WaterEnd();
};

}  // namespace madobe
