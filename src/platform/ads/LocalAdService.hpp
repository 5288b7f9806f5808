#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/ads/AdMode.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/object/Prefab.hpp"

namespace madobe {

class AdWorker;

// The desktop's advertising SDK: house adverts for the game itself. Loads answer from the
// service's own thread after a short delay, as a network would; showing puts a full-screen
// card over every scene (its template carries an AdCard) that counts down and then offers its
// close control; the banner is a strip along the bottom. How every request ends is the mode.
class LocalAdService : public AdService {
public:
    struct Settings {
        AdMode mode = AdMode::Fill;
        double answerSeconds = 0.6;       // from a load to its answer
        float interstitialSeconds = 5;    // the countdown before the close control
        float rewardedSeconds = 10;
        Reward reward{"coin", 10};        // what a rewarded advert reports
    };
    // the looks, authored by the scenes; an empty template makes that show fail
    struct Cards {
        Prefab interstitial;
        Prefab rewarded;
        Prefab banner;
    };

    LocalAdService(Settings settings, Cards cards);
    ~LocalAdService() override;

    void Initialize(const std::string& appId, std::function<void()> onReady = {}) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;

    // blocks until every answer given so far has been raised (tests)
    void WaitIdle();
    std::thread::id threadId() const;
    const Settings& settings() const;

    struct Config;

private:
    std::shared_ptr<const Config> config_;
    std::shared_ptr<AdWorker> worker_;
};

}  // namespace madobe
