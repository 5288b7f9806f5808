#include "core/GameManager.hpp"

#include <algorithm>
#include "core/Texts.hpp"
#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/DayCount.hpp"
#include "platform/log/Log.hpp"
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

bool SlotOk(int slot, const char* save) {
    if (slot >= 0 && slot < kSlots) return true;
    Log::Error(std::string(save) + ": slot " + std::to_string(slot) + " is not 0-9");
    return false;
}

}  // namespace

const saboten::Param* GameManager::Kind(int k) const {
    if (!SabotenData || SabotenData->sheets.empty()) return nullptr;
    const auto& list = SabotenData->sheets[0].list;
    if (k < 0 || k >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(k)];
}

// ---------------------------------------------------------------- saves

void GameManager::AllSave() {
    state.WriteAll(Store());
    Store().Save();
}

void GameManager::XYSave(Ref<GameObject> cactus) {
    GameObject* obj = cactus.Get();
    const int slot = obj ? plants.SlotOf(*obj) : -1;
    if (slot < 0 || slot >= kSlots) {
        Log::Error("XYSave: not a plant with a slot of 0-9");
        return;
    }
    CactusSlot& s = state.slots[static_cast<std::size_t>(slot)];
    s.TaneX = obj->transform().localPosition.x;
    s.TaneY = obj->transform().localPosition.y;
    state.WriteXY(Store(), slot);
    Store().Save();
    SortsPos();
}

void GameManager::SizeSave(int slot, float scale) {
    if (!SlotOk(slot, "SizeSave")) return;
    state.slots[static_cast<std::size_t>(slot)].TaneSizeNow = scale;
    state.WriteSize(Store(), slot);
    Store().Save();
}

void GameManager::KindSave(int slot) {
    if (!SlotOk(slot, "KindSave")) return;
    state.WriteKind(Store(), slot);
    Store().Save();
}

void GameManager::TimeSave(int slot, DateTime moment) {
    if (!SlotOk(slot, "TimeSave")) return;
    // the slot's Times keeps the moment it was loaded with: only a restart reads it again
    SaveState::WriteTime(Store(), slot, moment.ToBinaryText());
    Store().Save();
}

void GameManager::VolSave() {
    state.WriteVol(Store());
    Store().Save();
}

void GameManager::WaterSave() {
    lastDateTime = Clock::UtcNow();
    state.waterTime = lastDateTime.ToBinaryText();
    state.WriteWater(Store());
    for (int i = 0; i < kSlots; ++i) state.WriteLove(Store(), i);  // the care the watering gave
    Store().Save();
}

void GameManager::PottedSave() {
    state.WritePotted(Store());
    Store().Save();
}

void GameManager::MoneySave() {
    state.WriteMoney(Store());
    Store().Save();
}

void GameManager::AdsSave() {
    state.adsTime = Clock::UtcNow().ToBinaryText();
    state.WriteAds(Store());
    Store().Save();
}

void GameManager::HoriSave() {
    state.horiTime = Clock::UtcNow().ToBinaryText();
    state.WriteHori(Store());
    Store().Save();
}

void GameManager::Plant(int slot, const CactusSlot& cactus) {
    if (!SlotOk(slot, "Plant")) return;
    CactusSlot& s = state.slots[static_cast<std::size_t>(slot)];
    s = cactus;
    s.Times.clear();
    SaveState::WriteTime(Store(), slot, "");
}

void GameManager::SortsPos() {
    std::vector<Ref<GameObject>>* list = plants.List();
    if (!list) return;
    auto& plants = *list;
    // a plant already gone sorts last; it keeps the comparison a strict order
    const auto height = [](const Ref<GameObject>& plant) {
        const GameObject* obj = plant.Get();
        return obj ? obj->transform().localPosition.y : -std::numeric_limits<float>::infinity();
    };
    std::sort(plants.begin(), plants.end(),
              [&](const Ref<GameObject>& a, const Ref<GameObject>& b) { return height(a) > height(b); });
    for (std::size_t k = 0; k < plants.size(); ++k) {
        if (GameObject* obj = plants[k].Get()) obj->transform().SetSiblingIndex(k);
    }
}

// ---------------------------------------------------------------- start-up

