#include "mainscreen/GamePlay.hpp"

#include <algorithm>
#include "core/Texts.hpp"
#include <climits>
#include <cstdlib>
#include <string>

#include "cacti/Tane.hpp"
#include "cacti/Tanemaki.hpp"
#include "core/GameLayout.hpp"
#include "core/GameManager.hpp"
#include "core/JobValues.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/CoinShower.hpp"
#include "mainscreen/Message.hpp"
#include "platform/log/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Fade.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {

namespace {

using GameLayout::kMenuClosedY;
using GameLayout::kMenuOpenY;
using GameLayout::kTableClosedX;
using GameLayout::kTableOpenX;

constexpr float kSlide = 1.0f;  // the board and the side panels slide for a second
// coins: a gain falls from the plates to the sill, a spending rises from the sill
constexpr float kGainFromY = -450, kGainToY = -745;
constexpr float kSpendFromY = -745, kSpendToY = 88;
constexpr float kCoinLeft = -380, kCoinRight = 230;
constexpr float kCoinLife = 2.0f;
// watering: the can comes in, tips, pours for a while and goes; the drops fall for two seconds
constexpr float kCanTipX = 293, kCanGoneX = 800;
constexpr float kPourAt = 1.4f, kOverWaterWither = 4.5f, kWaterEnd = 5.0f;
constexpr int kPours = 20, kDropsPerPour = 10;
constexpr float kDropLife = 5.0f;

std::string WaterName(int water) {
    if (water < Water::kTooDry || water > Water::kSoaked) return "";
    return Texts::Get("water." + std::to_string(water));
}

// the live plants, copied so that a plant leaving the list meanwhile does not upset the walk
std::vector<Tane*> Plants() {
    std::vector<Tane*> out;
    Tanemaki* tanemaki = Tanemaki::Instance();
    if (!tanemaki) return out;
    const std::vector<Ref<GameObject>> list = tanemaki->PlantList;
    for (const Ref<GameObject>& plant : list) {
        if (GameObject* obj = plant.Get()) {
            if (Tane* tane = obj->GetComponent<Tane>()) out.push_back(tane);
        }
    }
    return out;
}

}  // namespace

std::string GamePlay::N0(long long value) {
    const bool negative = value < 0;
    std::string digits =
        std::to_string(negative ? -(value + 1) + 1ULL : static_cast<unsigned long long>(value));
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string GamePlay::MoneyLabel(long long money) { return Texts::Format("plate.money", {{"n", N0(money)}}); }

void GamePlay::Start() {
    SE_audioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    if (GameManager* gm = GameManager::Instance(); gm && !listening_) Listen(*gm);
    if (JobValues::coins > 0) Coins();
    // the plates' words follow a switch of language at once
    hook_.Listen([this] { PrintText(); });
}

void GamePlay::Language() {
    SE(SoundEffect::kTap);
    Texts::Choose(Texts::Current() == madobe::Language::Japanese ? madobe::Language::English
                                                                   : madobe::Language::Japanese);
}

AudioSource* GamePlay::Player() {
    // start-up may ask for a sound before this component's own Start has run
    if (!SE_audioSource) SE_audioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    return SE_audioSource.Get();
}

void GamePlay::SE(int num) {
    if (num < 0 || num >= static_cast<int>(se.size()) || !se[num]) {
        Log::Error("GamePlay.SE: no sound effect " + std::to_string(num));
        return;
    }
    if (AudioSource* player = Player()) player->PlayOneShot(se[num]);
}

void GamePlay::MenuOpen() {
    SE(SoundEffect::kConfirm);
    GameObject* board = menuboad.Get();
    if (!board) return;
    Transform& t = board->transform();
    const float to = t.localPosition.y != kMenuClosedY ? kMenuClosedY : kMenuOpenY;
    TweenService::Get().MoveLocalY(t, to, kSlide);
}

void GamePlay::StateTable(int i) {
    SE(SoundEffect::kConfirm);
    if (i < 0 || i >= static_cast<int>(table.size()) || !table[i]) {
        Log::Error("GamePlay.StateTable: no panel " + std::to_string(i));
        return;
    }
    RectTransform& t = *table[i];
    const float to = t.localPosition.x != kTableOpenX ? kTableOpenX : kTableClosedX;
    TweenService::Get().MoveLocalX(t, to, kSlide);
    // the chevron turns round with the slide: it points back the way the board will go
    if (i < static_cast<int>(tableArrow.size())) {
        if (Transform* arrow = tableArrow[static_cast<std::size_t>(i)].Get())
            TweenService::Get().Rotate(*arrow, to == kTableOpenX ? 180 : 0, kSlide);
    }
}

void GamePlay::TanemakiSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(tanemaki, true);
    if (Tanemaki* sow = Tanemaki::Instance()) sow->NodeCriate();
}

void GamePlay::PottedSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(potted, true);
    if (pottedList) pottedList();
}

void GamePlay::ShopSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(shop, true);
    if (shopList) shopList();
}

