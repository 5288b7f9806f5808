#include "core/GameManager.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

constexpr int kAllSaveMoneyCap = 9'999'999;
constexpr int kMoneySaveCap = 999'999;
constexpr float kBonusDelay = 0.8f;
constexpr const char* kWitheredText =
    "サボテンの水やりをサボりすぎてからしてしまいました。\n３日に１度は水をやった方が良いようです。";

KeyValueStore& Store() { return World::Current().store(); }

std::string FloatText(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    std::string out(text, written.ptr);
    // a whole real still reads as a real in a repair line
    if (std::isfinite(value) && out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

// ---------------------------------------------------------------- reading a hand-edited save

// What a key holds, found through the typed reads alone: a read of another type gives the
// default, so a key that answers two different defaults with them holds something else.
struct Stored {
    enum class Type { Missing, Int, Real, Text, Other };
    Type type = Type::Missing;
    int i = 0;
    float f = 0;
    std::string text;
};

Stored Peek(std::string_view key) {
    const KeyValueStore& store = Store();
    Stored s;
    if (!store.HasKey(key)) return s;
    if (const int a = store.GetInt(key, 0); a == store.GetInt(key, 1)) {
        s.type = Stored::Type::Int;
        s.i = a;
        return s;
    }
    const float x = store.GetFloat(key, 0), y = store.GetFloat(key, 1);
    if (!(x == 0 && y == 1)) {
        s.type = Stored::Type::Real;
        s.f = x;
        return s;
    }
    if (std::string t = store.GetString(key, "0"); t == store.GetString(key, "1")) {
        s.type = Stored::Type::Text;
        s.text = std::move(t);
        return s;
    }
    s.type = Stored::Type::Other;  // NULL or a blob, which the game never writes
    return s;
}

std::string Describe(const Stored& s) {
    switch (s.type) {
        case Stored::Type::Missing:
            return "missing";
        case Stored::Type::Int:
            // the store reads a larger integer as the nearest int
            if (s.i == INT_MAX) return "an integer of " + std::to_string(INT_MAX) + " or more";
            if (s.i == INT_MIN) return "an integer of " + std::to_string(INT_MIN) + " or less";
            return std::to_string(s.i);
        case Stored::Type::Real:
            return FloatText(s.f);
        case Stored::Type::Text: {
            std::string shown = s.text.size() > 40 ? s.text.substr(0, 37) + "..." : s.text;
            return "text \"" + shown + "\"";
        }
        case Stored::Type::Other:
            break;
    }
    return "a value with no readable type";
}

void LogRepair(std::string_view key, const Stored& was, const std::string& now) {
    Log::Error("Save: " + std::string(key) + " held " + Describe(was) +
               ", which the game never writes; using " + now);
}

// Numeric content of a text that is exactly a finite number.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

int NearestInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp(std::round(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

struct AsIs {
    template <class T>
    T operator()(T value) const {
        return value;
    }
};

// An int key: a real, or a text that is a number, stands for its nearest int; any other value
// of the wrong type for `fallback` (the read default unless given). Then `rule` moves it to the
// nearest value the game writes. A missing key gives the default without a word: that is an
// ordinary first read.
template <class Rule = AsIs>
int ReadInt(std::string_view key, int def, Rule rule = {}, std::optional<int> fallback = {}) {
    const Stored s = Peek(key);
    int value = def;
    switch (s.type) {
        case Stored::Type::Missing:
            return def;
        case Stored::Type::Int:
            value = s.i;
            break;
        case Stored::Type::Real:
            value = NearestInt(s.f);
            break;
        case Stored::Type::Text:
            if (const auto number = ParseNumber(s.text)) {
                value = NearestInt(*number);
            } else {
                value = fallback.value_or(def);
            }
            break;
        case Stored::Type::Other:
            value = fallback.value_or(def);
            break;
    }
    const int repaired = rule(value);
    if (s.type != Stored::Type::Int || repaired != s.i) LogRepair(key, s, std::to_string(repaired));
    return repaired;
}

float NearestFloat(double value) {
    return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX}));
}

// A float key, likewise; an int or a numeric text stands for its value.
template <class Rule = AsIs>
float ReadFloat(std::string_view key, float def, Rule rule = {}) {
    const Stored s = Peek(key);
    float value = def;
    switch (s.type) {
        case Stored::Type::Missing:
            return def;
        case Stored::Type::Int:
            value = static_cast<float>(s.i);
            break;
        case Stored::Type::Real:
            value = s.f;
            break;
        case Stored::Type::Text:
            if (const auto number = ParseNumber(s.text)) value = NearestFloat(*number);
            break;
        case Stored::Type::Other:
            break;
    }
    const float repaired = rule(value);
    const bool same =
        s.type == Stored::Type::Real && (repaired == s.f || (std::isnan(repaired) && std::isnan(s.f)));
    if (!same) LogRepair(key, s, FloatText(repaired));
    return repaired;
}

// A stored moment: the decimal text of the binary date value, or empty for none. Anything
// else reads as none.
std::string ReadTime(std::string_view key) {
    const Stored s = Peek(key);
    if (s.type == Stored::Type::Missing) return {};
    if (s.type == Stored::Type::Text && (s.text.empty() || DateTime::ParseBinaryText(s.text))) return s.text;
    LogRepair(key, s, "empty text (no moment)");
    return {};
}

// ---------------------------------------------------------------- the game's own ranges

int StageRule(int kind) {
    if (kind < 0) return 0;                  // no such stage: the slot is empty
    if (kind >= 10 && kind <= 14) return 9;  // stages 10-14 do not occur; 9 is the last cactus stage
    if (kind > 15) return 15;                // above 14 already counts as withered
    return kind;
}

// The game only ever holds a positive size; the store reads an infinite one as FLT_MAX.
bool GoodSize(float size) { return std::isfinite(size) && size > 0 && size < FLT_MAX; }

float SizeRule(int kind, float size) {
    if (kind == 0 || GoodSize(size)) return size;  // an empty slot's size is never read
    if (kind <= 5) return 0.3f;                    // a seed or sprout is sown at 0.3
    if (std::isnan(size)) return 0.1f;
    return std::clamp(size, 0.1f, 2.0f);  // a cactus lives between the offshoot size and the cap
}

// Elapsed ticks from a stored moment to now; the text has been checked on reading.
std::int64_t TicksSince(const std::string& moment) {
    const std::optional<DateTime> then = DateTime::ParseBinaryText(moment);
    return then ? Clock::UtcNow().ticks - then->ticks : 0;
}

constexpr std::int64_t kWaterPeriod = GameManager::RESPAWN_TIME_WATER * DateTime::TicksPerDay;

// Empty: never taken, so the reward is there; else there once a whole period has gone by.
bool DayGone(const std::string& moment) { return moment.empty() || TicksSince(moment) >= kWaterPeriod; }

}  // namespace

