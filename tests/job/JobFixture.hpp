#pragma once

#include <memory>
#include <string>
#include <vector>

#include "job/Arubaito.hpp"
#include "platform/object/GameObject.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The real "Arubaito" scene on the shared fixture: a seeded random, silent audio that records
// its plays, a set UTC clock, frames of 1/60 s unless a test steps otherwise, and adverts that
// never fill, so that the way home does not wait for a card to be closed.
class JobTest : public GameTest {
protected:
    void SetUp() override;
    // frames (and advert answers) until the sill is open again; false if it never comes
    bool BackToSill(double seconds = 5);

    // loads the job as the way in from the shop would, then runs its first frame
    void OpenJob();
    // waits through the countdown to the frame in which the first round appears
    void ToFirstRound() { Step(299); }

    Arubaito& job() { return *Arubaito::Instance(); }
    std::vector<GameObject*> Round();  // the cacti of the round still in play, top-most last
    GameObject* Rare();
    GameObject* Ordinary();
    // a press on a point of the cactus that no other cactus covers, as a finger would
    void TapCactus(GameObject& cactus);
    // finds the rare cactus of the round, then waits for the next round to come up
    void FindRare();

    int PlaysOf(const std::string& sound) const;
};

}  // namespace madobe
