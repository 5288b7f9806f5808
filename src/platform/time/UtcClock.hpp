#pragma once

#include "platform/time/DateTime.hpp"

namespace madobe {

// Where the current UTC time comes from; tests install a manual one to set the date.
class UtcClock {
public:
    virtual ~UtcClock();
    virtual DateTime Now() const = 0;
};

}  // namespace madobe
