#pragma once

#include <vector>

#include "core/GameNumbers.hpp"
#include "ads/AdController.hpp"
#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The shop panel: one row per item of the shop catalogue (rows 1-20; row 0, the basic soil,
// is never sold) under the two fixed daily rows, the advert and the job, which the scene
// authors and which stay when the panel closes.
class Shop : public SingletonComponent<Shop> {
public:
    // set by the scene
    Ref<GameObject> menu;   // the shop panel, the object the main screen opens
    Prefab node;            // a listed row (with ShopNode and its button)
    Ref<GameObject> space;  // the list's content: parent of the rows
    Ref<AdController> Ads;  // the sill's advert controller

    // Builds the listed rows from the item slots as they are now. A list that is still
    // shown is built anew, so no row ever stands twice.
    void NodeCriate();
    void NodeCrear();
    // the close button, and every path that leaves the shop from a row
    void Toziru();
    // the answers "視聴する" and "やる！" to the fixed rows' questions
    void AdsPlay();
    void Sabohori();

    const std::vector<Ref<GameObject>>& Rows() const { return NodeList; }

private:
    std::vector<Ref<GameObject>> NodeList;
    int list = kItems;  // rows 1 to list - 1
};

}  // namespace madobe
