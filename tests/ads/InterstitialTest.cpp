#include "ads/AdvertFixture.hpp"

#include "core/JobValues.hpp"
#include "platform/ads/AdCard.hpp"
#include "platform/object/Ref.hpp"

namespace madobe {
namespace {

// Into the real job scene and back out of it: whatever the interstitial does, the crossing is
// made once.
TEST_F(AdvertTest, TheInterstitialLeadsIntoTheJobAndBackToTheSillWhateverBecomesOfIt) {
    struct Case {
        AdMode mode;
        bool bite;  // a job is under way: the way out
        const char* scene;
    };
    const Case cases[] = {
        {AdMode::Fill, false, "Arubaito"},     {AdMode::Fill, true, "Game"},
        {AdMode::NoFill, false, "Arubaito"},   {AdMode::NoFill, true, "Game"},
        {AdMode::FailShow, false, "Arubaito"}, {AdMode::FailShow, true, "Game"},
        {AdMode::Silent, false, "Arubaito"},   {AdMode::Silent, true, "Game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdModeName(c.mode)) + (c.bite ? " out" : " in"));
        ASSERT_TRUE(world->scenes().Load("Game"));
        Step();
        Adverts(c.mode);
        JobValues::bite = c.bite;
        if (!c.bite) overlay().Waitings();  // the shop shows it on the way in
        const Ref<AdController> before(ads());
        ads().Int();
        if (c.mode == AdMode::Silent) {
            Wait(AdController::kAnswerSeconds - 0.2);
            EXPECT_TRUE(before) << "still waiting for an answer";
        }
        for (int round = 0; round < 3; ++round) {
            Answer();
            if (AdCard* card = Card()) {
                EXPECT_EQ(c.mode, AdMode::Fill);
                Wait(kInterstitialSeconds - 0.5);
                card->Close();  // refused before the end
                Step();
                EXPECT_NE(Card(), nullptr);
                Wait(0.6);
                Card()->Close();
            }
        }
        Wait(0.5);
        EXPECT_FALSE(before) << "the scene was replaced";
        EXPECT_EQ(world->activeSceneName(), c.scene);
        // back on the sill the job is over; in the job scene its start has marked one under way
        EXPECT_EQ(JobValues::bite, !c.bite);
        EXPECT_EQ(Card(), nullptr);
    }
}

}  // namespace
}  // namespace madobe
