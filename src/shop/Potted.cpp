/*
 * Forwards building, clearing and closing to the row list and sounds to the GamePlay, staying
 * silent when that is unset.
 */
#include "shop/Potted.hpp"

#include "core/GameNumbers.hpp"
#include "shop/PottedNode.hpp"

namespace madobe {

void Potted::NodeCriate() { list.Build<PottedNode>(0, kPots); }

void Potted::NodeCrear() { list.Clear(); }

void Potted::Toziru() {
    list.Close();
    SE(SoundEffect::kTap);
}

void Potted::SE(int n) {
    if (GamePlay* p = play.Get()) p->SE(n);
}

}  // namespace madobe
