#pragma once

#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdTypes.hpp"

namespace madobe {

// A banner strip the SDK draws over the game. Its events may arrive on any thread.
class BannerView {
public:
    virtual ~BannerView() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // gone for good: hidden, and no event of it is raised any more
    virtual void Destroy() = 0;
};

}  // namespace madobe
