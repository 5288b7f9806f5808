#include "platform/time/ManualUtcClock.hpp"

#include <algorithm>
#include <cmath>

namespace madobe {

ManualUtcClock::ManualUtcClock(DateTime start) : ticks_(start.ticks) {}

DateTime ManualUtcClock::Now() const { return {ticks_.load()}; }

void ManualUtcClock::Set(DateTime moment) { ticks_ = moment.ticks; }

void ManualUtcClock::Advance(double seconds) {
    const double ticks = seconds * static_cast<double>(DateTime::TicksPerSecond);
    if (std::isnan(ticks)) return;
    // beyond either end of the calendar the clock stops there (llround of it would be undefined)
    const double most = static_cast<double>(DateTime::MaxTicks);
    AdvanceTicks(std::llround(std::clamp(ticks, -most, most)));
}

// The clock stays within the moments a save can hold: 0001-01-01 to the end of the binary date
// value, never wrapping round to a moment long ago.
void ManualUtcClock::AdvanceTicks(std::int64_t ticks) {
    std::int64_t now = ticks_.load();
    std::int64_t next = 0;
    do {
        if (__builtin_add_overflow(now, ticks, &next)) next = ticks < 0 ? 0 : DateTime::MaxTicks;
        next = std::clamp<std::int64_t>(next, 0, DateTime::MaxTicks);
    } while (!ticks_.compare_exchange_weak(now, next));
}

}  // namespace madobe
