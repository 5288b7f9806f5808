#include "loading/Loading.hpp"

#include <algorithm>

#include "core/SceneNames.hpp"
#include "loading/Waiting.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Fade.hpp"

namespace madobe {

void Loading::Start() {
    if (madobe::Slider* bar = Slider.Get()) bar->SetValue(0);
    if (Image* c = cover.Get()) c->color.a = 1;
    World& world = World::Current();
    startFrame_ = world.clock().frameCount();
    async = world.scenes().LoadAsync(SceneNames::kGame);
    // held until the screen is done with: a quick load from the second frame on, a slow one
    // once its full bar has been seen
    async->allowSceneActivation = false;
    LoadScene();
    // the cacti start coming, one a second, without the pair a shown overlay brings
    if (Waiting* w = wait.Get()) w->wait = true;
}

// the sill's sounds too, so its first frame has them
bool Loading::Ready() const {
    return async && (async->isDone || async->progress >= kReady) && Audio::Backend().decoding() == 0;
}

void Loading::HandOver() {
    phase_ = Phase::Handed;
    if (async) async->allowSceneActivation = true;
}

void Loading::Update() {
    World& world = World::Current();
    if (world.clock().frameCount() == startFrame_) return;  // Start ran this frame's step
    elapsed_ += world.clock().unscaledDeltaTime();
    LoadScene();
    switch (phase_) {
        case Phase::Covered:
            if (Ready()) {
                HandOver();  // never seen: the sill comes in straight away
            } else if (elapsed_ >= kShowAfter) {
                phase_ = Phase::Shown;
                if (Image* c = cover.Get()) Fade::Alpha(*c, 0, kUncover);
            }
            break;
        case Phase::Shown:
            if (Ready()) {
                phase_ = Phase::Leaving;
                readyAt_ = elapsed_;
            }
            break;
        case Phase::Leaving:
            if (!covering_ && elapsed_ - readyAt_ >= kFullHold) {
                covering_ = true;
                if (Image* c = cover.Get()) Fade::Alpha(*c, 1, kCover);
            }
            if (elapsed_ - readyAt_ >= kFullHold + kCover) HandOver();
            break;
        case Phase::Handed:
            break;
    }
}

void Loading::LoadScene() {
    // the bar runs the whole way: a held load is ready at kReady
    const float progress = async ? std::min(1.0f, async->progress / kReady) : 0;
    if (madobe::Slider* bar = Slider.Get()) bar->SetValue(progress);
}

}  // namespace madobe
