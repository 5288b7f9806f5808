#pragma once

#include <cstdint>

#include "platform/time/UtcClock.hpp"

namespace madobe {

// The operating system's wall clock. The only reader of the system clock in the game.
class SystemUtcClock : public UtcClock {
public:
    DateTime Now() const override;
    // The moment `seconds` + `nanoseconds` after 1970-01-01 UTC, kept inside what the save can hold.
    static DateTime FromUnix(std::int64_t seconds, long nanoseconds);
};

}  // namespace madobe
