/*
 * Gives a job cactus its picture and takes it away again in one of two ways: Tap, which reports a
 * rare one to the job, or Deth, when the job clears the round. Both set leaving_ first, so
 * whichever comes first wins and the other does nothing.
 */
#include "job/ArubaitoSabo.hpp"

#include <algorithm>

#include "job/Arubaito.hpp"
#include "mainscreen/TapFly.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {

void ArubaitoSabo::Start() {
    Arubaito* round = job.Get();
    Image* image = gameObject().GetComponent<Image>();
    if (!round || !image) return;
    const auto& sprites = rea ? round->rea : round->normal;
    // With 5 pictures kinds 0 to 4 pass; any other is logged and the image stays as it was.
    if (num < 0 || num >= static_cast<int>(sprites.size())) {
        Log::Error("ArubaitoSabo: no picture for kind " + std::to_string(num));
        return;
    }
    image->SetSprite(sprites[num]);
}

void ArubaitoSabo::StopIdle() {
    if (Animation* idle = gameObject().GetComponent<Animation>()) idle->SetEnabled(false);
}

void ArubaitoSabo::Tap() {
    // one find per rare cactus, however quickly the finger comes down again
    if (leaving_) return;
    leaving_ = true;
    if (AudioSource* player = gameObject().GetComponent<AudioSource>()) player->PlayOneShot(se);
    StopIdle();

    TapFly(transform());

    Arubaito* round = job.Get();
    if (round) {
        const Ref<GameObject> self(gameObject());
        // Taken off the list before Cria is called, so the job's list holds only cacti still in
        // play.
        auto& list = round->SaboList;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }
    World::Current().Destroy(gameObject(), 0.5f);
    if (rea && round) round->Cria();
}

void ArubaitoSabo::Deth() {
    if (leaving_) return;
    leaving_ = true;
    StopIdle();
    TweenService& tweens = TweenService::Get();
    tweens.Sequence().Append(tweens.Scale(transform(), {0, 0, 0}, 0.1f)).SetOwner(gameObject().id());
    // The same 0.1 s as the shrinking, so the object goes as it reaches nothing.
    World::Current().Destroy(gameObject(), 0.1f);
}

}  // namespace madobe