const saboten::Param* GameManager::Kind(int k) const {
    if (!SabotenData || SabotenData->sheets.empty()) return nullptr;
    const auto& list = SabotenData->sheets[0].list;
    if (k < 0 || k >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(k)];
}

// ---------------------------------------------------------------- saves

void GameManager::AllSave() {
    if (money > kAllSaveMoneyCap) money = kAllSaveMoneyCap;
    KeyValueStore& store = Store();
    for (int i = 0; i < kSlots; ++i) {
        store.SetInt(KEY_PICT[i], TanePict[i]);
        store.SetInt(KEY_KIND[i], TaneKind[i]);
        store.SetFloat(KEY_X[i], TaneX[i]);
        store.SetFloat(KEY_Y[i], TaneY[i]);
        store.SetFloat(KEY_SIZE_NOW[i], TaneSizeNow[i]);
        store.SetInt(KEY_LOVE[i], Love[i]);
        store.SetInt(KEY_REA[i], Rea[i] ? 1 : 0);
        if (Log::Verbose()) Log::Debug("i:" + std::to_string(i) + "・サイズ：" + FloatText(TaneSizeNow[i]));
    }
    for (int i = 0; i < kItems; ++i) store.SetInt(KEY_ITEM[i], Item[i]);
    store.SetInt(KEY_MONEY, money);
    store.Save();
}

