#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdTypes.hpp"

namespace madobe {

// A full-screen advert shown between two screens. Its events may arrive on any thread.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const AdError&> OnAdFailedToShow;
    AdEvent<> OnAdClosed;
    // the viewer follows the advert out of the game
    AdEvent<> OnAdLeavingApplication;

    virtual void LoadAd(const AdRequest& request) = 0;
    // loaded and not yet shown or destroyed
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

}  // namespace madobe
