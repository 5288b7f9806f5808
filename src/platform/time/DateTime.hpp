#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace madobe {

// A moment in UTC as the save stores it: ticks of 100 ns since 0001-01-01 00:00:00.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    // the last moment the binary date value holds (ticks fill bits 0-61)
    static constexpr std::int64_t MaxTicks = (std::int64_t{1} << 62) - 1;

    std::int64_t ticks = 0;

    // Proleptic Gregorian calendar, UTC.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMicros(std::int64_t micros);

    // The binary date value: ticks in bits 0-61, the kind in bits 62-63 (1 = UTC, the only kind written).
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    // The stored text: an optional '-' and decimal digits of a signed 64-bit value, nothing else.
    static std::optional<DateTime> ParseBinaryText(std::string_view text);
    std::string ToBinaryText() const;

    std::string ToIso() const;        // 2020-01-01T00:00:00Z
    std::string ToFileStamp() const;  // 20200101T000000Z, safe in a file name
    // the moment in the player's own time zone, through strftime's format (at most 63 bytes)
    std::string ToLocalText(const char* format) const;

    double SecondsSince(DateTime earlier) const;
    // ticks from `earlier` to this moment, held at the ends of the 64-bit range rather than wrapped
    std::int64_t TicksSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace madobe
