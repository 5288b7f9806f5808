#pragma once

#include "platform/ads/AdTypes.hpp"
#include "platform/ui/Event.hpp"

namespace madobe {

// A full-screen advert that pays the viewer for watching it to the end. Its events may arrive
// on any thread (see AdService); the reward comes before the close.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<const AdError&> OnAdFailedToShow;
    Event<const Reward&> OnUserEarnedReward;
    Event<> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    // loaded and not yet shown
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace madobe
