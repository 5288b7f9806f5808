#include "loading/WaitSabo.hpp"

#include <algorithm>

#include "loading/Waiting.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

void WaitSabo::Tap() {
    // one pop per cactus: a second tap mid-flight would stretch the stretched picture again
    if (tapped_) return;
    tapped_ = true;
    GameObject& self = gameObject();
    if (AudioSource* player = self.GetComponent<AudioSource>()) player->PlayOneShot(se);
    if (Animation* idle = self.GetComponent<Animation>()) idle->SetEnabled(false);

    Transform& t = transform();
    const Vec3 s = t.localScale;
    const Vec3 p = t.localPosition;
    TweenService& tweens = TweenService::Get();
    tweens.Sequence()
        .Append(tweens.Scale(t, {2 * s.x, s.y, 0}, 0.1f))
        .Append(tweens.Scale(t, {s.x, 2 * s.y, 0}, 0.1f))
        .Append(tweens.MoveLocal(t, {p.x, p.y + 300, 0}, 0.2f))
        .Join(tweens.Scale(t, {0, 0, 0}, 0.2f))
        .SetOwner(self.id());

    if (Waiting* overlay = Waiting::Instance()) {
        auto& list = overlay->SaboList;
        const Ref<GameObject> me(self);
        list.erase(std::remove(list.begin(), list.end(), me), list.end());
    }
    World::Current().Destroy(self, kLifeAfterTap);
}

}  // namespace madobe
