#include "platform/time/ManualUtcClock.hpp"

#include <cmath>

namespace madobe {

ManualUtcClock::ManualUtcClock(DateTime start) : ticks_(start.ticks) {}

DateTime ManualUtcClock::Now() const { return {ticks_.load()}; }

void ManualUtcClock::Set(DateTime moment) { ticks_ = moment.ticks; }

void ManualUtcClock::Advance(double seconds) {
    AdvanceTicks(std::llround(seconds * static_cast<double>(DateTime::TicksPerSecond)));
}

void ManualUtcClock::AdvanceTicks(std::int64_t ticks) { ticks_ += ticks; }

}  // namespace madobe
