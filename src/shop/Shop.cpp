#include "shop/Shop.hpp"

#include "core/GameNumbers.hpp"
#include "core/Texts.hpp"
#include "platform/tween/TweenService.hpp"
#include "shop/CatVisit.hpp"
#include "shop/ShopNode.hpp"

namespace madobe {

namespace {
constexpr float kLater = 2.0f;  // the notice follows the closing shop
}  // namespace

void Shop::NodeCriate() { list.Build<ShopNode>(1, kItems); }

void Shop::NodeCrear() { list.Clear(); }

void Shop::Toziru() {
    list.Close();
    SE(SoundEffect::kTap);
}

// The overlay covers the wait for the advert; the advert controller's handlers hide it.
void Shop::AdsPlay() {
    if (Waiting* w = waiting.Get()) w->Waitings();
    if (AdController* ads = Ads.Get()) ads->RewardStart();
}

// The way into the job: the overlay, then the interstitial, then the job scene. Nothing hides
// the overlay; it goes with the sill.
void Shop::Sabohori() {
    if (Waiting* w = waiting.Get()) w->Waitings();
    if (AdController* ads = Ads.Get()) ads->Int();
}

void Shop::SE(int n) {
    if (GamePlay* p = play.Get()) p->SE(n);
}

void Shop::Notice(const std::string& title, const std::string& body) {
    if (Message* m = message.Get()) m->MessagePrint(title, body);
}

void Shop::Ask(const std::string& text, const std::string& yes, const std::string& no) {
    if (Message* m = message.Get()) m->MessageSelect(Texts::Get("ask.title"), text, yes, no);
}

void Shop::ToggleMenu() {
    if (MenuBoard* m = menu.Get()) m->MenuOpen();
}

void Shop::Later(std::function<void(Shop&)> step) {
    const Ref<Shop> self(this);
    TweenService::Get().DelayedCall(
        kLater,
        [self, step = std::move(step)] {
            if (Shop* shop = self.Get()) step(*shop);
        },
        gameObject().id());
}

// A cat without its walk simply appears or goes.
void Shop::Cat(bool come) {
    GameManager* manager = gm.Get();
    GameObject* cat = manager ? manager->pictures.cat.Get() : nullptr;
    if (!cat) return;
    if (CatVisit* walk = cat->GetComponent<CatVisit>()) {
        come ? walk->Come() : walk->Go();
    } else {
        cat->SetActive(come);
    }
}

}  // namespace madobe
