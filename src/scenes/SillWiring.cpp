/*
 * Looks up the controllers in the current world and links them: sowing and action get the game and
 * each other, and the how-to's parts get the game and GamePlay. A controller that is not found is
 * passed over, so this has to run after they are built.
 */
#include "scenes/SillWiring.hpp"

#include "cacti/TaneAction.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/World.hpp"
#include "tutorial/HowTane.hpp"
#include "tutorial/Howto.hpp"

namespace madobe {

void SillWiring::Wire(GameObject& howtoPanel) {
    const World& world = World::Current();
    const Ref<GameManager> game(world.FindFirst<GameManager>());
    Tanemaki* sowing = world.FindFirst<Tanemaki>();
    TaneAction* action = world.FindFirst<TaneAction>();
    if (sowing) {
        sowing->game = game;
        sowing->action = Ref<TaneAction>(action);
    }
    if (action) {
        action->game = game;
        action->sowing = Ref<Tanemaki>(sowing);
    }
    // The practice is searched for below the panel as well, while Howto must sit on the panel
    // itself.
    if (HowTane* practice = howtoPanel.GetComponentInChildren<HowTane>(true)) practice->game = game;
    if (Howto* howto = howtoPanel.GetComponent<Howto>()) howto->play = Ref<GamePlay>(world.FindFirst<GamePlay>());
}

}  // namespace madobe
