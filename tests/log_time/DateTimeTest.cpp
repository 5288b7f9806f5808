/*
 * Pins down the calendar arithmetic, the text and binary forms and the clocks that the game's
 * stored moments rest on. A DateTime is a bare tick count, so the tests compare ticks from known
 * civil dates with what the conversions give, and then convert back. The clock tests feed extreme
 * values to the manual and system clocks and swap the installed clock. The installed clock and the
 * TZ variable are process-wide, so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/time/Clock.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/SystemUtcClock.hpp"
#include "platform/time/ManualUtcClock.hpp"

namespace madobe {
namespace {

// A tick is 100 ns, which makes 10,000,000 a second and 864,000,000,000 a day.
constexpr std::int64_t Day = DateTime::TicksPerDay;

TEST(DateTime, StoredExampleOfNewYear2020) {
    const DateTime moment = DateTime::FromCivil(2020, 1, 1);
    EXPECT_EQ(moment.ticks, 637134336000000000);
    // The stored form keeps the ticks in the low 62 bits and the kind in the top two. UTC is kind
    // 1, so 2^62 = 4611686018427387904 is added, giving the 5248820354427387904 expected below.
    EXPECT_EQ(moment.ToBinary(), (std::int64_t{1} << 62) + 637134336000000000);
    EXPECT_EQ(moment.ToBinaryText(), "5248820354427387904");
    EXPECT_EQ(DateTime::ParseBinaryText("5248820354427387904"), moment);
    EXPECT_EQ(moment.ToIso(), "2020-01-01T00:00:00Z");
    EXPECT_EQ(moment.ToFileStamp(), "20200101T000000Z");
}

TEST(DateTime, FromCivilKnownTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
    };
    // Ticks count from midnight on 1 January of year 1, which is 0. In 2000, January and
    // February's first 28 days make 59 days, so 29 February is day offset 59 and 1 March is 60.
    // The last row is one second short of year 10000.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 1, Day + DateTime::TicksPerSecond},
        {1970, 1, 1, 0, 0, 0, 621355968000000000},
        {2000, 1, 1, 0, 0, 0, 630822816000000000},
        {2000, 2, 29, 0, 0, 0, 630822816000000000 + 59 * Day},
        {2000, 3, 1, 0, 0, 0, 630822816000000000 + 60 * Day},
        {2020, 1, 1, 23, 59, 59, 637134336000000000 + Day - DateTime::TicksPerSecond},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s).ticks, c.ticks)
            << c.y << "-" << c.mo << "-" << c.d;
    }
}

TEST(DateTime, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    // Century years are leap years only when divisible by 400, hence 1900 and 2100 against 2000
    // and 2400.
    const Case cases[] = {{2023, false}, {2024, true},  {1900, false},
                          {2000, true},  {2100, false}, {2400, true}};
    for (const Case& c : cases) {
        // From 28 February to 1 March is two days when the 29th exists and one when it does not.
        const std::int64_t days =
            (DateTime::FromCivil(c.year, 3, 1).ticks - DateTime::FromCivil(c.year, 2, 28).ticks) / Day;
        EXPECT_EQ(days, c.leap ? 2 : 1) << c.year;
        if (c.leap) {
            EXPECT_EQ(DateTime::FromCivil(c.year, 2, 29).ToIso(),
                      std::to_string(c.year) + "-02-29T00:00:00Z");
        }
    }
}

TEST(DateTime, IsoTextAndCivilAgreeDayByDay) {
    // Walk day by day across century and leap boundaries: the text of each day must name a date
    // that converts back to the same tick count.
    DateTime day = DateTime::FromCivil(1899, 12, 25, 13, 5, 9);
    // 200,000 days are about 547 years, so the walk ends in 2447 and passes the turns of 1900,
    // 2000, 2100, 2200, 2300 and 2400. The odd time of day must survive unchanged throughout.
    for (int i = 0; i < 200'000; ++i, day.ticks += Day) {
        const std::string iso = day.ToIso();
        // The fixed width of 20 characters is what makes the substring offsets below valid.
        ASSERT_EQ(iso.size(), 20u) << iso;
        const int y = std::stoi(iso.substr(0, 4)), mo = std::stoi(iso.substr(5, 2)),
                  d = std::stoi(iso.substr(8, 2));
        ASSERT_EQ(DateTime::FromCivil(y, mo, d, 13, 5, 9), day) << iso;
        ASSERT_EQ(iso.substr(10), "T13:05:09Z");
    }
}

TEST(DateTime, UnixMicros) {
    EXPECT_EQ(DateTime::FromUnixMicros(0), DateTime::FromCivil(1970, 1, 1));
    // 1,577,836,800 seconds after the Unix epoch is the start of 2020; one microsecond is ten
    // ticks.
    EXPECT_EQ(DateTime::FromUnixMicros(1'577'836'800'000'000), DateTime::FromCivil(2020, 1, 1));
    EXPECT_EQ(DateTime::FromUnixMicros(1).ticks - DateTime::FromUnixMicros(0).ticks, 10);
}

TEST(DateTime, BinaryKindBitsAreIgnoredOnRead) {
    const std::int64_t ticks = DateTime::FromCivil(2024, 2, 29, 12).ticks;
    const std::int64_t unspecified = ticks;
    const std::int64_t utc = (std::int64_t{1} << 62) | ticks;
    // Kind 2 sets bit 63, the sign bit. The shift is done unsigned because 2 << 62 does not fit a
    // signed 64-bit value, and the result is negative.
    const std::int64_t local =
        static_cast<std::int64_t>(std::uint64_t{2} << 62 | static_cast<std::uint64_t>(ticks));
    for (const std::int64_t binary : {unspecified, utc, local})
        EXPECT_EQ(DateTime::FromBinary(binary).ticks, ticks);
    EXPECT_EQ(DateTime::FromBinary(DateTime{ticks}.ToBinary()).ticks, ticks);
}

TEST(DateTime, ParseBinaryTextAcceptsSignedDecimalOnly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ticks;
    };
    constexpr std::int64_t low62 = (std::int64_t{1} << 62) - 1;
    // Parsing keeps only the low 62 bits: -5 becomes 2^62 - 5, the largest signed value becomes
    // 2^62 - 1, and the smallest, with only its sign bit set, becomes 0. One step beyond either
    // 64-bit limit is refused instead of being clamped.
    const Case cases[] = {
        {"5248820354427387904", 637134336000000000},
        {"0", 0},
        {"007", 7},
        {"-5", -5 & low62},  // a negative value is a kind of 2 or 3: its ticks still decode
        {"9223372036854775807", low62},
        {"-9223372036854775808", 0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12a", std::nullopt},
        {"+1", std::nullopt},  // the stored form has only an optional minus sign
        {"1,000", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::ParseBinaryText(c.text);
        // Must stop the test on a mismatch, because *c.ticks below is only valid when both sides
        // hold a value.
        ASSERT_EQ(parsed.has_value(), c.ticks.has_value()) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(parsed->ticks, *c.ticks) << '"' << c.text << '"';
        }
    }
}

TEST(DateTime, TextRoundTripsForEveryTickCount) {
    // Takes both ends of the 62-bit range, since a larger count would run into the kind bits and
    // not come back.
    for (const std::int64_t ticks :
         {std::int64_t{0}, std::int64_t{1}, 637134336000000000, (std::int64_t{1} << 62) - 1}) {
        const DateTime moment{ticks};
        EXPECT_EQ(DateTime::ParseBinaryText(moment.ToBinaryText()), moment);
    }
}

TEST(DateTime, SecondsSinceAndOrder) {
    const DateTime a = DateTime::FromCivil(2024, 2, 28, 12);
    const DateTime b = DateTime::FromCivil(2024, 3, 1, 0);
    // 2024 is a leap year: 12 hours of the 28th plus the whole 29th make 36 hours, or 1.5 days.
    EXPECT_DOUBLE_EQ(b.SecondsSince(a), 1.5 * 86400);
    EXPECT_DOUBLE_EQ(a.SecondsSince(b), -1.5 * 86400);
    EXPECT_DOUBLE_EQ(DateTime{15}.SecondsSince(DateTime{0}), 1.5e-6);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, DateTime::FromCivil(2024, 2, 28, 12));
}

// Far past either end the clock stops there and a span saturates: neither wraps round to a
// moment long ago, which would wither every cactus on the sill.
TEST(DateTime, TheManualClockAndSpansStopAtTheEndsInsteadOfWrapping) {
    ManualUtcClock clock(DateTime::FromCivil(2024, 5, 1));
    // 1e12 seconds is more than 31,000 years, far past the last representable moment.
    clock.Advance(1e12);
    EXPECT_EQ(clock.Now().ticks, DateTime::MaxTicks);
    clock.AdvanceTicks(INT64_MAX);
    EXPECT_EQ(clock.Now().ticks, DateTime::MaxTicks);
    clock.Advance(-1e300);
    EXPECT_EQ(clock.Now().ticks, 0);
    clock.AdvanceTicks(INT64_MIN);
    EXPECT_EQ(clock.Now().ticks, 0);
    // The true difference is INT64_MAX + 5, which would overflow, so the span stays at the limit;
    // the next line is the mirror case.
    EXPECT_EQ(DateTime{INT64_MAX}.TicksSince(DateTime{-5}), INT64_MAX);
    EXPECT_EQ(DateTime{INT64_MIN}.TicksSince(DateTime{5}), INT64_MIN);
    EXPECT_EQ(DateTime{50}.TicksSince(DateTime{8}), 42);
}

TEST(Clock, TheSystemClockKeepsCountingPast2262) {
    // a clock counting nanoseconds in 64 bits wraps to 1677 after 2262-04-11
    EXPECT_EQ(SystemUtcClock::FromUnix(10'413'792'000, 0), DateTime::FromCivil(2300, 1, 1));
    // Nanoseconds are cut down to whole ticks: 999,999,999 / 100 gives 9,999,999. Rounding up
    // would move the moment into the next second.
    EXPECT_EQ(SystemUtcClock::FromUnix(0, 999'999'999).ticks, DateTime::FromCivil(1970, 1, 1).ticks + 9'999'999);
    EXPECT_EQ(SystemUtcClock::FromUnix(253'402'300'799, 0), DateTime::FromCivil(9999, 12, 31, 23, 59, 59));
    // a clock gone mad stays inside what a stored moment can say
    const DateTime far = SystemUtcClock::FromUnix(std::numeric_limits<std::int64_t>::max(), 0);
    // The round trip only holds if the ticks fit in the low 62 bits, since reading masks off the
    // rest.
    EXPECT_EQ(DateTime::FromBinary(far.ToBinary()), far);
    EXPECT_GE(SystemUtcClock::FromUnix(std::numeric_limits<std::int64_t>::min(), 0).ticks, 0);
}

TEST(Clock, InstalledClockSetsTheDate) {
    // The test keeps its own shared pointer so it can still move the clock after installing it.
    auto manual = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2020, 1, 1));
    Clock::Install(manual);
    EXPECT_EQ(Clock::UtcNow(), DateTime::FromCivil(2020, 1, 1));
    manual->Advance(1.5);
    EXPECT_EQ(Clock::UtcNow().ticks, 637134336000000000 + 15'000'000);
    manual->AdvanceTicks(Day);
    // The clock stands at 1.5 s past midnight; the text drops the fraction.
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2020-01-02T00:00:01Z");
    manual->Set(DateTime::FromCivil(2024, 2, 29));
    EXPECT_EQ(Clock::UtcNow(), DateTime::FromCivil(2024, 2, 29));

    // Installing null brings the system clock back, so later tests do not inherit the manual one.
    // The wide bounds below assume only that the machine's date is roughly right.
    Clock::Install(nullptr);
    const DateTime system = Clock::UtcNow();
    EXPECT_GT(system, DateTime::FromCivil(2024, 1, 1));
    EXPECT_LT(system, DateTime::FromCivil(2200, 1, 1));
}

TEST(DateTime, LocalTextFollowsThePlayersTimeZone) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because the setenv() calls below may invalidate the pointer that getenv()
    // returned.
    const std::string before = saved ? saved : "";
    const DateTime moment = DateTime::FromCivil(2025, 3, 1, 20, 15, 7);
    struct Case {
        const char* tz;
        const char* text;
    };
    // In POSIX TZ strings the sign counts westward, so JST-9 is nine hours ahead of UTC: 20:15:07
    // becomes 05:15:07 on the next day. EST5 is five hours behind, giving 15:15:07.
    for (const Case& c : {Case{"UTC0", "20250301-201507"}, Case{"JST-9", "20250302-051507"},
                          Case{"EST5", "20250301-151507"}}) {
        setenv("TZ", c.tz, 1);
        // Makes the C library read the changed variable before the conversion.
        tzset();
        EXPECT_EQ(moment.ToLocalText("%Y%m%d-%H%M%S"), c.text) << c.tz;
    }
    // A variable that was not set before is removed again rather than left behind with a value.
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace madobe