void GameManager::XYSave(Ref<GameObject> cactus) {
    GameObject* obj = cactus.Get();
    const int slot = obj ? signals.SlotOf(*obj) : -1;
    if (slot < 0 || slot >= kSlots) {
        Log::Error("XYSave: not a plant with a slot of 0-9");
        return;
    }
    TaneX[slot] = obj->transform().localPosition.x;
    TaneY[slot] = obj->transform().localPosition.y;
    KeyValueStore& store = Store();
    store.SetFloat(KEY_X[slot], TaneX[slot]);
    store.SetFloat(KEY_Y[slot], TaneY[slot]);
    store.Save();
    SortsPos();
}

void GameManager::SizeSave(int slot, float scale) {
    if (slot < 0 || slot >= kSlots) {
        Log::Error("SizeSave: slot " + std::to_string(slot) + " is not 0-9");
        return;
    }
    TaneSizeNow[slot] = scale;
    Store().SetFloat(KEY_SIZE_NOW[slot], scale);
    Store().Save();
    if (Log::Verbose()) Log::Debug("i:" + std::to_string(slot) + "保存：" + FloatText(scale));  // built only when shown
}

void GameManager::TimeSave(int slot, DateTime moment) {
    if (slot < 0 || slot >= kSlots) {
        Log::Error("TimeSave: slot " + std::to_string(slot) + " is not 0-9");
        return;
    }
    Store().SetString(KEY_TIME[slot], moment.ToBinaryText());
    Store().Save();
}

void GameManager::VolSave() {
    Store().SetInt(KEY_VOL, vol);
    Store().Save();
}

void GameManager::WaterSave() {
    lastDateTime = Clock::UtcNow();
    Store().SetString(KEY_WATER_TIME, lastDateTime.ToBinaryText());
    Store().SetInt(KEY_WATER, water);
    Store().Save();
}

void GameManager::PottedSave() {
    Store().SetInt(KEY_POTTED, potted);
    Store().SetInt(KEY_MONEY, money);
    Store().Save();
}

void GameManager::MoneySave() {
    if (money > kMoneySaveCap) money = kMoneySaveCap;
    Store().SetInt(KEY_MONEY, money);
    Store().Save();
}

void GameManager::AdsSave() {
    Store().SetString(KEY_ADS, Clock::UtcNow().ToBinaryText());
    Store().Save();
}

void GameManager::HoriSave() {
    Store().SetString(KEY_HORI, Clock::UtcNow().ToBinaryText());
    Store().Save();
}