void GameManager::Start() {
    audioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    state = SaveState::Load(Store());
    if (AudioSource* player = audioSource.Get()) player->SetVolume(state.vol != 0 ? 1.0f : 0.0f);

    // Day change: the stored level falls one step per whole day since the watering. Only the
    // days no earlier start-up counted give care, and they pay one bonus; the care and the
    // moment of the bonus are saved together, so a restart the same day pays nothing again.
    const DayCount days = DayCount::Of(state, Clock::UtcNow());
    for (std::int64_t d = 1; d <= days.days; ++d) Day(d > days.counted);
    if (days.NewDay()) {
        state.bonusTime = Clock::UtcNow().ToBinaryText();
        for (int i = 0; i < kSlots; ++i) state.WriteLove(Store(), i);
        state.WriteBonus(Store());
        Store().Save();
        Bonus();
    }

    Arubaito = DayGone(state.adsTime);
    hori = DayGone(state.horiTime);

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
            events.driedOut.Invoke();
            state.water = 0;
        }
    }

    if (Image* image = pot.Get()) {
        if (state.potted < static_cast<int>(pots.size())) {
            image->sprite = pots[static_cast<std::size_t>(state.potted)];
        } else {
            Log::Error("GameManager: no pot picture " + std::to_string(state.potted) + " in pots");
        }
    }

    for (int i = 0; i < kSlots; ++i) {
        if (state.slots[static_cast<std::size_t>(i)].TaneKind < Stage::kSeed) continue;
        events.plantRestored.Invoke(i);
        SortsPos();
    }

    if (GameObject* c = cat.Get()) c->SetActive(state.Item[ItemSlot::kCatFood] == 1);

    // A save that is there but could not be read is no first launch: its player is not new.
    if (state.syokai == 0 && !Store().unread()) {
        state.syokai = 1;
        state.WriteSyokai(Store());
        state.money = kNewGameMoney;
        state.Item[ItemSlot::kPlainSoil] = 1;
        state.water = kNewGameWater;
        state.WriteWater(Store());  // the level shown now is the one the next start shows
        AllSave();
        events.firstLaunch.Invoke();
    }

    state.Item[ItemSlot::kBasicSoil] = 1;  // always owned

    events.sillChanged.Invoke();
    SoilSet();
}

void GameManager::Update() {
    time -= World::Current().clock().deltaTime();
    if (time <= 0) {
        AllSave();
        time = maxTime;
    }
    World::Current().WakeWithin(time);  // a loop asleep between frames wakes for the save
}

void GameManager::OnApplicationQuit() {
    // a bonus counted but not yet handed over is paid into the save, not lost with the window
    if (bonusDue) {
        bonusDue = false;
        wallet.Earn(Random::Range(kBonusLow, kBonusHigh));
    }
    AllSave();
}

void GameManager::Day(bool care) {
    // an edited save can hold the lowest int; one more day must not wrap it to the highest
    int& water = state.water;
    if (water > INT_MIN) --water;
    if (water != Water::kGood || !care) return;
    // the day the level leaves "あげすぎ" counts as care for every plant on the sill
    for (CactusSlot& slot : state.slots) {
        if (slot.TaneKind >= Stage::kSeed && slot.Love < CactusSlot::kMaxLove) ++slot.Love;
    }
}

void GameManager::Bonus() {
    bonusDue = true;
    events.bonusCounted.Invoke();
    const Ref<GameManager> self(this);
    TweenService::Get().DelayedCall(
        kBonusDelay,
        [self] {
            GameManager* gm = self.Get();
            if (!gm || !gm->bonusDue) return;
            gm->bonusDue = false;
            const int n = Random::Range(kBonusLow, kBonusHigh);
            gm->events.bonusPaid.Invoke(n);
            gm->wallet.Earn(n);
        },
        gameObject().id());
}

void GameManager::SoilSet() {
    const saboten* kinds = SabotenData.get();
    if (!kinds || kinds->sheets.empty() ||
        kinds->sheets[0].list.size() < static_cast<std::size_t>(SABOTEN_MAX)) {
        Log::Error("GameManager: SabotenData needs " + std::to_string(SABOTEN_MAX) +
                   " kinds in its first sheet");
    } else {
        for (int k = 0; k < SABOTEN_MAX; ++k) {
            const int s = kinds->sheets[0].list[k].soil;
            if (s >= 0 && s < kItems && state.Item[s] == 1) seed_get[k] = 1;
        }
    }

    Image* soil = SoilPict.Get();
    if (!soil) return;
    int shown = 0;
    for (int s = ItemSlot::kFirstSand; s <= ItemSlot::kLastSand; ++s) {
        if (state.Item[s] == 1) shown = s - ItemSlot::kFirstSand + 1;  // sandPict[0] is the plain soil
    }
    if (shown < static_cast<int>(sandPict.size())) {
        soil->sprite = sandPict[shown];
    } else {
        Log::Error("GameManager: no soil picture " + std::to_string(shown) + " in sandPict");
    }
}

}  // namespace madobe
