/*
 * Plays out adverts locally: a load or show decides what happens, and the outcome is raised later
 * as a job on the AdWorker. The three advert classes share LocalAd, which holds the configuration,
 * the state flags and a reference to the card on screen. A load has to have answered before Show
 * can open anything; ShowCard then uses the advert up, opens its card, and the card's callbacks
 * lead back to events through Answer. Adverts hold the worker weakly, so once the service is gone
 * their calls raise nothing.
 */
#include "platform/ads/LocalAdService.hpp"

#include <atomic>
#include <utility>

#include "platform/ads/AdCard.hpp"
#include "platform/ads/AdWorker.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"

namespace madobe {

// The service and its adverts share one const copy, so an advert that outlives the service can
// still read it, and jobs can read it without a lock.
struct LocalAdService::Config {
    Settings settings;
    Cards cards;
};

namespace {

using Config = LocalAdService::Config;

const AdError kNoFill{"no advert to fill this request"};
const AdError kCannotShow{"the advert could not be shown"};
const AdError kNoCard{"no advert card is authored"};

// What the three local adverts share: the settings, the thread their answers come from, and
// whether the game has destroyed them (then nothing more is raised).
class LocalAd {
public:
    LocalAd(std::shared_ptr<const Config> config, std::weak_ptr<AdWorker> worker)
        : config_(std::move(config)), worker_(std::move(worker)) {}

protected:
    AdMode mode() const { return config_->settings.mode; }

    // raises an event later from the service's thread, unless the advert is destroyed by then
    template <class Ad, class Raise>
    static void Answer(const std::shared_ptr<Ad>& ad, double seconds, Raise raise) {
        if (auto worker = ad->worker_.lock()) {
            // The job owns the advert, which therefore lives until its answer has run even if the
            // game lets go of it. The flag is tested when the job runs, not when it is posted, so
            // a Destroy during the delay still silences it.
            worker->After(seconds, [ad, raise] {
                if (!ad->destroyed_) raise(*ad);
            });
        }
    }

    // a load answers after the network's delay with the mode's outcome
    template <class Ad>
    static void Load(const std::shared_ptr<Ad>& ad) {
        if (ad->destroyed_ || ad->mode() == AdMode::Silent) return;
        Answer(ad, ad->config_->settings.answerSeconds, [](Ad& a) {
            if (a.mode() == AdMode::NoFill) {
                a.OnAdFailedToLoad.Invoke(kNoFill);
                return;
            }
            // Set before the event, so a listener that asks IsLoaded already gets the new state.
            // FailShow gets here too, as it differs from Fill only at show time.
            a.loaded_ = true;
            a.OnAdLoaded.Invoke();
        });
    }

    // a card from the template over every scene; null when there is no template or no world
    static GameObject* Open(const Prefab& prefab) {
        if (!prefab || !World::HasCurrent()) return nullptr;
        World& world = World::Current();
        GameObject& root = world.Instantiate(prefab, nullptr);
        world.DontDestroyOnLoad(root);
        return &root;
    }

    void CloseCard() {
        if (GameObject* root = card_.Get()) World::Current().Destroy(*root);
        card_.Reset();
    }

    // puts up the card of a loaded advert and says it opened; null when it cannot be shown,
    // and then the advert says that instead
    template <class Ad>
    static AdCard* ShowCard(const std::shared_ptr<Ad>& ad, const Prefab& prefab) {
        // This path raises no event. It also catches an advert that was already shown or
        // destroyed, since IsLoaded is false for those as well.
        if (!ad->IsLoaded()) {
            Log::Info("an advert was asked to show before it had loaded");
            return nullptr;
        }
        // Set before the card is tried, so a failed show uses the advert up too.
        ad->shown_ = true;
        GameObject* root = ad->mode() == AdMode::FailShow ? nullptr : Open(prefab);
        AdCard* card = root ? root->GetComponentInChildren<AdCard>() : nullptr;
        if (!card) {
            // A template without an AdCard has nothing to run the countdown or report a close, so
            // its object is removed again and the show counts as failed.
            if (root) World::Current().Destroy(*root);
            const AdError error = ad->mode() == AdMode::FailShow ? kCannotShow : kNoCard;
            Answer(ad, 0, [error](Ad& a) { a.OnAdFailedToShow.Invoke(error); });
            return nullptr;
        }
        // Has to be set before the caller asks for Closing, which copies this reference.
        ad->card_ = *root;
        // Even with no delay the event goes through the worker and is not raised inside Show. Jobs
        // run by due time and then by posting order, so the opening stays ahead of a reward or
        // close posted later.
        Answer(ad, 0, [](Ad& a) { a.OnAdOpening.Invoke(); });
        return card;
    }

    // the card's close: the card goes, and the advert says it closed
    template <class Ad>
    static std::function<void(bool)> Closing(const std::shared_ptr<Ad>& ad) {
        // Weak, so an open card does not keep its advert alive. If the advert is gone, the card is
        // still removed through its own reference, but no close event follows.
        const std::weak_ptr<Ad> weak = ad;
        const Ref<GameObject> cardRef = ad->card_;
        return [weak, cardRef](bool) {
            if (GameObject* r = cardRef.Get()) World::Current().Destroy(*r);
            if (auto a = weak.lock()) Answer(a, 0, [](Ad& x) { x.OnAdClosed.Invoke(); });
        };
    }

