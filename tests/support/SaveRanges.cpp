/*
 * Tests whether the game's state and its save stay within the ranges the game writes, answering
 * with an empty string when they do and otherwise with a message about the first value that does
 * not. Check reads the live state. CheckStore mixes two views: raw stored values for the keys the
 * autosave rewrites, and the result of SaveState::Load for the rest. Both rely on the same small
 * predicates for stage, size, position and moment, so the live state and the file are held to the
 * same limits.
 */
#include "support/SaveRanges.hpp"

#include <cmath>
#include <string>
#include <variant>

#include "core/GameLayout.hpp"
#include "core/GameNumbers.hpp"
#include "core/SaveKeys.hpp"
#include "core/SaveState.hpp"
#include "core/Wallet.hpp"
#include "platform/time/Clock.hpp"

namespace madobe {

namespace {

constexpr double kMoneySaved = Wallet::kCap;  // the most the game holds and any save writes

// The withered stage is compared on its own because it is not part of the run from empty to full.
bool GoodStage(long long kind) { return (kind >= Stage::kEmpty && kind <= Stage::kFull) || kind == Stage::kWithered; }

// The slot's position is relative to the sill, so the sill is added before comparing with half the
// 1080 by 1920 canvas. A sum of 540 in x passes and 541 fails, as do NaN and infinity.
bool OnCanvas(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x + GameLayout::kSill.x) <= 540 &&
           std::abs(y + GameLayout::kSill.y) <= 960;
}

bool GoodSize(double size) {
    // The small margin lets a size that sits exactly on a limit pass after floating-point
    // rounding.
    return std::isfinite(size) && size >= CactusSlot::kOffshootSize - 1e-6 && size <= CactusSlot::kMaxSize + 1e-6;
}

// a moment as stored: empty, or a moment no more than a day ahead of the clock
bool GoodMoment(const std::string& text) {
    if (text.empty()) return true;
    const auto moment = DateTime::ParseBinaryText(text);
    // Text that does not parse fails. The limit applies to the future only, so a moment of any age
    // passes, and one exactly a day ahead still does. The time comes from the installed Clock,
    // which a test may have set.
    return moment && moment->ticks - Clock::UtcNow().ticks <= DateTime::TicksPerDay;
}

std::string Bad(const std::string& what, double value) {
    char number[64];
    // Nine significant digits are enough to tell two floats apart; 1234567890 prints as
    // 1.23456789e+09.
    std::snprintf(number, sizeof number, "%.9g", value);
    return what + " is " + number;
}

}  // namespace

std::string SaveRanges::Check(const GameManager& gm) {
    const SaveState& s = gm.state;
    if (s.money < 0 || s.money > kMoneySaved) return Bad("money", s.money);
    if (s.water > Water::kSoaked) return Bad("water", s.water);
    if (s.pot < 0 || s.pot >= kPots) return Bad("potted", s.pot);
    if (s.sound != 0 && s.sound != 1) return Bad("vol", s.sound);
    for (int i = 0; i < kItems; ++i) {
        if (s.items[static_cast<std::size_t>(i)] != 0 && s.items[static_cast<std::size_t>(i)] != 1)
            return Bad("Item[" + std::to_string(i) + "]", s.items[static_cast<std::size_t>(i)]);
    }
    for (const std::string* moment : {&s.wateredAt, &s.rewardTakenAt, &s.jobPaidAt, &s.bonusPaidAt}) {
        if (!GoodMoment(*moment)) return "a daily moment is " + *moment;
    }
    for (int i = 0; i < kSlots; ++i) {
        const CactusSlot& slot = s.slots[static_cast<std::size_t>(i)];
        const std::string n = "slot " + std::to_string(i) + " ";
        if (!GoodStage(slot.stage)) return Bad(n + "stage", slot.stage);
        if (slot.kind < 0 || slot.kind >= kKinds) return Bad(n + "kind", slot.kind);
        if (slot.love < 0 || slot.love > CactusSlot::kMaxLove) return Bad(n + "love", slot.love);
        if (!GoodMoment(slot.grownAt)) return n + "time is " + slot.grownAt;
        // The size and position of an empty slot are not looked at, but its stage, kind, love and
        // time must be in range like those of a planted one.
        if (slot.stage == Stage::kEmpty) continue;
        if (!GoodSize(slot.size)) return Bad(n + "size", slot.size);
        if (!OnCanvas(slot.x, slot.y)) return Bad(n + "x", slot.x) + ", y " + std::to_string(slot.y);
    }
    return {};
}

