/*
 * Answers the tap on one waiting cactus: it plays the sound, stops the idle animation, starts the
 * flight and leaves the overlay's list ahead of a delayed destroy.
 */
#include "loading/WaitSabo.hpp"

#include <algorithm>

#include "loading/Waiting.hpp"
#include "mainscreen/TapFly.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {

void WaitSabo::Tap() {
    // one pop per cactus: a second tap mid-flight would stretch the stretched picture again
    if (tapped_) return;
    tapped_ = true;
    GameObject& self = gameObject();
    if (AudioSource* player = self.GetComponent<AudioSource>()) player->PlayOneShot(se);
    if (Animation* idle = self.GetComponent<Animation>()) idle->SetEnabled(false);

    TapFly(transform());

    // SaboList holds untapped cacti, and Waitings_ destroys what it lists at once, so this one
    // leaves now although it lives kLifeAfterTap longer.
    if (Waiting* owner = overlay.Get()) {
        auto& list = owner->SaboList;
        const Ref<GameObject> me(self);
        list.erase(std::remove(list.begin(), list.end(), me), list.end());
    }
    World::Current().Destroy(self, kLifeAfterTap);
}

}  // namespace madobe
