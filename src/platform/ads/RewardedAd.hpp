#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdTypes.hpp"

namespace madobe {

// A full-screen advert that pays the viewer for watching it to the end. Its events may arrive
// on any thread; the reward comes before the close.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const AdError&> OnAdFailedToShow;
    AdEvent<const Reward&> OnUserEarnedReward;
    AdEvent<> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    // loaded and not yet shown
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace madobe
