#include "shop/Shop.hpp"

#include "loading/Waiting.hpp"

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

// The overlay covers the wait for the advert; the advert controller's handlers hide it.
void Shop::AdsPlay() {
    if (Waiting* w = Waiting::Instance()) w->Waitings();
    if (AdController* ads = Ads.Get()) ads->RewardStart();
}

// The way into the job: the overlay, then the interstitial, then the job scene. Nothing hides
// the overlay; it goes with the sill.
void Shop::Sabohori() {
    if (Waiting* w = Waiting::Instance()) w->Waitings();
    if (AdController* ads = Ads.Get()) ads->Int();
}

}  // namespace madobe
