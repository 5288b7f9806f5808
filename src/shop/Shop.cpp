#include "shop/Shop.hpp"

#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/World.hpp"
#include "shop/ShopNode.hpp"

namespace madobe {

void Shop::NodeCriate() {
    NodeCrear();
    GameObject* parent = space.Get();
    for (int i = 1; i < list; ++i) {
        GameObject& row = World::Current().Instantiate(node, parent ? &parent->transform() : nullptr);
        NodeList.emplace_back(row);
        if (ShopNode* n = row.GetComponent<ShopNode>()) n->Change(i);
    }
}

void Shop::NodeCrear() {
    for (const Ref<GameObject>& row : NodeList) {
        if (GameObject* obj = row.Get()) World::Current().Destroy(*obj);
    }
    NodeList.clear();
}

void Shop::Toziru() {
    SetActive(menu, false);
    if (GamePlay* play = GamePlay::Instance()) play->SE(SoundEffect::kTap);
    NodeCrear();
}

void Shop::AdsPlay() {
    // the waiting overlay and the rewarded advert start here once the advert controller exists
}

void Shop::Sabohori() {
    // the waiting overlay and the interstitial into the job start here once the advert controller exists
}

}  // namespace madobe
