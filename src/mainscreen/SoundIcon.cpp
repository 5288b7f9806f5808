/*
 * Each update picks the sprite for the game's sound switch and sets it only if it differs; a
 * missing sprite leaves the picture as it is.
 */
#include "mainscreen/SoundIcon.hpp"

#include "core/GameManager.hpp"

namespace madobe {

void SoundIcon::Update() {
    const GameManager* gm = game.Get();
    Image* img = image.Get();
    if (!gm || !img) return;
    const std::shared_ptr<Sprite>& wanted = gm->state.sound != 0 ? on : off;
    if (wanted && img->sprite != wanted) img->SetSprite(wanted);
}

}  // namespace madobe
