#include "platform/time/SystemUtcClock.hpp"

#include <time.h>

#include <algorithm>
#include <limits>

namespace madobe {

DateTime SystemUtcClock::Now() const {
    // Seconds and nanoseconds as the kernel gives them: a count of nanoseconds in 64 bits (the
    // standard clock's unit here) would wrap in the year 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromUnix(now.tv_sec, now.tv_nsec);
}

DateTime SystemUtcClock::FromUnix(std::int64_t seconds, long nanoseconds) {
    const std::int64_t epoch = DateTime::FromUnixMicros(0).ticks;
    // the ticks field holds 62 bits: year 14614 and a little, far beyond any real clock
    constexpr std::int64_t most = (std::int64_t{1} << 62) - 1;
    const std::int64_t maxSeconds = (most - epoch) / DateTime::TicksPerSecond - 1;
    const std::int64_t minSeconds = -epoch / DateTime::TicksPerSecond;
    seconds = std::clamp(seconds, minSeconds, maxSeconds);
    return {epoch + seconds * DateTime::TicksPerSecond + nanoseconds / 100};
}

}  // namespace madobe
