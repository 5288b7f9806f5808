#pragma once

#include <vector>

#include "core/ListPanel.hpp"
#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

class GameManager;
class TaneAction;

// Tanemaki (種まき, sowing): puts plants on the sill (sown, restored from a saved slot, or as
// an offshoot) and keeps the list of the live ones; also runs the sowing list, one row per kind
// that may be sown.
class Tanemaki : public SingletonComponent<Tanemaki> {
public:
    // set by the scene
    ListPanel list;                // the sowing panel and its rows (with TaneNode)
    Prefab tane;                   // the plant template
    Ref<GameObject> SabotenPlice;  // the cactus place, the sill: parent of every plant
    Ref<GameManager> game;         // the save and the catalogue
    Ref<TaneAction> action;        // the cactus panel, handed on to every plant

    // every live plant, one per slot; sorted by height for drawing
    std::vector<Ref<GameObject>> PlantList;

    void NodeCriate();  // creates the list's rows
    void Toziru();      // 閉じる: closes the sowing panel
    void Maki(int number);  // まき: sows kind `number` if the sill has room and the money suffices
    // SabotenCriate makes a new seed of kind `number` in the lowest free slot; SabotenRestore
    // brings back the saved plant of slot `number` at start-up.
    void SabotenCriate(int number);
    void SabotenRestore(int number);
    void SabotenChild(int number, float x, float y);  // an offshoot of kind `number` at (x, y)

private:
    // the lowest slot no live plant holds, or -1 on a full sill
    int FreeSlot() const;
    GameObject* MakePlant();
};

}  // namespace madobe
