#include "mainscreen/WalletView.hpp"

#include "core/GameManager.hpp"
#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "core/Texts.hpp"
#include "mainscreen/CoinShower.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

// coins: a gain falls from the plates to the sill, a spending rises from the sill
constexpr float kGainFromY = -450, kGainToY = -745;
constexpr float kSpendFromY = -745, kSpendToY = 88;
constexpr float kCoinLeft = -380, kCoinRight = 230;
constexpr float kCoinLife = 2.0f;

}  // namespace

std::string WalletView::MoneyLabel(long long money) {
    return Texts::Format("plate.money", {{"n", GamePlay::N0(money)}});
}

int WalletView::Money() const {
    const GameManager* gm = game.Get();
    return gm ? gm->wallet.money() : 0;
}

void WalletView::Refresh() {
    if (!game) return;
    if (!count_.IsActive()) shownMoney_ = Money();
    ShowMoney(shownMoney_);
}

void WalletView::ShowMoney(int value) { SetText(MoneyText, MoneyLabel(value)); }

// The wallet has the money already; this counts the label to it and throws the coins.
void WalletView::ShowChange(int amount) {
    GamePlay* sounds = play.Get();
    if (sounds) sounds->SE(SoundEffect::kMoney);
    if (game) {
        // A count still running goes on from what the label shows now; a new one starts from
        // the money as it stood.
        if (!count_.IsActive()) shownMoney_ = Money() - amount;
        count_.Kill();
        const int target = Money();

        const Ref<WalletView> self(this);
        count_ = TweenService::Get()
                     .Int([self] { return self ? self->shownMoney_ : 0; },
                          [self](int v) {
                              if (!self) return;
                              self->shownMoney_ = v;
                              self->ShowMoney(v);
                          },
                          target, 1.0f, gameObject().id())
                     .OnComplete([self] {
                         // the count ends on the money itself, whatever else has touched it
                         if (!self || !self->game) return;
                         self->shownMoney_ = self->Money();
                         self->ShowMoney(self->shownMoney_);
                     });
    }

    // falling for income, rising for spending; a large amount in larger coins
    const CoinShower shower = CoinShower::For(amount);
    const auto coins = [&](void (WalletView::*throwOne)(const Prefab&)) {
        for (long long i = 0; i < shower.notes; ++i) (this->*throwOne)(coin_1000);
        for (long long i = 0; i < shower.hundreds; ++i) (this->*throwOne)(coin_100);
        for (long long i = 0; i < shower.tens; ++i) (this->*throwOne)(coin_10);
        for (long long i = 0; i < shower.ones; ++i) (this->*throwOne)(coin_1);
    };
    if (amount >= 1) {
        if (sounds) sounds->SE(SoundEffect::kGain);
        coins(&WalletView::CriateCoin);
    } else {
        coins(&WalletView::CriateCoin_);
    }
    if (sounds) sounds->PrintText();
}

void WalletView::CriateCoin(const Prefab& coin) { ThrowCoin(coin, kGainFromY, kGainToY, Ease::OutBounce); }

void WalletView::CriateCoin_(const Prefab& coin) { ThrowCoin(coin, kSpendFromY, kSpendToY, Ease::InBounce); }

// One coin from the template under coin_space: it moves from y `from` to `to` in 0.8-1.5 s,
// shrinks away over its last half second and the half second after, and is gone at 2 s.
void WalletView::ThrowCoin(const Prefab& coin, float from, float to, Ease ease) {
    GameObject* parent = coin_space.Get();
    if (!parent || !coin) return;
    World& world = World::Current();
    GameObject& obj = world.Instantiate(coin, &parent->transform());
    Transform& t = obj.transform();
    t.localScale = {1, 1, 0};
    t.localPosition = {Random::Range(kCoinLeft, kCoinRight), from, 0};
    const float d = Random::Range(0.8f, 1.5f);
    TweenService& tweens = TweenService::Get();
    tweens.Sequence()
        .Append(tweens.MoveLocalY(t, to, d).SetEase(ease))
        .Insert(d - 0.5f, tweens.Scale(t, {0, 0, 0}, 1.0f))
        .SetOwner(obj.id());
    world.Destroy(obj, kCoinLife);
}

}  // namespace madobe
