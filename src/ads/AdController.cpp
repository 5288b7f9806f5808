/*
 * Requests, shows and ends the banner, interstitial and rewarded adverts, and turns their events
 * into a scene change or a payment. A request starts with Begin(), which gives it a new serial;
 * Posting() ties each listener to that serial, and the handlers then run on the main thread. For
 * the interstitial and the rewarded advert, a load, a failed load and a timeout compete for one
 * Answer(), and only the first takes effect. What follows is guarded by the request's over flag,
 * so one interstitial loads one scene and one rewarded advert ends in at most one payment or one
 * notice.
 */
#include "ads/AdController.hpp"

#include "ads/AdSettings.hpp"
#include "core/Texts.hpp"
#include "core/GameManager.hpp"
#include "core/JobValues.hpp"
#include "core/SceneNames.hpp"
#include "loading/Waiting.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/thread/MainThread.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

const char* Unit(const char* production, const char* test) { return AdSettings::test ? test : production; }

}  // namespace

// Has to run before any listener is added, because Posting() copies the serial at that moment.
// With serial going from 1 to 2, an event still queued for request 1 no longer matches and is
// dropped. The timeout carries no serial of its own, so the old one is killed here; otherwise it
// could answer the new request.
void AdController::Request::Begin() {
    ++serial;
    answered = false;
    over = false;
    timeout.Kill();
}

// The first caller gets true and stops the timer; later callers get false and must do nothing
// more.
bool AdController::Request::Answer() {
    if (answered) return false;
    answered = true;
    timeout.Kill();
    return true;
}

// The SDK's thread only posts: the handler, the controller and the request are looked at on
// the main thread, where an event of an older request or of a controller that went with its
// scene is dropped.
template <class Handle>
auto AdController::Posting(Request AdController::*which, Handle handle) {
    const Ref<AdController> self(*this);
    const int serial = (this->*which).serial;
    // The arguments are copied into the posted closure, since the references the SDK passes in may
    // be gone by the time the main thread runs it.
    return [self, which, serial, handle](const auto&... args) {
        MainThread::Post([self, which, serial, handle, args...] {
            AdController* c = self.Get();
            if (c && (c->*which).serial == serial) handle(*c, args...);
        });
    };
}

void AdController::Start() { Ads::Service().Initialize(AdSettings::appId); }

// ---------------------------------------------------------------- banner

void AdController::RequestBanner() {
    // Only the serial matters for a banner: no timeout is set and Answer() is not used, as no
    // other step here waits for it.
    banner_.Begin();
    bannerView = Ads::Service().CreateBanner(Unit(AdSettings::bannerUnitId, AdSettings::testBannerUnitId),
                                             AdSize::Banner(), AdPosition::Bottom);
    bannerView->OnAdLoaded.AddListener(Posting(&AdController::banner_, [](AdController& c) { c.HandleOnAdLoadedBunner(); }));
    bannerView->LoadAd(AdRequest{});
}

void AdController::HandleOnAdLoadedBunner() {
    Log::Debug("読み込み完了したのでバナーを表示");
    if (bannerView) bannerView->Show();
}

void AdController::BannerClear() {
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
}

// ---------------------------------------------------------------- interstitial

void AdController::Int() {
    int_.Begin();
    interstitial =
        Ads::Service().CreateInterstitial(Unit(AdSettings::interstitialUnitId, AdSettings::testInterstitialUnitId));
    interstitial->OnAdLoaded.AddListener(Posting(&AdController::int_, [](AdController& c) { c.HandleOnAdLoaded(); }));
    interstitial->OnAdFailedToLoad.AddListener(
        Posting(&AdController::int_, [](AdController& c, const AdError& e) { c.HandleOnAdFailedToLoad(e); }));
    interstitial->OnAdClosed.AddListener(Posting(&AdController::int_, [](AdController& c) { c.HandleOnAdClosed(); }));
    interstitial->OnAdLeavingApplication.AddListener(
        Posting(&AdController::int_, [](AdController& c) { c.HandleOnAdLeavingApplication(); }));
    interstitial->OnAdFailedToShow.AddListener(
        Posting(&AdController::int_, [](AdController& c, const AdError& e) { c.HandleOnAdFailedToShow(e); }));
    interstitial->LoadAd(AdRequest{});
    // The timer covers the wait for the load only; Answer() kills it, so an interstitial on screen
    // has no time limit. On expiry the failure handler is called directly and leads to
    // NextScene().
    int_.timeout = TweenService::Get().DelayedCall(
        kAnswerSeconds,
        [this] {
            Log::Info("the interstitial did not answer in time; going on without it");
            if (interstitial) interstitial->Destroy();
            HandleOnAdFailedToLoad(AdError{"no answer"});
        },
        gameObject().id());
}

void AdController::HandleOnAdLoaded() {
    // A load that comes in after the timeout is refused here, so no advert opens over the scene
    // change already under way.
    if (!int_.Answer()) return;
    Log::Debug("広告読み込み完了");
    if (interstitial) interstitial->Show();
}

