#pragma once

#include <string>

#include "platform/object/GameObject.hpp"
#include "platform/ui/Event.hpp"

namespace madobe {

// What happens on the sill that the screens above it show with a sound, a label or a notice.
// Core and the plants raise these; the scene connects the screens (call down, signal up), so
// these folders never include the screens. Nobody listening is a scene without that screen.
struct SillEvents {
    // start-up
    Event<int> plantRestored;  // the slot of a saved plant, to be put back on the sill
    Event<> driedOut;          // left dry too long: the grown cacti withered
    Event<> firstLaunch;       // a new player: the how-to opens
    Event<> bonusCounted;      // a new day's bonus, handed over a moment later
    Event<int> bonusPaid;      // its amount, just before it goes into the wallet

    // the plants
    Event<> sillChanged;  // start-up finished, or a plant came or went: the plates follow
    Event<> seedBought;
    Event<> sowingClosed;
    // a seed that cannot be bought: the row tapped (null without one) and why, for the row
    Event<GameObject*, const std::string&> seedRefused;
    Event<> actionTapped;  // one of the plant panel's controls, or a plant that opens it
    Event<> plantLeaving;  // sold or dug out: it starts to go
    Event<> flowered;      // the flower item made a cactus bloom
};

}  // namespace madobe