std::string SaveRanges::CheckStore(const KeyValueStore& store) {
    // A missing key passes, since a save need not hold every key yet. A value of another type
    // fails even if its number would fit.
    auto integer = [&](std::string_view key, long long lo, long long hi) -> std::string {
        const StoredValue* v = store.Find(key);
        if (!v) return {};
        const auto* i = std::get_if<std::int64_t>(v);
        if (!i) return std::string(key) + " is not an integer";
        if (*i < lo || *i > hi) return Bad(std::string(key), static_cast<double>(*i));
        return {};
    };
    // Null stands for both a missing key and a value that is not a double, and the callers below
    // then skip their range check.
    auto real = [&](std::string_view key) -> const double* {
        const StoredValue* v = store.Find(key);
        return v ? std::get_if<double>(v) : nullptr;
    };
    // The keys the autosave rewrites must hold what the game writes. The others (a moment, the
    // pot, the water of the last watering) change only when the player does that again, so an
    // edited one may stay in the file: what counts there is what the game reads of it.
    const SaveState loaded = SaveState::Load(store);
    for (const std::string* read : {&loaded.wateredAt, &loaded.rewardTakenAt, &loaded.jobPaidAt, &loaded.bonusPaidAt}) {
        if (!GoodMoment(*read)) return "a daily moment reads as " + *read;
    }
    if (loaded.water < -1 || loaded.water > Water::kSoaked) return Bad("WATER reads as", loaded.water);
    if (loaded.pot < 0 || loaded.pot >= kPots) return Bad("POTTED reads as", loaded.pot);
    if (loaded.sound != 0 && loaded.sound != 1) return Bad("VOL reads as", loaded.sound);
    std::string why;
    // The assignment inside the condition keeps the complaint, so the same text that was tested is
    // returned.
    if (!(why = integer(SaveKeys::kMoney, 0, static_cast<long long>(kMoneySaved))).empty()) return why;
    for (int i = 0; i < kItems; ++i) {
        if (!(why = integer(SaveKeys::Item(i), 0, 1)).empty()) return why;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!(why = integer(SaveKeys::Kind(i), 0, Stage::kWithered)).empty()) return why;
        // The check above has settled that the key is absent or an integer in range, so an absent
        // one reads as 0 here. GoodStage then rejects numbers that lie between full and withered.
        const long long kind = store.GetInt(SaveKeys::Kind(i), 0);
        if (!GoodStage(kind)) return Bad(SaveKeys::Kind(i), static_cast<double>(kind));
        if (!(why = integer(SaveKeys::Pict(i), 0, kKinds - 1)).empty()) return why;
        if (!(why = integer(SaveKeys::Love(i), 0, CactusSlot::kMaxLove)).empty()) return why;
        if (!GoodMoment(loaded.slots[static_cast<std::size_t>(i)].grownAt)) return "TIME" + std::to_string(i) + " reads badly";
        if (kind == Stage::kEmpty) continue;
        const double* size = real(SaveKeys::SizeNow(i));
        if (size && !GoodSize(*size)) return Bad(SaveKeys::SizeNow(i), *size);
        const double* x = real(SaveKeys::X(i));
        const double* y = real(SaveKeys::Y(i));
        // The position is judged as a pair, so it is checked only when both coordinates are stored
        // as doubles.
        if (x && y && !OnCanvas(*x, *y)) return Bad(SaveKeys::X(i), *x) + ", " + Bad(SaveKeys::Y(i), *y);
    }
    return {};
}

}  // namespace madobe
