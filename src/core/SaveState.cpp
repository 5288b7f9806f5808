#include "core/SaveState.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "core/GameLayout.hpp"
#include "core/SaveKeys.hpp"
#include "core/Wallet.hpp"
#include "platform/log/Log.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/NumberText.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

std::string FloatText(double value) {
    std::string out = NumberText::ShortestFloat(static_cast<float>(value));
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

Stored Peek(const KeyValueStore& store, std::string_view key) {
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
    if (text.empty() || NumberText::ReadDouble(text, value) != text.size() || !std::isfinite(value)) return std::nullopt;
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
int ReadInt(const KeyValueStore& store, std::string_view key, int def, Rule rule = {}, std::optional<int> fallback = {}) {
    const Stored s = Peek(store, key);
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
float ReadFloat(const KeyValueStore& store, std::string_view key, float def, Rule rule = {}) {
    const Stored s = Peek(store, key);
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
// else reads as none. A moment more than a day ahead of the clock (an edited save, or a clock
// that was far ahead) would freeze the cacti and the daily rewards for years: it reads as now.
std::string ReadTime(const KeyValueStore& store, std::string_view key, DateTime now) {
    const Stored s = Peek(store, key);
    if (s.type == Stored::Type::Missing) return {};
    if (s.type == Stored::Type::Text && s.text.empty()) return s.text;
    if (s.type == Stored::Type::Text) {
        if (const auto moment = DateTime::ParseBinaryText(s.text)) {
            if (moment->TicksSince(now) <= DateTime::TicksPerDay) return s.text;
            const std::string clock = now.ToBinaryText();
            Log::Error("Save: " + std::string(key) + " held " + moment->ToIso() + ", more than a day ahead of the clock (" +
                       now.ToIso() + "); using the clock's moment " + clock);
            return clock;
        }
    }
    LogRepair(key, s, "empty text (no moment)");
    return {};
}

// ---------------------------------------------------------------- the game's own ranges

int StageRule(int kind) {
    if (kind < Stage::kEmpty) return Stage::kEmpty;  // no such stage: the slot is empty
    // stages 10-14 do not occur; 9 is the last cactus stage
    if (kind > Stage::kFull && kind < Stage::kWithered) return Stage::kFull;
    if (kind > Stage::kWithered) return Stage::kWithered;  // above 14 already counts as withered
    return kind;
}

float OnSill(float v, float low, float high) { return std::isnan(v) ? 0.0f : std::clamp(v, low, high); }

// The game only ever holds a positive size; the store reads an infinite one as FLT_MAX.
bool GoodSize(float size) { return std::isfinite(size) && size > 0 && size < FLT_MAX; }

// Sizes the game writes: an emptied slot's 0, a seed's 0.3, a cactus between the offshoot's
// 0.1 and the cap of 2.0. A size far outside would be drawn hundreds of windows large.
float SizeRule(int kind, float size) {
    if (kind == Stage::kEmpty) {
        if (size == 0 || (size >= CactusSlot::kOffshootSize && size <= CactusSlot::kMaxSize)) return size;
        return 0;  // as a sale leaves it; never read until the slot is filled again
    }
    if (GoodSize(size) && size >= CactusSlot::kOffshootSize && size <= CactusSlot::kMaxSize) return size;
    if (kind <= Stage::kLastSprout) return CactusSlot::kSownSize;
    if (std::isnan(size)) return CactusSlot::kOffshootSize;
    return std::clamp(size, CactusSlot::kOffshootSize, CactusSlot::kMaxSize);
}

int ZeroOrOne(int v) { return v == 1 ? 1 : 0; }
}  // namespace

void CactusSlot::Empty() {
    TaneX = 0;
    TaneY = 0;
    TanePict = 0;
    TaneSizeNow = 0;
    TaneKind = Stage::kEmpty;
    Times.clear();
}

// Every key, each repaired to the nearest value the game writes (one error line per repair),
// in the order start-up has always read them; the repaired values reach the store only
// through the ordinary saves.
SaveState SaveState::Load(const KeyValueStore& store) {
    SaveState s;
    const DateTime now = Clock::UtcNow();
    s.money = ReadInt(store, SaveKeys::kMoney, 0, [](int v) { return Wallet::Capped(v); });
    for (int i = 0; i < kSlots; ++i) {
        CactusSlot& slot = s.slots[static_cast<std::size_t>(i)];
        slot.TanePict = ReadInt(store, SaveKeys::Pict(i), 0, [](int v) { return std::clamp(v, 0, kKinds - 1); });
        // a plant stored off the sill could be neither seen nor tapped: it comes back onto it
        slot.TaneX = ReadFloat(store, SaveKeys::X(i), 0.0f, [](float v) {
            return OnSill(v, -GameLayout::kPlantHalfWidth, GameLayout::kPlantHalfWidth);
        });
        slot.TaneY = ReadFloat(store, SaveKeys::Y(i), 0.0f, [](float v) {
            return OnSill(v, GameLayout::kPlantBottom, GameLayout::kPlantTop);
        });
        slot.TaneKind = ReadInt(store, SaveKeys::Kind(i), Stage::kEmpty, StageRule);
        const int kind = slot.TaneKind;
        slot.TaneSizeNow = ReadFloat(store, SaveKeys::SizeNow(i), 1.0f, [kind](float v) { return SizeRule(kind, v); });
        slot.Times = ReadTime(store, SaveKeys::Time(i), now);
        slot.Love = ReadInt(store, SaveKeys::Love(i), 0, [](int v) { return std::clamp(v, 0, CactusSlot::kMaxLove); });
        slot.Rea = ReadInt(store, SaveKeys::Rea(i), 0) == 1;  // any other value is plainly not rare
    }
    for (int i = 0; i < kItems; ++i) s.Item[static_cast<std::size_t>(i)] = ReadInt(store, SaveKeys::Item(i), 0, ZeroOrOne);
    s.vol = ReadInt(store, SaveKeys::kVol, 1, [](int v) { return v != 0 ? 1 : 0; });
    // watering stores 0-4, or what a dry spell left below 0; every level below 0 acts alike
    s.water = ReadInt(store, SaveKeys::kWater, 0, [](int v) { return std::clamp(v, -1, static_cast<int>(Water::kSoaked)); });
    s.waterTime = ReadTime(store, SaveKeys::kWaterTime, now);
    s.adsTime = ReadTime(store, SaveKeys::kAds, now);
    s.horiTime = ReadTime(store, SaveKeys::kHori, now);
    s.bonusTime = ReadTime(store, SaveKeys::kBonus, now);
    s.potted = ReadInt(store, SaveKeys::kPotted, 0, [](int v) { return std::clamp(v, 0, kPots - 1); });
    // Only the first start-up ever writes SYOKAI, so any stored value of another type still
    // means the game has run before.
    s.syokai = ReadInt(store, SaveKeys::kSyokai, 0, [](int v) { return v == 0 ? 0 : 1; }, 1);
    return s;
}

void SaveState::WriteAll(KeyValueStore& store) {
    money = std::min(money, Wallet::kCap);  // the wallet's cap: no save holds less than the player has
    for (int i = 0; i < kSlots; ++i) {
        const CactusSlot& slot = slots[static_cast<std::size_t>(i)];
        store.SetInt(SaveKeys::Pict(i), slot.TanePict);
        store.SetInt(SaveKeys::Kind(i), slot.TaneKind);
        store.SetFloat(SaveKeys::X(i), slot.TaneX);
        store.SetFloat(SaveKeys::Y(i), slot.TaneY);
        store.SetFloat(SaveKeys::SizeNow(i), slot.TaneSizeNow);
        store.SetInt(SaveKeys::Love(i), slot.Love);
        store.SetInt(SaveKeys::Rea(i), slot.Rea ? 1 : 0);
        if (Log::Verbose()) Log::Debug("i:" + std::to_string(i) + "・サイズ：" + FloatText(slot.TaneSizeNow));
    }
    for (int i = 0; i < kItems; ++i) store.SetInt(SaveKeys::Item(i), Item[static_cast<std::size_t>(i)]);
    store.SetInt(SaveKeys::kMoney, money);
}

void SaveState::WriteXY(KeyValueStore& store, int slot) const {
    const CactusSlot& s = slots[static_cast<std::size_t>(slot)];
    store.SetFloat(SaveKeys::X(slot), s.TaneX);
    store.SetFloat(SaveKeys::Y(slot), s.TaneY);
}

void SaveState::WriteSize(KeyValueStore& store, int slot) const {
    const float size = slots[static_cast<std::size_t>(slot)].TaneSizeNow;
    store.SetFloat(SaveKeys::SizeNow(slot), size);
    if (Log::Verbose()) Log::Debug("i:" + std::to_string(slot) + "保存：" + FloatText(size));  // built only when shown
}

void SaveState::WriteKind(KeyValueStore& store, int slot) const {
    store.SetInt(SaveKeys::Kind(slot), slots[static_cast<std::size_t>(slot)].TaneKind);
}

void SaveState::WriteTime(KeyValueStore& store, int slot, const std::string& moment) {
    store.SetString(SaveKeys::Time(slot), moment);
}

void SaveState::WriteVol(KeyValueStore& store) const { store.SetInt(SaveKeys::kVol, vol); }

void SaveState::WriteWater(KeyValueStore& store) const {
    store.SetString(SaveKeys::kWaterTime, waterTime);
    store.SetInt(SaveKeys::kWater, water);
}

void SaveState::WritePotted(KeyValueStore& store) const {
    store.SetInt(SaveKeys::kPotted, potted);
    store.SetInt(SaveKeys::kMoney, money);
}

void SaveState::WriteMoney(KeyValueStore& store) {
    money = std::min(money, Wallet::kCap);  // the wallet's cap: no save holds less than the player has
    store.SetInt(SaveKeys::kMoney, money);
}

void SaveState::WriteAds(KeyValueStore& store) const { store.SetString(SaveKeys::kAds, adsTime); }

void SaveState::WriteHori(KeyValueStore& store) const { store.SetString(SaveKeys::kHori, horiTime); }

void SaveState::WriteSyokai(KeyValueStore& store) const { store.SetInt(SaveKeys::kSyokai, syokai); }

void SaveState::WriteLove(KeyValueStore& store, int slot) const {
    store.SetInt(SaveKeys::Love(slot), slots[static_cast<std::size_t>(slot)].Love);
}

void SaveState::WriteBonus(KeyValueStore& store) const { store.SetString(SaveKeys::kBonus, bonusTime); }

}  // namespace madobe