void GameManager::SortsPos() {
    std::vector<Ref<GameObject>>* list = signals.PlantList();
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

// Every key, each repaired to the nearest value the game writes (one error line per repair);
// the repaired values reach the store only through the ordinary saves.
void GameManager::Load() {
    money = ReadInt(KEY_MONEY, 0, [](int v) { return std::max(v, 0); });
    for (int i = 0; i < kSlots; ++i) {
        TanePict[i] = ReadInt(KEY_PICT[i], 0, [](int v) { return std::clamp(v, 0, SABOTEN_MAX - 1); });
        TaneX[i] = ReadFloat(KEY_X[i], 0.0f);
        TaneY[i] = ReadFloat(KEY_Y[i], 0.0f);
        TaneKind[i] = ReadInt(KEY_KIND[i], 0, StageRule);
        const int kind = TaneKind[i];
        TaneSizeNow[i] = ReadFloat(KEY_SIZE_NOW[i], 1.0f, [kind](float v) { return SizeRule(kind, v); });
        Times[i] = ReadTime(KEY_TIME[i]);
        Love[i] = ReadInt(KEY_LOVE[i], 0);
        Rea[i] = ReadInt(KEY_REA[i], 0) == 1;
    }
    for (int i = 0; i < kItems; ++i) Item[i] = ReadInt(KEY_ITEM[i], 0);
    vol = ReadInt(KEY_VOL, 1);
}

void GameManager::Start() {
    audioSource = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    Load();
    if (AudioSource* player = audioSource.Get()) player->SetVolume(vol != 0 ? 1.0f : 0.0f);

    // Day change: the stored level falls one step per whole day since the watering.
    water = ReadInt(KEY_WATER, 0);
    if (const std::string watered = ReadTime(KEY_WATER_TIME); !watered.empty()) {
        std::int64_t elapsed = TicksSince(watered);
        if (elapsed >= kWaterPeriod) {
            do {
                Day();
                elapsed -= kWaterPeriod;
            } while (elapsed >= kWaterPeriod);
            Bonus();
        }
    }

    Arubaito = DayGone(ReadTime(KEY_ADS));
    hori = DayGone(ReadTime(KEY_HORI));

    // Left dry too long: every grown cactus withers.
    if (water < 0) {
        bool withered = false;
        for (int i = 0; i < kSlots; ++i) {
            if (TaneKind[i] >= Stage::kCactus) {
                TaneKind[i] = Stage::kWithered;
                withered = true;
            }
        }
        if (withered) {
            signals.SE(SoundEffect::kWitherDry);
            signals.MessagePrint("サボテンが枯れた…", kWitheredText);
            water = 0;
        }
    }

    potted = ReadInt(KEY_POTTED, 0, [](int v) { return std::clamp(v, 0, kPots - 1); });
    if (Image* image = pot.Get()) {
        if (potted < static_cast<int>(pots.size())) {
            image->sprite = pots[potted];
        } else {
            Log::Error("GameManager: no pot picture " + std::to_string(potted) + " in pots");
        }
    }

    for (int i = 0; i < kSlots; ++i) {
        if (TaneKind[i] < Stage::kSeed) continue;
        signals.SabotenCriate_(i);
        SortsPos();
    }

    if (GameObject* c = cat.Get()) c->SetActive(Item[ItemSlot::kCatFood] == 1);

    // Only the first start-up ever writes SYOKAI, so any stored value of another type still
    // means the game has run before.
    if (ReadInt(KEY_SYOKAI, 0, AsIs{}, 1) == 0) {
        Store().SetInt(KEY_SYOKAI, 1);
        money = 100;
        Item[ItemSlot::kPlainSoil] = 1;
        water = 1;
        AllSave();
        signals.SodatekataSelect();
    }

    Item[ItemSlot::kBasicSoil] = 1;  // always owned

    signals.PrintText();
    SoilSet();
}

void GameManager::Update() {
    time -= World::Current().clock().deltaTime();
    if (time <= 0) {
        AllSave();
        time = maxTime;
    }
}

void GameManager::Day() {
    // an edited save can hold the lowest int; one more day must not wrap it to the highest
    if (water > INT_MIN) --water;
    if (water != 2) return;
    // the day the level leaves "あげすぎ" counts as care for every plant on the sill
    for (int i = 0; i < kSlots; ++i) {
        if (TaneKind[i] >= Stage::kSeed && Love[i] < INT_MAX) ++Love[i];
    }
}

void GameManager::Bonus() {
    signals.SE(SoundEffect::kConfirm);
    const Ref<GameManager> self(this);
    TweenService::Get().DelayedCall(
        kBonusDelay,
        [self] {
            GameManager* gm = self.Get();
            if (!gm) return;
            const int n = Random::Range(5, 20);
            gm->signals.MessagePrint("観察ボーナス!", "『" + std::to_string(n) +
                                                          "円』を拾った！\nサボテンを毎日観察すると良い事があるようだ。");
            gm->signals.Money(n);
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
            if (s >= 0 && s < kItems && Item[s] == 1) seed_get[k] = 1;
        }
    }

    Image* soil = SoilPict.Get();
    if (!soil) return;
    int shown = 0;
    for (int s = ItemSlot::kFirstSand; s <= ItemSlot::kLastSand; ++s) {
        if (Item[s] == 1) shown = s - ItemSlot::kFirstSand + 1;  // sandPict[0] is the plain soil
    }
    if (shown < static_cast<int>(sandPict.size())) {
        soil->sprite = sandPict[shown];
    } else {
        Log::Error("GameManager: no soil picture " + std::to_string(shown) + " in sandPict");
    }
}

}  // namespace madobe
