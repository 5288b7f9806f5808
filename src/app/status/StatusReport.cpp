/*
 * Works out from a save, the kind table and a given moment what the sill looks like now, then
 * words it for a player or for a script. StatusReport::Of does all the reckoning and stores the
 * results as plain fields and optional times; Text and Json only format those fields, so both tell
 * the same state. The save is taken as const and nothing is written back. Text shows times through
 * Local and takes its wording from the Texts table, while Json gives times in UTC.
 */
#include "app/status/StatusReport.hpp"

#include <time.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/DayCount.hpp"
#include "core/GameNumbers.hpp"
#include "core/Texts.hpp"

namespace madobe {

namespace {

constexpr std::int64_t kDay = DateTime::TicksPerDay;

// Empty text and text that does not parse both come back as nullopt, so callers treat either one
// as "never happened".
std::optional<DateTime> Moment(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return DateTime::ParseBinaryText(text);
}

// a daily reward: waiting once a day has passed since it was last taken (or it never was)
void Daily(const std::string& taken, DateTime now, bool& waiting, std::optional<DateTime>& from) {
    const std::optional<DateTime> last = Moment(taken);
    // Exactly one day already counts as waiting. A stamp later than now, after the clock was set
    // back, gives a negative difference and so does not wait.
    if (!last || now.ticks - last->ticks >= kDay) {
        waiting = true;
        return;
    }
    // Set only when the reward is not waiting; Text relies on this when it dereferences jobFrom
    // and advertFrom.
    from = DateTime{last->ticks + kDay};
}

std::string Local(DateTime moment) {
    // Ticks are counted from an earlier origin than Unix time, so the ticks of 1970-01-01 are
    // taken off before dividing down to seconds.
    const std::int64_t unixSeconds = (moment.ticks - DateTime::FromCivil(1970, 1, 1).ticks) / DateTime::TicksPerSecond;
    const time_t t = static_cast<time_t>(unixSeconds);
    tm local{};
    localtime_r(&t, &local);
    // the month's name is the nth of the table's list
    const std::string& months = Texts::Get("cli.months");
    // The month's number stands in when the table lists too few names.
    std::string month = std::to_string(local.tm_mon + 1);
    std::size_t from = 0;
    // Skips one comma for each month before this one: for March (tm_mon 2) it passes two commas
    // and stops at the start of the third name.
    for (int m = 0; m < local.tm_mon && from != std::string::npos; ++m) {
        from = months.find(',', from);
        if (from != std::string::npos) ++from;
    }
    // After the last name there is no comma; find gives npos and the substring runs to the end of
    // the list.
    if (from != std::string::npos) month = months.substr(from, months.find(',', from) - from);
    char hh[8], mm[8];
    std::snprintf(hh, sizeof hh, "%02d", local.tm_hour);
    std::snprintf(mm, sizeof mm, "%02d", local.tm_min);
    return Texts::Format("cli.moment", {{"month", month}, {"day", std::to_string(local.tm_mday)}, {"hh", hh}, {"mm", mm}});
}

std::string Yen(long long amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Works from the right so that earlier insertions do not shift later ones: 1234567 gets a
    // comma at 4, then at 1, giving 1,234,567. The sign is kept out of the digits, so it never
    // gets a comma after it.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (amount < 0 ? "-" : "") + Texts::Format("yen", {{"n", digits}});
}

std::string WaterWord(int level) {
    return Texts::Get(level >= Water::kTooDry && level <= Water::kSoaked ? "water." + std::to_string(level) : "water.below");
}

std::string StageWord(int stage) {
    // Tested first because a withered plant's stage also passes the kCactus test below.
    if (stage == Stage::kWithered) return Texts::Get("cli.stage.withered");
    if (stage >= Stage::kCactus) return Texts::Get("cli.stage.cactus");
    return Texts::Get(stage <= Stage::kSeed ? "cli.stage.seed" : "cli.stage.sprout");
}

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// an ISO 8601 UTC time, or null
nlohmann::ordered_json JsonMoment(const std::optional<DateTime>& moment) {
    return moment ? nlohmann::ordered_json(moment->ToIso()) : nlohmann::ordered_json(nullptr);
}

}  // namespace

StatusReport StatusReport::Of(const SaveState& state, const saboten& kinds, DateTime now) {
    StatusReport r;
    r.now = now;
    r.money = state.money;
    r.water = state.water;
    bool grown = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CactusSlot& s = state.slots[static_cast<std::size_t>(slot)];
        // A stage below kSeed marks an empty slot. Since these are skipped, a plant's place in the
        // list can differ from its slot, which is why the slot is stored.
        if (s.stage < Stage::kSeed) continue;
        Plant p;
        p.slot = slot;
        const auto& rows = kinds.sheets.empty() ? std::vector<saboten::Param>{} : kinds.sheets[0].list;
        // rows is a temporary copy of the table's list that lasts for this pass of the loop, so
        // row must not be kept beyond it. A kind outside the table leaves row null: the plant is
        // named "?" and cannot flower.
        const saboten::Param* row =
            s.kind >= 0 && s.kind < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(s.kind)] : nullptr;
        p.name = row ? Texts::Column(row->name, row->name_en, "saboten.json name " + std::to_string(row->id)) : "?";
        p.size = s.size;
        p.stage = s.stage;
        p.rare = s.rare;
        p.flowering = row && s.stage >= Stage::kCactus && s.stage != Stage::kWithered && s.love >= row->kobuki;
        grown = grown || (s.stage >= Stage::kCactus && s.stage != Stage::kWithered);
        r.plants.push_back(p);
    }

    if (const std::optional<DateTime> watered = Moment(state.wateredAt)) {
        r.watered = true;
        const std::int64_t elapsed = now.ticks - watered->ticks;
        const std::int64_t days = elapsed >= kDay ? elapsed / kDay : 0;  // a clock set back counts no day
        // Watered 50 hours ago at level 3: two whole days have passed, so the level is 1 and the
        // next drop comes 72 hours after the watering.
        r.water = static_cast<int>(state.water - days);
        r.nextDrop = DateTime{watered->ticks + (days + 1) * kDay};
        const DayCount count = DayCount::Of(state, now);
        r.bonusWaiting = count.NewDay();
        if (!r.bonusWaiting) r.bonusFrom = count.NextBonus();
        if (grown) {
            // Level 0 still keeps the cacti alive. From level 3 the fourth day brings it to -1,
            // hence the water + 1 days below.
            if (r.water < 0)
                r.withersAtNextStart = true;
            else
                r.withers = DateTime{watered->ticks + (static_cast<std::int64_t>(state.water) + 1) * kDay};
        }
    }
    // The daily rewards do not depend on the watering, so they are worked out even for a sill
    // never watered.
    Daily(state.jobPaidAt, now, r.jobWaiting, r.jobFrom);
    Daily(state.rewardTakenAt, now, r.advertWaiting, r.advertFrom);
    return r;
}