    std::shared_ptr<const Config> config_;
    std::weak_ptr<AdWorker> worker_;
    // Set by Destroy and read by the worker's jobs, hence atomic.
    std::atomic<bool> destroyed_{false};
    // Set by a worker job and read by IsLoaded and Show on the main thread.
    std::atomic<bool> loaded_{false};
    bool shown_ = false;   // main thread
    Ref<GameObject> card_;  // main thread
};

// Unlike the full-screen adverts, a banner can be shown many times: the first Show makes the
// strip, and later calls only switch it on and off.
class LocalBanner final : public BannerView, public LocalAd, public std::enable_shared_from_this<LocalBanner> {
public:
    using LocalAd::LocalAd;

    void LoadAd(const AdRequest&) override { Load(shared_from_this()); }

    void Show() override {
        // A Show made before the load has answered is not remembered; the game has to call it
        // again once the banner is loaded.
        if (destroyed_ || !loaded_) return;
        if (mode() == AdMode::FailShow) {
            Log::Info("the banner could not be shown");
            return;
        }
        if (GameObject* strip = card_.Get()) {
            strip->SetActive(true);
            return;
        }
        if (GameObject* strip = Open(config_->cards.banner)) {
            card_ = *strip;
        } else {
            Log::Error(kNoCard.message);
        }
    }

    void Hide() override {
        if (GameObject* strip = card_.Get()) strip->SetActive(false);
    }

    void Destroy() override {
        // The flag goes first, so a job that tests it from here on raises nothing while the strip
        // is being removed.
        destroyed_ = true;
        CloseCard();
    }
};

class LocalInterstitial final : public InterstitialAd,
                                public LocalAd,
                                public std::enable_shared_from_this<LocalInterstitial> {
public:
    using LocalAd::LocalAd;

    void LoadAd(const AdRequest&) override { Load(shared_from_this()); }
    // Nothing clears shown_, so loading the same object again does not make it showable; another
    // show needs a new advert.
    bool IsLoaded() const override { return loaded_ && !shown_ && !destroyed_; }

    void Show() override {
        auto self = shared_from_this();
        AdCard* card = ShowCard(self, config_->cards.interstitial);
        if (!card) return;
        const std::weak_ptr<LocalInterstitial> weak = self;
        // The first callback, which a rewarded advert uses for its finished countdown, stays empty
        // here. Following the advert only posts its event; the card is left up until its close.
        card->Begin(config_->settings.interstitialSeconds, false,
                    {{}, Closing(self), [weak] {
                         if (auto ad = weak.lock())
                             Answer(ad, 0, [](LocalInterstitial& a) { a.OnAdLeavingApplication.Invoke(); });
                     }});
    }

    void Destroy() override {
        destroyed_ = true;
        CloseCard();
    }
};

class LocalRewarded final : public RewardedAd, public LocalAd, public std::enable_shared_from_this<LocalRewarded> {
public:
    using LocalAd::LocalAd;

    void LoadAd(const AdRequest&) override { Load(shared_from_this()); }
    bool IsLoaded() const override { return loaded_ && !shown_ && !destroyed_; }

    void Show() override {
        auto self = shared_from_this();
        AdCard* card = ShowCard(self, config_->cards.rewarded);
        if (!card) return;
        const std::weak_ptr<LocalRewarded> weak = self;
        const Reward reward = config_->settings.reward;
        // earned when the countdown completes; a close before that earns nothing
        card->Begin(config_->settings.rewardedSeconds, true,
                    {[weak, reward] {
                         // With the default settings this runs after a countdown of 10 seconds and
                         // reports 10 of type "coin".
                         if (auto ad = weak.lock())
                             Answer(ad, 0, [reward](LocalRewarded& a) { a.OnUserEarnedReward.Invoke(reward); });
                     },
                     Closing(self), {}});
    }
};

}  // namespace

LocalAdService::LocalAdService(Settings settings, Cards cards)
    : config_(std::make_shared<const Config>(Config{std::move(settings), std::move(cards)})),
      worker_(std::make_shared<AdWorker>()) {}

// Letting go of the worker ends it and drops the answers still waiting.
LocalAdService::~LocalAdService() = default;

void LocalAdService::Initialize(const std::string& appId, std::function<void()> onReady) {
    Log::Debug(std::string("local adverts for ") + appId + ", every request: " + AdModeName(config_->settings.mode));
    if (onReady) worker_->After(0, std::move(onReady));
}

// The unit id, size and position are ignored; the strip looks as its template was authored.
std::shared_ptr<BannerView> LocalAdService::CreateBanner(const std::string&, AdSize, AdPosition) {
    return std::make_shared<LocalBanner>(config_, worker_);
}

std::shared_ptr<InterstitialAd> LocalAdService::CreateInterstitial(const std::string&) {
    return std::make_shared<LocalInterstitial>(config_, worker_);
}

std::shared_ptr<RewardedAd> LocalAdService::CreateRewarded(const std::string&) {
    return std::make_shared<LocalRewarded>(config_, worker_);
}

void LocalAdService::WaitIdle() { worker_->WaitIdle(); }

std::thread::id LocalAdService::threadId() const { return worker_->threadId(); }

const LocalAdService::Settings& LocalAdService::settings() const { return config_->settings; }

}  // namespace madobe
