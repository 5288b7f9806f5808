#include "platform/time/SystemUtcClock.hpp"

#include <chrono>
#include <ratio>

namespace madobe {

DateTime SystemUtcClock::Now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {DateTime::FromUnixMicros(0).ticks + sinceEpoch.count()};
}

}  // namespace madobe
