#pragma once

#include <memory>
#include <string>
#include <vector>

#include "job/Arubaito.hpp"
#include "platform/ads/AdMode.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/object/GameObject.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The real "Arubaito" scene on the shared fixture: a seeded random, silent audio that records
// its plays, a set UTC clock, frames of 1/60 s unless a test steps otherwise.
class JobTest : public GameTest {
protected:
    void SetUp() override;
    // from now on the adverts answer at once in this way (the job's own tests: no fill, so
    // the way home does not wait for a card to be closed)
    void Adverts(AdMode mode);
    // lets the advert service raise what it has to say, then runs the frame that hears it
    void Answer();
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

    std::shared_ptr<LocalAdService> service;
};

}  // namespace madobe
