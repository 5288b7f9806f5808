/*
 * Converts between 100 ns ticks, calendar fields, Unix time and the stored binary value. Calendar
 * conversions go through whole days counted from 1970 and shifted to year 1, while the text forms
 * split ticks back into fields with CivilFromTicks. The binary form keeps the ticks in the low 62
 * bits and the kind above them.
 */
#include "platform/time/DateTime.hpp"

#include <cstdint>

#include <charconv>
#include <cstdio>
#include <ctime>

namespace madobe {

namespace {

constexpr std::int64_t KindUtc = std::int64_t{1} << 62;
constexpr std::int64_t TicksMask = KindUtc - 1;
constexpr std::int64_t DaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01
constexpr std::int64_t UnixEpochTicks = DaysTo1970 * DateTime::TicksPerDay;

// Howard Hinnant's days_from_civil: days since 1970-01-01.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 0 and 1 January gives 306.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month, day, hour, minute, second;
};

Civil CivilFromTicks(std::int64_t ticks) {
    std::int64_t days = ticks / DateTime::TicksPerDay;
    std::int64_t rest = ticks % DateTime::TicksPerDay;
    // Division truncates toward zero, so a moment before year 1 needs rounding down: tick -1
    // becomes day -1 with the rest just short of midnight, 23:59:59.
    if (rest < 0) {
        rest += DateTime::TicksPerDay;
        --days;
    }
    const auto seconds = static_cast<int>(rest / DateTime::TicksPerSecond);

    // Howard Hinnant's civil_from_days.
    const std::int64_t z = days - DaysTo1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // The year still starts in March here, so January and February move on to the next one.
    return {yoe + era * 400 + (month <= 2), month, day, seconds / 3600, seconds / 60 % 60, seconds % 60};
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    // Widened before multiplying, so large hour counts do not overflow int.
    const std::int64_t seconds = (std::int64_t{hour} * 60 + minute) * 60 + second;
    return {days * TicksPerDay + seconds * TicksPerSecond};
}

DateTime DateTime::FromUnixMicros(std::int64_t micros) { return {UnixEpochTicks + micros * 10}; }

std::string DateTime::ToLocalText(const char* format) const {
    const std::time_t t = static_cast<std::time_t>((ticks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    // Falls back to UTC when the local time cannot be worked out.
    if (!localtime_r(&t, &local)) gmtime_r(&t, &local);
    char buf[64];
    // strftime returns 0 when the text does not fit the buffer, which makes the result empty
    // rather than cut short.
    const std::size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

std::int64_t DateTime::ToBinary() const { return KindUtc | (ticks & TicksMask); }

// The kind bits are dropped unread, so any 64-bit value gives ticks from 0 to MaxTicks; -1 gives
// MaxTicks.
DateTime DateTime::FromBinary(std::int64_t binary) { return {binary & TicksMask}; }

std::optional<DateTime> DateTime::ParseBinaryText(std::string_view text) {
    // from_chars takes exactly the stored form: no '+', no spaces, and reports overflow.
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12x" parses as 12 without an error but stops before the end. Empty
    // text fails with an error.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return FromBinary(value);
}

std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::string DateTime::ToIso() const {
    const Civil c = CivilFromTicks(ticks);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(c.year),
                  c.month, c.day, c.hour, c.minute, c.second);
    return buffer;
}

std::string DateTime::ToFileStamp() const {
    const Civil c = CivilFromTicks(ticks);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04lld%02d%02dT%02d%02d%02dZ", static_cast<long long>(c.year),
                  c.month, c.day, c.hour, c.minute, c.second);
    return buffer;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(TicksSince(earlier)) / static_cast<double>(TicksPerSecond);
}

std::int64_t DateTime::TicksSince(DateTime earlier) const {
    std::int64_t out = 0;
    if (!__builtin_sub_overflow(ticks, earlier.ticks, &out)) return out;
    // Subtracting a negative number can only overflow upward, and subtracting a positive one only
    // downward, so the sign of `earlier` picks the end.
    return earlier.ticks < 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace madobe
