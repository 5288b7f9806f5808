#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.hpp"
#include "platform/ads/BannerView.hpp"
#include "platform/ads/InterstitialAd.hpp"
#include "platform/ads/RewardedAd.hpp"

namespace madobe {

// The advertising SDK as the game sees it. Every request makes a fresh advert object; their
// events come from the SDK's own threads, never at once from inside a call. Listeners are
// added on the main thread before the advert's LoadAd and stay; a raise then only reads the
// list, so the SDK's thread may raise while the main thread runs. A listener only posts to
// the main thread.
class AdService {
public:
    virtual ~AdService() = default;

    // onReady, if given, is called on the SDK's thread once it has started
    virtual void Initialize(const std::string& appId, std::function<void()> onReady = {}) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
};

// The process-wide service: the app installs one; until then a local one that fills every
// request (and has no card to show) answers.
class Ads {
public:
    static AdService& Service();
    // nullptr goes back to the default
    static void Install(std::shared_ptr<AdService> service);
};

}  // namespace madobe