void AdController::HandleOnAdFailedToLoad(const AdError& error) {
    if (!int_.Answer()) return;
    Log::Debug("広告読み込み失敗");
    Log::Debug(error.message);
    NextScene();
}

// An interstitial that cannot be shown moves on as one that was closed.
void AdController::HandleOnAdFailedToShow(const AdError& error) {
    // Answer() is not asked, because the load has already used it up. The over flag in NextScene()
    // keeps a failed show followed by a close to a single scene load.
    Log::Debug("広告表示失敗");
    Log::Debug(error.message);
    NextScene();
}

void AdController::HandleOnAdClosed() {
    Log::Debug("広告終了");
    NextScene();
}

void AdController::HandleOnAdLeavingApplication() { Log::Debug("HandleAdLeavingApplication event received"); }

void AdController::IntClear() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Destroy();
}

void AdController::NextScene() {
    if (int_.over) return;  // one crossing per interstitial
    int_.over = true;
    World& world = World::Current();
    if (!JobValues::bite) {
        world.scenes().LoadAsync(SceneNames::kArubaito);
    } else {
        // The flag is used up by this crossing: the next one goes to kArubaito unless bite is set
        // again.
        JobValues::bite = false;
        world.scenes().LoadAsync(SceneNames::kGame);
    }
}

// ---------------------------------------------------------------- rewarded

void AdController::RewardStart() {
    reward_.Begin();
    rewardedAd = Ads::Service().CreateRewarded(Unit(AdSettings::rewardedUnitId, AdSettings::testRewardedUnitId));
    rewardedAd->OnAdLoaded.AddListener(Posting(&AdController::reward_, [](AdController& c) { c.HandleRewardedAdLoaded(); }));
    rewardedAd->OnAdFailedToLoad.AddListener(
        Posting(&AdController::reward_, [](AdController& c, const AdError& e) { c.HandleRewardedAdFailedToLoad(e); }));
    rewardedAd->OnAdFailedToShow.AddListener(
        Posting(&AdController::reward_, [](AdController& c, const AdError& e) { c.HandleRewardedAdFailedToShow(e); }));
    rewardedAd->OnUserEarnedReward.AddListener(
        Posting(&AdController::reward_, [](AdController& c, const Reward& r) { c.HandleUserEarnedReward(r); }));
    rewardedAd->OnAdClosed.AddListener(Posting(&AdController::reward_, [](AdController& c) { c.HandleRewardedAdClosed(); }));
    rewardedAd->LoadAd(AdRequest{});
    reward_.timeout = TweenService::Get().DelayedCall(
        kAnswerSeconds,
        [this] {
            // Ending through the failure handler hides the overlay and shows the notice; a load
            // event after that finds the request answered and does not play.
            Log::Info("the rewarded advert did not answer in time; nothing is paid");
            HandleRewardedAdFailedToLoad(AdError{"no answer"});
        },
        gameObject().id());
}

void AdController::HandleRewardedAdLoaded() {
    if (!reward_.Answer()) return;
    Log::Debug("読み込み完了");
    RewardPlay();
}

void AdController::RewardPlay() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void AdController::HandleRewardedAdFailedToLoad(const AdError& error) {
    if (!reward_.Answer()) return;
    Log::Debug("読み込み失敗");
    Log::Debug(error.message);
    HideOverlay();
    Unavailable();
}

void AdController::HandleRewardedAdFailedToShow(const AdError& error) {
    Log::Debug("リクエスト失敗");
    Log::Debug(error.message);
    HideOverlay();
    Unavailable();
}

// The overlay alone going away would look like nothing happened: the player is told once,
// and the daily row stays open for another try.
void AdController::Unavailable() {
    // The flag is shared with HandleUserEarnedReward(): after a payment no failure notice appears,
    // and after a notice nothing is paid for this request.
    if (reward_.over) return;
    reward_.over = true;
    if (Message* notice = message.Get())
        notice->MessagePrint(Texts::Get("notice.no_advert.title"), Texts::Get("notice.no_advert.text"));
}

void AdController::HandleUserEarnedReward(const Reward&) {
    // the advert's own amount and type do not count: the reward is always the same
    if (reward_.over) return;
    // Set before paying, so a second reward event of the same request adds nothing: the wallet
    // gains 500, not 1000. Begin() clears it for the next request.
    reward_.over = true;
    // the money and the day's stamp go into one commit: a kill keeps both or neither
    GameManager* gm = game.Get();
    if (gm) gm->wallet.Earn(kReward);
    if (Message* notice = message.Get()) notice->MessagePrint(Texts::Get("notice.reward.title"), Texts::Get("notice.reward.text"));
    HideOverlay();
    if (gm) {
        gm->Arubaito = false;
        gm->saves.AdsSave();
    }
}

// Closing leaves the over flag alone, so a reward event handled after the close is still paid,
// while closing early pays nothing and shows no notice.
void AdController::HandleRewardedAdClosed() { HideOverlay(); }

// Reached twice when an advert pays and is then closed.
void AdController::HideOverlay() {
    if (Waiting* overlay = waiting.Get()) overlay->Waitings_();
}

}  // namespace madobe
