#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdService.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace madobe {

class GameManager;
class Message;
class Waiting;

// The game's side of the advertising SDK, one per scene: the banner while the job runs, an
// interstitial at each crossing between the sill and the job, and the shop's rewarded advert.
// The SDK answers on its own threads; every answer is posted to the main loop and handled there,
// in the order it was raised. A request that gets no answer within kAnswerSeconds counts as one
// that failed to load, so the player is never left behind the waiting overlay.
class AdController : public Component {
public:
    static constexpr float kAnswerSeconds = 10;
    static constexpr int kReward = 500;  // yen, whatever the advert reports

    // set by the scene; a scene without one of them has no such notice or pay
    Ref<GameManager> game;  // whose wallet the reward goes into
    Ref<Message> message;
    Ref<Waiting> waiting;   // the overlay over a rewarded advert's load

    void RequestBanner();
    void BannerClear();
    // the interstitial ("Int"); when it is over the next scene loads
    void Int();
    void IntClear();
    void RewardStart();

    // The SDK's events, on the main thread. "Bunner" is the banner.
    void HandleOnAdLoadedBunner();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const AdError& error);
    void HandleOnAdFailedToShow(const AdError& error);
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const AdError& error);
    void HandleRewardedAdFailedToShow(const AdError& error);
    void HandleUserEarnedReward(const Reward& reward);
    void HandleRewardedAdClosed();

protected:
    void Start() override;

private:
    // one request and what has come of it; a newer request makes the older one's events stale
    struct Request {
        int serial = 0;
        bool answered = false;  // loaded, failed, or timed out
        bool over = false;      // the interstitial moved on / the reward was paid
        DelayedCall timeout;
        void Begin();
        bool Answer();  // false when it was answered already
    };

    void RewardPlay();
    // after an interstitial: into the job, or back from it to the sill
    void NextScene();
    void HideOverlay();
    void Unavailable();  // no rewarded advert could play: a notice, nothing paid
    // hands an event of request `serial` to the main loop, dropping it there if stale
    template <class Handle>
    auto Posting(Request AdController::*which, Handle handle);

    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<RewardedAd> rewardedAd;
    Request int_;
    Request reward_;
    Request banner_;
};

}  // namespace madobe