void GamePlay::SodatekataSelect() {
    SE(SoundEffect::kConfirm);
    SetActive(howto, true);
}

void GamePlay::Share() {
    // the board leaves the picture before the capture
    if (GameObject* board = menuboad.Get())
        TweenService::Get().MoveLocalY(board->transform(), kMenuClosedY, 0.01f);
    SE(SoundEffect::kConfirm);
    if (startShare) startShare();
}

void GamePlay::Vol() {
    SE(SoundEffect::kConfirm);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->state.vol = gm->state.vol != 0 ? 0 : 1;
    if (AudioSource* player = gm->audioSource.Get()) player->SetVolume(gm->state.vol != 0 ? 1.0f : 0.0f);
    gm->saves.VolSave();
}

void GamePlay::OnMaus(GameObject& obj) {
    TweenService::Get().Scale(obj.transform(), {1.08f, 1.08f, 0}, 0.5f).SetEase(Ease::OutElastic);
}

void GamePlay::OutMaus(GameObject& obj) {
    TweenService::Get().Scale(obj.transform(), {1, 1, 0}, 0.5f).SetEase(Ease::OutElastic);
}

void GamePlay::PrintText() {
    const Tanemaki* sow = Tanemaki::Instance();
    const long long plants = sow ? static_cast<long long>(sow->PlantList.size()) : 0;
    SetText(CountText, Texts::Format("plate.count", {{"n", N0(plants)}}));
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // while a count runs the label belongs to it
    if (!count_.IsActive()) shownMoney_ = gm->state.money;
    ShowMoney(shownMoney_);
    SetText(WaterText, WaterName(gm->state.water));
}

void GamePlay::ShowMoney(int value) { SetText(MoneyText, MoneyLabel(value)); }

void GamePlay::Money(int amount) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (!listening_) Listen(*gm);
    if (amount > 0) {
        gm->wallet.Earn(amount);
    } else {
        gm->wallet.Spend(-amount);
    }
}

void GamePlay::Listen(GameManager& gm) {
    listening_ = true;
    const Ref<GamePlay> self(this);
    gm.wallet.changed.AddListener([self](int amount) {
        if (GamePlay* play = self.Get()) play->ShowChange(amount);
    });
}

// The wallet has the money already; this counts the label to it and throws the coins.
void GamePlay::ShowChange(int amount) {
    SE(SoundEffect::kMoney);
    if (GameManager* gm = GameManager::Instance()) {
        // A count still running goes on from what the label shows now; a new one starts from
        // the money as it stood.
        if (!count_.IsActive()) shownMoney_ = gm->state.money - amount;
        count_.Kill();
        const int target = gm->state.money;

        const Ref<GamePlay> self(this);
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
                         if (!self) return;
                         if (GameManager* manager = GameManager::Instance()) {
                             self->shownMoney_ = manager->state.money;
                             self->ShowMoney(manager->state.money);
                         }
                     });
    }

    // falling for income, rising for spending; a large amount in larger coins
    const CoinShower shower = CoinShower::For(amount);
    const auto coins = [&](void (GamePlay::*throwOne)(const Prefab&)) {
        for (long long i = 0; i < shower.notes; ++i) (this->*throwOne)(coin_1000);
        for (long long i = 0; i < shower.hundreds; ++i) (this->*throwOne)(coin_100);
        for (long long i = 0; i < shower.tens; ++i) (this->*throwOne)(coin_10);
        for (long long i = 0; i < shower.ones; ++i) (this->*throwOne)(coin_1);
    };
    if (amount >= 1) {
        SE(SoundEffect::kGain);
        coins(&GamePlay::CriateCoin);
    } else {
        coins(&GamePlay::CriateCoin_);
    }
    PrintText();
}

void GamePlay::CriateCoin(const Prefab& coin) { ThrowCoin(coin, kGainFromY, kGainToY, Ease::OutBounce); }

void GamePlay::CriateCoin_(const Prefab& coin) { ThrowCoin(coin, kSpendFromY, kSpendToY, Ease::InBounce); }

