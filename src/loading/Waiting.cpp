/*
 * Spawns cacti under the overlay's root for as long as wait is set. Waitings shows the root and
 * makes two at once, Update adds another each time the timer reaches kSpawnSeconds, and Waitings_
 * destroys those still listed and hides the root.
 */
#include "loading/Waiting.hpp"

#include "loading/WaitSabo.hpp"

#include "platform/object/Transform.hpp"
#include "platform/random/Random.hpp"

namespace madobe {

void Waiting::Waitings() {
    wait = true;
    if (GameObject* root = waiting.Get()) root->SetActive(true);
    time = 0;
    Criate();
    Criate();
}

void Waiting::Waitings_() {
    wait = false;
    World& world = World::Current();
    for (const Ref<GameObject>& sabo : SaboList) {
        if (GameObject* obj = sabo.Get()) world.Destroy(*obj);
    }
    SaboList.clear();
    if (GameObject* root = waiting.Get()) root->SetActive(false);
}

void Waiting::Update() {
    if (!wait) return;
    time += World::Current().clock().deltaTime();
    // at most one a frame, and a long frame's overshoot is dropped
    if (time >= kSpawnSeconds) {
        Criate();
        time = 0;
    }
}

void Waiting::Criate() {
    GameObject* root = waiting.Get();
    // With no root or no prefab nothing spawns, yet Update still restarts its timer.
    if (!root || !wait_saboten) return;
    GameObject& sabo = World::Current().Instantiate(wait_saboten, &root->transform());
    const float x = Random::Range(-400.0f, 400.0f);
    const float y = Random::Range(10.0f, 700.0f);
    sabo.transform().localPosition = {x, y, 0};
    const float s = Random::Range(0.1f, 0.5f);
    sabo.transform().localScale = {s, s, 0};
    // The link back lets a tapped cactus erase itself from SaboList.
    if (WaitSabo* cactus = sabo.GetComponent<WaitSabo>()) cactus->overlay = *this;
    SaboList.emplace_back(sabo);
}

}  // namespace madobe
