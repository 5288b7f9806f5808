#pragma once

#include "platform/ads/AdTypes.hpp"
#include "platform/ui/Event.hpp"

namespace madobe {

// A full-screen advert shown between two screens. Its events may arrive on any thread (see AdService).
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<const AdError&> OnAdFailedToShow;
    Event<> OnAdClosed;
    // the viewer follows the advert out of the game
    Event<> OnAdLeavingApplication;

    virtual void LoadAd(const AdRequest& request) = 0;
    // loaded and not yet shown or destroyed
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

}  // namespace madobe
