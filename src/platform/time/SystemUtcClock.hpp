#pragma once

#include "platform/time/UtcClock.hpp"

namespace madobe {

// The operating system's wall clock. The only reader of the system clock in the game.
class SystemUtcClock : public UtcClock {
public:
    DateTime Now() const override;
};

}  // namespace madobe
