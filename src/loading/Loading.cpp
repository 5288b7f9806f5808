#include "loading/Loading.hpp"

#include "core/SceneNames.hpp"
#include "loading/Waiting.hpp"
#include "platform/object/World.hpp"

namespace madobe {

void Loading::Start() {
    if (madobe::Slider* bar = Slider.Get()) bar->SetValue(0);
    World& world = World::Current();
    startFrame_ = world.clock().frameCount();
    async = world.LoadSceneAsync(SceneNames::kGame);
    // held for this frame: the slider shows 0 first
    async->allowSceneActivation = false;
    LoadScene();
    // the cacti start coming, one a second, without the pair a shown overlay brings
    if (Waiting* w = wait.Get()) w->wait = true;
}

void Loading::Update() {
    if (World::Current().clock().frameCount() == startFrame_) return;  // Start ran this frame's step
    // while held, the progress cannot pass 0.9, so activation is allowed from the second frame on
    if (async && async->progress <= 0.9f) async->allowSceneActivation = true;
    LoadScene();
}

void Loading::LoadScene() {
    if (madobe::Slider* bar = Slider.Get()) bar->SetValue(async ? async->progress : 0);
}

}  // namespace madobe
