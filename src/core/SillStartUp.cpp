#include "core/SillStartUp.hpp"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "core/DayCount.hpp"
#include "core/GameManager.hpp"
#include "platform/object/World.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

constexpr float kBonusDelay = 0.8f;
constexpr int kBonusLow = 5;    // the bonus is 5 to 19 yen
constexpr int kBonusHigh = 20;  // exclusive
constexpr int kNewGameMoney = 100;
constexpr int kNewGameWater = 1;  // "ふつう"

KeyValueStore& Store() { return World::Current().store(); }

// Elapsed ticks from a stored moment to now; the text has been checked on reading.
std::int64_t TicksSince(const std::string& moment) {
    const std::optional<DateTime> then = DateTime::ParseBinaryText(moment);
    return then ? Clock::UtcNow().TicksSince(*then) : 0;
}

constexpr std::int64_t kWaterPeriod = GameManager::RESPAWN_TIME_WATER * DateTime::TicksPerDay;

// Empty: never taken, so the reward is there; else there once a whole period has gone by.
bool DayGone(const std::string& moment) { return moment.empty() || TicksSince(moment) >= kWaterPeriod; }

}  // namespace

void SillStartUp::Run(GameManager& gm) {
    SaveState& state = gm.state;
    gm.audioSource = Ref<AudioSource>(gm.gameObject().GetComponent<AudioSource>());
    state = SaveState::Load(Store());
    if (AudioSource* player = gm.audioSource.Get()) player->SetVolume(state.vol != 0 ? 1.0f : 0.0f);

    // Day change: the stored level falls one step per whole day since the watering. Only the
    // days no earlier start-up counted give care, and they pay one bonus; the care and the
    // moment of the bonus are saved together, so a restart the same day pays nothing again.
    const DayCount days = DayCount::Of(state, Clock::UtcNow());
    for (std::int64_t d = 1; d <= days.days; ++d) Day(state, d > days.counted);
    if (days.NewDay()) {
        state.bonusTime = Clock::UtcNow().ToBinaryText();
        for (int i = 0; i < kSlots; ++i) state.WriteLove(Store(), i);
        state.WriteBonus(Store());
        Store().Save();
        Bonus(gm);
    }

    gm.Arubaito = DayGone(state.adsTime);
    gm.hori = DayGone(state.horiTime);

    // Left dry too long: every grown cactus withers.
    if (state.water < 0) {
        bool withered = false;
        for (CactusSlot& slot : state.slots) {
            if (slot.TaneKind >= Stage::kCactus) {
                slot.TaneKind = Stage::kWithered;
                withered = true;
            }
        }
        if (withered) {
            gm.events.driedOut.Invoke();
            state.water = 0;
        }
    }

    gm.pictures.ShowPot(state.potted);

    for (int i = 0; i < kSlots; ++i) {
        if (state.slots[static_cast<std::size_t>(i)].TaneKind < Stage::kSeed) continue;
        gm.events.plantRestored.Invoke(i);
        gm.pictures.SortsPos();
    }

    if (GameObject* c = gm.pictures.cat.Get()) c->SetActive(state.Item[ItemSlot::kCatFood] == 1);

    // A save that is there but could not be read is no first launch: its player is not new.
    if (state.syokai == 0 && !Store().unread()) {
        state.syokai = 1;
        state.WriteSyokai(Store());
        state.money = kNewGameMoney;
        state.Item[ItemSlot::kPlainSoil] = 1;
        state.water = kNewGameWater;
        state.WriteWater(Store());  // the level shown now is the one the next start shows
        gm.saves.AllSave();
        gm.events.firstLaunch.Invoke();
    }

    state.Item[ItemSlot::kBasicSoil] = 1;  // always owned

    gm.events.sillChanged.Invoke();
    gm.SoilSet();
}

void SillStartUp::PayDueBonus(Wallet& wallet) {
    if (!bonusDue_) return;
    bonusDue_ = false;
    wallet.Earn(Random::Range(kBonusLow, kBonusHigh));
}

void SillStartUp::Day(SaveState& state, bool care) {
    // an edited save can hold the lowest int; one more day must not wrap it to the highest
    int& water = state.water;
    if (water > INT_MIN) --water;
    if (water != Water::kGood || !care) return;
    // the day the level leaves "あげすぎ" counts as care for every plant on the sill
    for (CactusSlot& slot : state.slots) {
        if (slot.TaneKind >= Stage::kSeed && slot.Love < CactusSlot::kMaxLove) ++slot.Love;
    }
}

void SillStartUp::Bonus(GameManager& gm) {
    bonusDue_ = true;
    gm.events.bonusCounted.Invoke();
    const Ref<GameManager> self(gm);
    TweenService::Get().DelayedCall(
        kBonusDelay,
        [self] {
            GameManager* gm = self.Get();
            if (!gm || !gm->startUp_.bonusDue_) return;
            gm->startUp_.bonusDue_ = false;
            const int n = Random::Range(kBonusLow, kBonusHigh);
            gm->events.bonusPaid.Invoke(n);
            gm->wallet.Earn(n);
        },
        gm.gameObject().id());
}

}  // namespace madobe