// One coin from the template under coin_space: it moves from y `from` to `to` in 0.8-1.5 s,
// shrinks away over its last half second and the half second after, and is gone at 2 s.
void GamePlay::ThrowCoin(const Prefab& coin, float from, float to, Ease ease) {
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

void GamePlay::Coins() {
    SE(SoundEffect::kConfirm);
    const Ref<GamePlay> self(this);
    TweenService::Get().DelayedCall(
        0.8f,
        [self] {
            if (!self) return;
            const int earned = JobValues::coins;
            if (Message* message = Message::Instance()) {
                message->MessagePrint(Texts::Get("notice.pay.title"),
                                      Texts::Format("notice.pay.text", {{"n", std::to_string(earned)}}));
            }
            JobValues::coins = 0;
            // the pay and the day's stamp go into one commit
            if (GameManager* gm = GameManager::Instance()) {
                gm->wallet.Earn(earned);
                gm->hori = false;
                gm->saves.HoriSave();
            }
        },
        gameObject().id());
}

void GamePlay::Water() {
    if (zyouro_siyou) return;
    MenuOpen();
    zyouro_siyou = true;

    TweenService& tweens = TweenService::Get();
    const Ref<GamePlay> self(this);
    const ObjectId owner = gameObject().id();
    GameManager* gm = GameManager::Instance();
    if (gm) {
        int& water = gm->state.water;
        if (water == Water::kTooDry || water == Water::kNormal || water == Water::kGood) {
            water = water == Water::kGood ? Water::kTooMuch : Water::kGood;
            // kept in the slot too: WaterSave stores it with the level, so a restart keeps it
            for (Tane* tane : Plants()) {
                if (tane->kind < Stage::kCactus) continue;
                tane->love = std::min(tane->love + 1, CactusSlot::kMaxLove);
                if (tane->number >= 0 && tane->number < kSlots)
                    gm->state.slots[static_cast<std::size_t>(tane->number)].Love = tane->love;
            }
        } else if (water >= Water::kTooMuch) {
            water = Water::kSoaked;
            // Decided and saved now, so that closing the game before the can has finished
            // does not save the cacti: the next start restores them withered.
            bool doomed = false;
            for (Tane* tane : Plants()) {
                if (tane->kind < Stage::kCactus) continue;
                tane->withering = true;
                gm->state.slots[static_cast<std::size_t>(tane->number)].TaneKind = Stage::kWithered;
                doomed = true;
            }
            if (doomed) gm->saves.AllSave();
            tweens.DelayedCall(
                kOverWaterWither,
                [self] {
                    if (self) self->Kareru();
                },
                owner);
        }
    }

    if (GameObject* can = zyouro.Get()) {
        can->SetActive(true);
        Transform& t = can->transform();
        tweens.Sequence()
            .Append(tweens.MoveLocalX(t, kCanTipX, 1.0f))
            .Append(tweens.Rotate(t, 20, 0.5f))
            .AppendInterval(1.5f)
            .Append(tweens.Rotate(t, 0, 0.5f))
            .Append(tweens.MoveLocalX(t, kCanGoneX, 1.0f))
            .SetOwner(can->id());
    }

    tweens.DelayedCall(
        kPourAt,
        [self] {
            if (self) self->Pour();
        },
        owner);
    if (gm) gm->saves.WaterSave();
    tweens.DelayedCall(
        kWaterEnd,
        [self] {
            if (self) self->WaterEnd();
        },
        owner);
}

void GamePlay::Pour() {
    SE(SoundEffect::kWater1);
    SE(SoundEffect::kWater2);
    const Ref<GamePlay> self(this);
    for (int i = 0; i < kPours; ++i) {
        TweenService::Get().DelayedCall(
            0.1f * static_cast<float>(i),
            [self] {
                if (self) self->Drops();
            },
            gameObject().id());
    }
}

void GamePlay::Drops() {
    GameObject* parent = space.Get();
    if (!parent || !mizu) return;
    World& world = World::Current();
    TweenService& tweens = TweenService::Get();
    for (int i = 0; i < kDropsPerPour; ++i) {
        GameObject& drop = world.Instantiate(mizu, &parent->transform());
        Transform& t = drop.transform();
        const float x0 = Random::Range(-30.0f, 30.0f);
        const float y0 = Random::Range(600.0f, 630.0f);
        t.localPosition = {x0, y0, 0};
        const float s = Random::Range(0.1f, 0.5f);
        t.localScale = {s, s, 0};
        const float u = Random::Range(-500.0f, 500.0f);
        const float v = Random::Range(200.0f, -45.0f);
        Sequence fall = tweens.Sequence().Append(tweens.MoveLocal(t, {x0 + u, v, 0}, 2.0f));
        if (Image* image = drop.GetComponentInChildren<Image>(true)) fall.Join(Fade::Alpha(*image, 0, 5.5f));
        fall.SetOwner(drop.id());
        world.Destroy(drop, kDropLife);
    }
}

void GamePlay::WaterEnd() {
    if (AudioSource* player = Player()) {
        player->Stop();
        // Stop leaves one-shots playing; a player that is switched off cuts them all
        if (player->enabled()) {
            player->SetEnabled(false);
            player->SetEnabled(true);
        }
    }
    zyouro_siyou = false;
    SetActive(zyouro, false);
    PrintText();
}

void GamePlay::Kareru() {
    bool withered = false;
    // the plants the watering doomed; one sold meanwhile has left the sill
    for (Tane* tane : Plants()) {
        if (!tane->withering) continue;
        tane->Kareta();
        withered = true;
    }
    if (!withered) return;
    SE(SoundEffect::kLoss);
    if (Message* message = Message::Instance()) {
        message->MessagePrint(Texts::Get("notice.withered.title"), Texts::Get("notice.too_much.text"));
    }
}

}  // namespace madobe
