#pragma once

#include <cstdint>

#include "platform/time/DateTime.hpp"

namespace madobe {

struct SaveState;

// The whole days since the last watering, and how many of them a start-up has already
// counted: the one that paid the observation bonus (BONUS) counted every day up to it. A day
// counted once neither pays again nor gives its care again, however often the game restarts.
struct DayCount {
    bool watered = false;
    std::int64_t days = 0;     // whole days since the watering; a clock set back counts none
    std::int64_t counted = 0;  // of those, counted at an earlier start-up
    DateTime watering;

    static DayCount Of(const SaveState& state, DateTime now);

    bool NewDay() const { return days > counted; }
    // when a start-up next finds a day not yet counted (only meaningful once watered)
    DateTime NextBonus() const;
};

}  // namespace madobe
