#include "app/status/StatusReport.hpp"

#include <time.h>

#include <cstdio>
#include <sstream>

#include "core/GameNumbers.hpp"

namespace madobe {

namespace {

constexpr std::int64_t kDay = DateTime::TicksPerDay;

std::optional<DateTime> Moment(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return DateTime::ParseBinaryText(text);
}

// a daily reward: waiting once a day has passed since it was last taken (or it never was)
void Daily(const std::string& taken, DateTime now, bool& waiting, std::optional<DateTime>& from) {
    const std::optional<DateTime> last = Moment(taken);
    if (!last || now.ticks - last->ticks >= kDay) {
        waiting = true;
        return;
    }
    from = DateTime{last->ticks + kDay};
}

std::string Local(DateTime moment) {
    const std::int64_t unixSeconds = (moment.ticks - DateTime::FromCivil(1970, 1, 1).ticks) / DateTime::TicksPerSecond;
    const time_t t = static_cast<time_t>(unixSeconds);
    tm local{};
    localtime_r(&t, &local);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d月%d日 %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return buf;
}

std::string Yen(long long amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (amount < 0 ? "-" : "") + digits + "円";
}

const char* WaterWord(int level) {
    static const char* words[] = {"かわきすぎ", "ふつう", "よいあんばい", "あげすぎ", "びちゃびちゃ"};
    return level >= Water::kTooDry && level <= Water::kSoaked ? words[level] : "からから";
}

std::string StageWord(int stage) {
    if (stage == Stage::kWithered) return "枯れた";
    if (stage >= Stage::kCactus) return "サボテン";
    return stage <= Stage::kSeed ? "たね" : "め";
}

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string JsonMoment(const std::optional<DateTime>& moment) {
    return moment ? "\"" + moment->ToIso() + "\"" : "null";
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
        if (s.TaneKind < Stage::kSeed) continue;
        Plant p;
        p.slot = slot;
        const auto& rows = kinds.sheets.empty() ? std::vector<saboten::Param>{} : kinds.sheets[0].list;
        const saboten::Param* row =
            s.TanePict >= 0 && s.TanePict < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(s.TanePict)] : nullptr;
        p.name = row ? row->name : "?";
        p.size = s.TaneSizeNow;
        p.stage = s.TaneKind;
        p.rare = s.Rea;
        p.flowering = row && s.TaneKind >= Stage::kCactus && s.TaneKind != Stage::kWithered && s.Love >= row->kobuki;
        grown = grown || (s.TaneKind >= Stage::kCactus && s.TaneKind != Stage::kWithered);
        r.plants.push_back(p);
    }

    if (const std::optional<DateTime> watered = Moment(state.waterTime)) {
        r.watered = true;
        const std::int64_t elapsed = now.ticks - watered->ticks;
        const std::int64_t days = elapsed >= kDay ? elapsed / kDay : 0;  // a clock set back counts no day
        r.water = static_cast<int>(state.water - days);
        r.nextDrop = DateTime{watered->ticks + (days + 1) * kDay};
        r.bonusWaiting = days >= 1;
        if (!r.bonusWaiting) r.bonusFrom = DateTime{watered->ticks + kDay};
        if (grown) {
            if (r.water < 0)
                r.withersAtNextStart = true;
            else
                r.withers = DateTime{watered->ticks + (static_cast<std::int64_t>(state.water) + 1) * kDay};
        }
    }
    Daily(state.horiTime, now, r.jobWaiting, r.jobFrom);
    Daily(state.adsTime, now, r.advertWaiting, r.advertFrom);
    return r;
}

std::string StatusReport::Text() const {
    std::ostringstream out;
    out << "まどべ — " << Local(now) << " の窓辺\n";
    out << "お金: " << Yen(money) << "\n";
    if (!watered) {
        out << "水: " << WaterWord(water) << "（まだ水をやっていません）\n";
    } else {
        out << "水: " << WaterWord(water);
        if (nextDrop) out << "（" << Local(*nextDrop) << " に " << WaterWord(water - 1) << " になります）";
        out << "\n";
    }
    if (withersAtNextStart)
        out << "枯れる: 水が足りません。次にあそぶと育ったサボテンが枯れます。すぐに水をやりましょう\n";
    else if (withers)
        out << "枯れる: " << Local(*withers) << " までに水をやらないと、育ったサボテンが枯れます\n";
    out << "観察ボーナス: " << (bonusWaiting ? "次にあそぶともらえます" : bonusFrom ? Local(*bonusFrom) + " から" : "水をやった次の日から")
        << "\n";
    out << "アルバイト: " << (jobWaiting ? "きょうはまだできます" : Local(*jobFrom) + " から") << "\n";
    out << "広告ボーナス: " << (advertWaiting ? "きょうはまだもらえます" : Local(*advertFrom) + " から") << "\n";
    out << "サボテン: " << plants.size() << " コ\n";
    for (const Plant& p : plants) {
        out << "  " << p.slot + 1 << ". " << p.name << (p.rare ? "（レア）" : "") << "  " << StageWord(p.stage);
        if (p.stage >= Stage::kCactus) out << "  サイズ " << OneDecimal(p.size) << "ｃｍ";
        if (p.flowering) out << "  花がさいています";
        out << "\n";
    }
    return out.str();
}

std::string StatusReport::Json() const {
    std::ostringstream out;
    out << "{\"now\": \"" << now.ToIso() << "\", \"money\": " << money << ", \"water\": {\"level\": " << water
        << ", \"word\": " << JsonString(watered || (water >= 0 && water <= 4) ? WaterWord(water) : "")
        << ", \"watered\": " << (watered ? "true" : "false") << ", \"nextDrop\": " << JsonMoment(nextDrop)
        << "}, \"wither\": {\"atNextStart\": " << (withersAtNextStart ? "true" : "false")
        << ", \"from\": " << JsonMoment(withers) << "}, \"bonus\": {\"waiting\": " << (bonusWaiting ? "true" : "false")
        << ", \"from\": " << JsonMoment(bonusFrom) << "}, \"job\": {\"waiting\": " << (jobWaiting ? "true" : "false")
        << ", \"from\": " << JsonMoment(jobFrom) << "}, \"advert\": {\"waiting\": " << (advertWaiting ? "true" : "false")
        << ", \"from\": " << JsonMoment(advertFrom) << "}, \"plants\": [";
    for (std::size_t i = 0; i < plants.size(); ++i) {
        const Plant& p = plants[i];
        out << (i ? ", " : "") << "{\"slot\": " << p.slot << ", \"kind\": " << JsonString(p.name)
            << ", \"stage\": " << p.stage << ", \"grown\": " << (p.stage >= Stage::kCactus ? "true" : "false")
            << ", \"withered\": " << (p.stage == Stage::kWithered ? "true" : "false") << ", \"size\": " << OneDecimal(p.size)
            << ", \"flowering\": " << (p.flowering ? "true" : "false") << ", \"rare\": " << (p.rare ? "true" : "false") << "}";
    }
    out << "]}\n";
    return out.str();
}

}  // namespace madobe
