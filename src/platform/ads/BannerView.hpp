#pragma once

#include "platform/ads/AdTypes.hpp"
#include "platform/ui/Event.hpp"

namespace madobe {

// A banner strip the SDK draws over the game. Its events may arrive on any thread (see AdService).
class BannerView {
public:
    virtual ~BannerView() = default;

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // gone for good: hidden, and no event of it is raised any more
    virtual void Destroy() = 0;
};

}  // namespace madobe
