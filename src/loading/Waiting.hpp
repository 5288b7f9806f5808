#pragma once

#include <vector>

#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {

// The waiting overlay ("Waiting": the wait while an advert loads): a veil over the screen where
// small cacti pop in, one a second, for the player to tap away meanwhile. It stays until the
// advert controller hides it or the scene goes. The loading scene uses it for its own cacti.
class Waiting : public SingletonComponent<Waiting> {
public:
    // set by the scene
    Ref<GameObject> waiting;  // the overlay's root, active while shown; the cacti's parent
    Prefab wait_saboten;      // one waiting cactus
    bool wait = false;        // spawning; the loading scene sets it without showing

    // the cacti alive and not yet tapped, in spawn order
    std::vector<Ref<GameObject>> SaboList;

    static constexpr float kSpawnSeconds = 1;

    // show and start spawning, two cacti at once
    void Waitings();
    // stop, remove every waiting cactus at once, hide ("Waitings_": the undo of Waitings)
    void Waitings_();

protected:
    void Update() override;

private:
    // spawns one cactus somewhere over the window, at a random small size ("Criate": create)
    void Criate();

    float time = 0;  // since the last spawn
};

}  // namespace madobe
