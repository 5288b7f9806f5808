#pragma once

#include <memory>

#include "platform/time/DateTime.hpp"
#include "platform/time/UtcClock.hpp"

namespace madobe {

// The game's one way to ask the time of day. Any thread may call UtcNow.
class Clock {
public:
    static DateTime UtcNow();
    // nullptr puts the system clock back.
    static void Install(std::shared_ptr<UtcClock> clock);
};

}  // namespace madobe
