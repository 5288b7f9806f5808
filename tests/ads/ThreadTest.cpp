/*
 * Checks how the advert controller copes with events raised off the main thread, and with answers
 * that come too late. A scripted service replaces the installed one and does nothing by itself;
 * the test picks an advert out of its lists and raises that advert's events from a short-lived
 * thread. The events wait in the MainThread queue until the world steps, so each test compares the
 * state before and after a Step or Wait.
 */
#include <thread>

#include "ads/AdvertFixture.hpp"
#include "core/JobValues.hpp"
#include "platform/thread/MainThread.hpp"

namespace madobe {
namespace {

// An SDK whose adverts answer only when the test makes them, from a thread of the test's.
class ScriptedService : public AdService {
public:
    // Reports itself loaded at all times and counts its calls, so a test can tell a Show that was
    // held back from one that went through.
    struct Interstitial : InterstitialAd {
        void LoadAd(const AdRequest&) override { ++loads; }
        bool IsLoaded() const override { return true; }
        void Show() override { ++shows; }
        void Destroy() override { ++destroys; }
        int loads = 0, shows = 0, destroys = 0;
    };
    struct Rewarded : RewardedAd {
        void LoadAd(const AdRequest&) override {}
        bool IsLoaded() const override { return true; }
        void Show() override { ++shows; }
        int shows = 0;
    };
    // The completion callback is dropped and CreateBanner gives null: these tests need only the
    // two full-screen kinds.
    void Initialize(const std::string&, std::function<void()>) override {}
    std::shared_ptr<BannerView> CreateBanner(const std::string&, AdSize, AdPosition) override { return nullptr; }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
        interstitials.push_back(std::make_shared<Interstitial>());
        return interstitials.back();
    }
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string&) override {
        rewarded.push_back(std::make_shared<Rewarded>());
        return rewarded.back();
    }
    // Holding shared ownership keeps an advert alive after the game lets go of it, so the
    // late-answer test can still raise its events.
    std::vector<std::shared_ptr<Interstitial>> interstitials;
    std::vector<std::shared_ptr<Rewarded>> rewarded;
};

// on a thread of its own, as the SDK's callbacks would be
template <class F>
void FromAnotherThread(F raise) {
    // The join makes the order certain: once this returns, every event in raise has been raised,
    // and what the test reads next cannot race with it.
    std::thread sdk(raise);
    sdk.join();
}

class AdvertThreadTest : public AdvertTest {
protected:
    void SetUp() override {
        AdvertTest::SetUp();
        scripted = std::make_shared<ScriptedService>();
        // Installed after the base set-up and before the test body, so the requests made there
        // reach this service. The one-object scene lets the crossing be checked by name without
        // building the job itself.
        Ads::Install(scripted);
        world->scenes().Register("Arubaito", [](World& w) { w.CreateObject("job"); });
    }
    std::shared_ptr<ScriptedService> scripted;
};

TEST_F(AdvertThreadTest, EventsFromAnotherThreadAreHandledOnTheMainThreadInTheOrderRaised) {
    ads().Int();
    auto& ad = *scripted->interstitials.at(0);
    FromAnotherThread([&] {
        ad.OnAdLoaded.Invoke();
        ad.OnAdLeavingApplication.Invoke();
        ad.OnAdClosed.Invoke();
    });
    // Three events were raised and three are queued, with Show not called yet; the single Step
    // below handles all three.
    EXPECT_EQ(MainThread::Pending(), 3u) << "nothing is handled on the SDK's thread";
    EXPECT_EQ(ad.shows, 0);
    Step();
    EXPECT_EQ(Lines({"広告読み込み完了", "HandleAdLeavingApplication event received", "広告終了"}),
              (std::vector<std::string>{"広告読み込み完了@main", "HandleAdLeavingApplication event received@main",
                                        "広告終了@main"}));
    EXPECT_EQ(ad.shows, 1);
    Wait(0.5);
    EXPECT_EQ(world->activeSceneName(), "Arubaito");
}

TEST_F(AdvertThreadTest, TheRewardArrivesAfterTheLoadOnTheMainThread) {
    overlay().Waitings();
    ads().RewardStart();
    auto& ad = *scripted->rewarded.at(0);
    FromAnotherThread([&] {
        ad.OnAdLoaded.Invoke();
        // The amount is deliberately far from what the game pays: money goes from 500 to 1000, so
        // the sum does not come from the SDK's reward.
        ad.OnUserEarnedReward.Invoke(Reward{"gold", 99999});
        ad.OnAdClosed.Invoke();
    });
    EXPECT_EQ(Money(), 500);
    EXPECT_TRUE(OverlayShown());
    Step();
    EXPECT_EQ(Lines({"読み込み完了"}), std::vector<std::string>{"読み込み完了@main"});
    EXPECT_EQ(ad.shows, 1);
    EXPECT_EQ(Money(), 1000);
    EXPECT_FALSE(OverlayShown());
}

// A late answer after the time-out, or an answer for an earlier request, changes nothing:
// the crossing is made once and the late advert is not shown over the next scene.
TEST_F(AdvertThreadTest, AnswersAfterTheTimeOutAreDropped) {
    JobValues::bite = true;
    // A Ref tests false once its object is gone, so this one shows that the time-out replaced the
    // controller along with its scene.
    const Ref<AdController> before(ads());
    ads().Int();
    Wait(AdController::kAnswerSeconds + 0.5);
    auto& late = *scripted->interstitials.at(0);
    EXPECT_EQ(late.destroys, 1) << "the SDK is told to forget it";
    EXPECT_FALSE(before) << "the time-out counts as a failed load: back to the sill";
    // Taken from the controller now in place. If a late event caused a second crossing, this Ref
    // would go false as the first one did.
    const Ref<AdController> after(ads());
    FromAnotherThread([&] {
        late.OnAdLoaded.Invoke();
        late.OnAdFailedToLoad.Invoke(AdError{"late"});
        late.OnAdClosed.Invoke();
    });
    Wait(0.5);
    EXPECT_EQ(late.shows, 0);
    EXPECT_EQ(Lines({"広告読み込み完了", "広告終了"}), std::vector<std::string>{});
    EXPECT_TRUE(after) << "and only once";
    EXPECT_EQ(world->activeSceneName(), "Game");
    EXPECT_FALSE(JobValues::bite);
}

}  // namespace
}  // namespace madobe
