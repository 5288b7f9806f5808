/*
 * Tests the local advert service and its worker against a bare world, without the game. Two clocks
 * are at work: loads are answered on the service's own thread in real time, while a shown card
 * counts down as the world is stepped. So a test calls WaitIdle to let the service thread finish
 * and Wait to move the card on, often one after the other. Listeners write each event into a
 * shared, locked record, and the tests compare that record with the exact sequence they expect.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdCard.hpp"
#include "platform/ads/AdWorker.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {
namespace {

// Every event an advert raised, with the thread it came on.
struct Heard {
    // Guards the lists, since listeners add to them from the service's thread while the test reads
    // them from its own.
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;
    // Stays at -1 until a reward is earned, so it cannot be mistaken for a real amount.
    double amount = -1;

    void Add(const std::string& name) {
        std::lock_guard lock(mutex);
        names.push_back(name);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so the caller can compare it while further events
    // arrive.
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
};

// A card with a countdown label, a ring of four dots, the close control and the skip control.
Prefab CardTemplate(const char* name) {
    return Prefab{name, [](GameObject& root) {
                      // The parts are created in the current world, so a World has to exist before
                      // a card is shown; the fixture's member provides it.
                      World& w = World::Current();
                      AdCard& card = root.AddComponent<AdCard>();
                      GameObject& countdown = w.CreateUIObject("countdown", &root.transform());
                      card.countdown = countdown;
                      card.seconds = countdown.AddComponent<Text>();
                      for (int i = 0; i < 4; ++i) {
                          card.ring.emplace_back(&w.CreateUIObject("dot", &countdown.transform()).AddComponent<Image>());
                      }
                      card.closeControl = w.CreateUIObject("close", &root.transform());
                      card.skipControl = w.CreateUIObject("skip", &root.transform());
                  }};
}

class LocalAdServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalAdService> Service(AdMode mode) {
        LocalAdService::Settings settings;
        settings.mode = mode;
        // With no delay, WaitIdle after LoadAd is enough to have the answer. The two lengths
        // differ, so a card using the wrong one would fail the timing checks.
        settings.answerSeconds = 0;
        settings.interstitialSeconds = 2;
        settings.rewardedSeconds = 4;
        settings.reward = {"gem", 3};
        return std::make_unique<LocalAdService>(
            settings, LocalAdService::Cards{CardTemplate("interstitial"), CardTemplate("rewarded"),
                                            Prefab{"banner", [](GameObject&) {}}});
    }

    void Listen(InterstitialAd& ad) {
        ad.OnAdLoaded.AddListener([this] { heard.Add("loaded"); });
        ad.OnAdFailedToLoad.AddListener([this](const AdError&) { heard.Add("failed to load"); });
        ad.OnAdOpening.AddListener([this] { heard.Add("opening"); });
        ad.OnAdFailedToShow.AddListener([this](const AdError&) { heard.Add("failed to show"); });
        ad.OnAdClosed.AddListener([this] { heard.Add("closed"); });
        ad.OnAdLeavingApplication.AddListener([this] { heard.Add("leaving"); });
    }
    void Listen(RewardedAd& ad) {
        ad.OnAdLoaded.AddListener([this] { heard.Add("loaded"); });
        ad.OnAdFailedToLoad.AddListener([this](const AdError&) { heard.Add("failed to load"); });
        ad.OnAdOpening.AddListener([this] { heard.Add("opening"); });
        ad.OnAdFailedToShow.AddListener([this](const AdError&) { heard.Add("failed to show"); });
        ad.OnUserEarnedReward.AddListener([this](const Reward& r) {
            // Set before Add takes the lock, so a test that has seen "earned" through Names also
            // sees the amount.
            heard.amount = r.amount;
            heard.Add("earned " + r.type);
        });
        ad.OnAdClosed.AddListener([this] { heard.Add("closed"); });
    }

    void Wait(double seconds) {
        // Rounds to whole frames of a sixtieth of a second: 3.9 becomes 234 steps, 4.05 becomes
        // 243, and 1.0 / 60 exactly one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    AdCard* Card() { return world.FindFirst<AdCard>(); }

    // These outlive the service, which is a local of each test body, so its thread never calls
    // into a record that is already destroyed.
    World world;
    Heard heard;
};

TEST_F(LocalAdServiceTest, EachModeAnswersALoadAsItSaysOnTheServiceThreadNeverInsideTheCall) {
    struct Case {
        AdMode mode;
        std::vector<std::string> interstitial;
        std::vector<std::string> rewarded;
    };
    const Case cases[] = {
        {AdMode::Fill, {"loaded"}, {"loaded"}},
        {AdMode::NoFill, {"failed to load"}, {"failed to load"}},
        {AdMode::FailShow, {"loaded"}, {"loaded"}},
        {AdMode::Silent, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AdModeName(c.mode));
        auto service = Service(c.mode);
        auto inter = service->CreateInterstitial("unit");
        Listen(*inter);
        inter->LoadAd({});
        service->WaitIdle();
        EXPECT_EQ(heard.Names(), c.interstitial);
        // The empty check comes first because Silent expects no events and has no element 0; both
        // NoFill and Silent must leave the advert not loaded.
        EXPECT_EQ(inter->IsLoaded(), !c.interstitial.empty() && c.interstitial[0] == "loaded");
        // The thread ids are kept here, so the loop below checks those of both the interstitial
        // and the rewarded load.
        heard.names.clear();

        auto reward = service->CreateRewarded("unit");
        Listen(*reward);
        reward->LoadAd({});
        service->WaitIdle();
        EXPECT_EQ(heard.Names(), c.rewarded);
        for (std::thread::id id : heard.threads) {
            EXPECT_EQ(id, service->threadId());
            EXPECT_NE(id, std::this_thread::get_id());
        }
        heard.names.clear();
        heard.threads.clear();
    }
}

TEST_F(LocalAdServiceTest, ALoadAnswersOnlyAfterItsDelay) {
    LocalAdService::Settings settings;
    settings.answerSeconds = 0.15;
    LocalAdService service(settings, {});
    auto ad = service.CreateInterstitial("unit");
    Listen(*ad);
    // The clock starts before the load, so the measured time includes the whole delay and cannot
    // come out short.
    const auto start = std::chrono::steady_clock::now();
    ad->LoadAd({});
    EXPECT_TRUE(heard.Names().empty());
    service.WaitIdle();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_EQ(heard.Names(), std::vector<std::string>{"loaded"});
}

TEST_F(LocalAdServiceTest, AnInterstitialCardCountsDownAndClosesOnlyAtTheEnd) {
    auto service = Service(AdMode::Fill);
    auto ad = service->CreateInterstitial("unit");
    Listen(*ad);
    ad->LoadAd({});
    service->WaitIdle();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());  // shown once only
    AdCard* card = Card();
    ASSERT_NE(card, nullptr);
    // over every scene, and it stays through a scene change
    EXPECT_EQ(card->gameObject().sceneHandle(), 0);
    Wait(0.5);
    // The label rounds up: 1.5 of the 2 seconds are left and it reads 2. After 1.1 seconds, 0.9
    // are left and it reads 1.
    EXPECT_EQ(card->seconds->text, "2");
    EXPECT_FALSE(card->closeControl->activeSelf());
    EXPECT_FALSE(card->skipControl->activeSelf());  // an interstitial cannot be skipped
    // Closing early does nothing to an interstitial, as the countdown carrying on below shows.
    card->Close();
    Wait(0.6);
    EXPECT_EQ(card->seconds->text, "1");
    // two of the four dots have gone out after 1.1 of 2 seconds
    EXPECT_LT(card->ring[0]->color.a, 0.5f);
    EXPECT_LT(card->ring[1]->color.a, 0.5f);
    EXPECT_EQ(card->ring[2]->color.a, 1.0f);
    Wait(1.0);
    EXPECT_TRUE(card->finished());
    EXPECT_TRUE(card->closeControl->activeSelf());
    EXPECT_FALSE(card->countdown->activeSelf());
    service->WaitIdle();
    // Reaching the end raises no event of its own; the interstitial waits for Close.
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "opening"}));

    // Follow raises "leaving" and Close raises "closed". The single frame after them is enough for
    // the card to be gone.
    card->Follow();
    card->Close();
    Wait(1.0 / 60);
    EXPECT_EQ(Card(), nullptr);
    service->WaitIdle();
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
}

TEST_F(LocalAdServiceTest, ARewardedAdvertEarnsWhenItsCountdownCompletesAndNotWhenClosedEarly) {
    auto service = Service(AdMode::Fill);
    {
        auto ad = service->CreateRewarded("unit");
        Listen(*ad);
        ad->LoadAd({});
        service->WaitIdle();
        ad->Show();
        // 234 of the 240 frames have run, so the advert is closed just short of its reward and
        // "earned" must be missing from the record.
        Wait(3.9);
        ASSERT_NE(Card(), nullptr);
        EXPECT_TRUE(Card()->skipControl->activeSelf());
        Card()->Close();  // the skip control
        Wait(1.0 / 60);
        service->WaitIdle();
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "opening", "closed"}));
    }
    heard.names.clear();
    auto ad = service->CreateRewarded("unit");
    Listen(*ad);
    ad->LoadAd({});
    service->WaitIdle();
    ad->Show();
    // Three frames past the 4 seconds. The reward is raised while the card is still up, and
    // "closed" follows only after Close.
    Wait(4.05);
    service->WaitIdle();
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "opening", "earned gem"}));
    EXPECT_EQ(heard.amount, 3);
    Card()->Close();
    Wait(1.0 / 60);
    service->WaitIdle();
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "opening", "earned gem", "closed"}));
}

TEST_F(LocalAdServiceTest, FailShowLoadsThenFailsToShowWithNoCard) {
    auto service = Service(AdMode::FailShow);
    auto inter = service->CreateInterstitial("unit");
    auto reward = service->CreateRewarded("unit");
    Listen(*inter);
    Listen(*reward);
    inter->LoadAd({});
    reward->LoadAd({});
    service->WaitIdle();
    inter->Show();
    reward->Show();
    Wait(0.1);
    service->WaitIdle();
    EXPECT_EQ(Card(), nullptr);
    // Both loads are answered before either Show, so the two "loaded" come first; the failure
    // belongs to the showing, not the loading.
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "loaded", "failed to show", "failed to show"}));
}

TEST_F(LocalAdServiceTest, WithoutACardTemplateAShowFailsInsteadOfShowingNothing) {
    LocalAdService::Settings settings;
    settings.answerSeconds = 0;
    // The empty Cards leave the load unaffected; the lack of a template matters only at Show,
    // which has to report it so that a caller waiting for an event gets one.
    LocalAdService service(settings, {});
    auto ad = service.CreateRewarded("unit");
    Listen(*ad);
    ad->LoadAd({});
    service.WaitIdle();
    ad->Show();
    service.WaitIdle();
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"loaded", "failed to show"}));
}

TEST_F(LocalAdServiceTest, TheBannerShowsHidesAndOnceDestroyedRaisesNothing) {
    auto service = Service(AdMode::Fill);
    auto banner = service->CreateBanner("unit", AdSize::Banner(), AdPosition::Bottom);
    // A plain int is enough, as it is read only after WaitIdle, when the service thread has no job
    // left.
    int loaded = 0;
    banner->OnAdLoaded.AddListener([&] { ++loaded; });
    banner->Show();  // not loaded yet: nothing
    EXPECT_EQ(world.FindByName("banner"), nullptr);
    banner->LoadAd({});
    service->WaitIdle();
    EXPECT_EQ(loaded, 1);
    banner->Show();
    ASSERT_NE(world.FindByName("banner"), nullptr);
    banner->Hide();
    EXPECT_EQ(world.FindByName("banner"), nullptr);
    banner->Show();
    EXPECT_NE(world.FindByName("banner"), nullptr);
    banner->Destroy();
    // The destroyed banner needs a frame to leave the world; then no object may remain.
    Wait(1.0 / 60);
    EXPECT_EQ(world.objectCount(), 0u);
    // A load after Destroy must go unanswered, so the count stays at 1.
    banner->LoadAd({});
    service->WaitIdle();
    EXPECT_EQ(loaded, 1);
}

TEST(AdWorkerTest, JobsRunInTheOrderTheyFallDue) {
    AdWorker worker;
    std::mutex m;
    std::vector<int> order;
    auto push = [&](int i) {
        return [&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
        };
    };
    // Queued first but due last. The two jobs with no delay must keep the order they were queued
    // in, which gives 1, 2, 3.
    worker.After(0.08, push(3));
    worker.After(0, push(1));
    worker.After(0, push(2));
    worker.WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace madobe