std::string StatusReport::Text() const {
    std::ostringstream out;
    const auto from = [](DateTime moment) { return Texts::Format("cli.from", {{"moment", Local(moment)}}); };
    out << Texts::Format("cli.head", {{"moment", Local(now)}}) << "\n";
    out << Texts::Format("cli.money", {{"money", Yen(money)}}) << "\n";
    if (!watered) {
        out << Texts::Format("cli.water.never", {{"word", WaterWord(water)}}) << "\n";
    } else {
        out << Texts::Format("cli.water", {{"word", WaterWord(water)}});
        if (nextDrop) out << Texts::Format("cli.water.drop", {{"moment", Local(*nextDrop)}, {"word", WaterWord(water - 1)}});
        out << "\n";
    }
    if (withersAtNextStart)
        out << Texts::Get("cli.wither.now") << "\n";
    else if (withers)
        out << Texts::Format("cli.wither.at", {{"moment", Local(*withers)}}) << "\n";
    // With neither a waiting bonus nor a time for one, the plants have never been watered, and the
    // line says the bonus follows watering.
    out << Texts::Format("cli.bonus", {{"when", bonusWaiting ? Texts::Get("cli.bonus.waiting")
                                                : bonusFrom    ? from(*bonusFrom)
                                                               : Texts::Get("cli.bonus.after_water")}})
        << "\n";
    out << Texts::Format("cli.job", {{"when", jobWaiting ? Texts::Get("cli.job.waiting") : from(*jobFrom)}}) << "\n";
    out << Texts::Format("cli.advert", {{"when", advertWaiting ? Texts::Get("cli.advert.waiting") : from(*advertFrom)}})
        << "\n";
    out << Texts::Format("cli.plants", {{"n", std::to_string(plants.size())}}) << "\n";
    for (const Plant& p : plants) {
        out << Texts::Format("cli.plant", {{"i", std::to_string(p.slot + 1)},
                                           {"name", p.name},
                                           {"rare", p.rare ? Texts::Get("cli.rare") : std::string()},
                                           {"stage", StageWord(p.stage)}});
        if (p.stage >= Stage::kCactus) out << Texts::Format("cli.size", {{"n", OneDecimal(p.size)}});
        if (p.flowering) out << Texts::Get("cli.flowering");
        out << "\n";
    }
    return out.str();
}

std::string StatusReport::Json() const {
    using Json = nlohmann::ordered_json;  // the keys in the order a reader expects them
    Json plantList = Json::array();
    for (const Plant& p : plants) {
        // Slots count from 0 here, while Text shows them from 1. "grown" is also true for a
        // withered cactus, so a script has to check "withered" as well. The size is rounded to one
        // decimal: 12.34 becomes 123.4, then 123, then 12.3.
        plantList.push_back({{"slot", p.slot},
                             {"kind", p.name},
                             {"stage", p.stage},
                             {"grown", p.stage >= Stage::kCactus},
                             {"withered", p.stage == Stage::kWithered},
                             {"size", std::round(static_cast<double>(p.size) * 10) / 10},
                             {"flowering", p.flowering},
                             {"rare", p.rare}});
    }
    // Times that do not apply are written as null, so the keys are the same in every report.
    const Json report = {
        {"now", now.ToIso()},
        {"money", money},
        {"water",
         {{"level", water},
          {"word", watered || (water >= 0 && water <= 4) ? WaterWord(water) : ""},
          {"watered", watered},
          {"nextDrop", JsonMoment(nextDrop)}}},
        {"wither", {{"atNextStart", withersAtNextStart}, {"from", JsonMoment(withers)}}},
        {"bonus", {{"waiting", bonusWaiting}, {"from", JsonMoment(bonusFrom)}}},
        {"job", {{"waiting", jobWaiting}, {"from", JsonMoment(jobFrom)}}},
        {"advert", {{"waiting", advertWaiting}, {"from", JsonMoment(advertFrom)}}},
        {"plants", plantList},
    };
    // a name from an edited table may be broken UTF-8: it is shown with U+FFFD, not refused
    return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace madobe
