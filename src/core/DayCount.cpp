/*
 * Turns the saved watering and bonus moments into whole days by tick arithmetic; an empty or
 * unreadable watering returns the default count, under which NewDay is false.
 */
#include "core/DayCount.hpp"

#include <algorithm>
#include <optional>

#include "core/SaveState.hpp"

namespace madobe {

DayCount DayCount::Of(const SaveState& state, DateTime now) {
    DayCount c;
    const std::optional<DateTime> watered = DateTime::ParseBinaryText(state.wateredAt);
    if (state.wateredAt.empty() || !watered) return c;
    c.watered = true;
    c.watering = *watered;
    const std::int64_t elapsed = now.TicksSince(*watered);
    c.days = elapsed >= DateTime::TicksPerDay ? elapsed / DateTime::TicksPerDay : 0;
    // a bonus from before this watering counted the days of an earlier one
    if (const std::optional<DateTime> paid = DateTime::ParseBinaryText(state.bonusPaidAt);
        !state.bonusPaidAt.empty() && paid && paid->ticks >= watered->ticks) {
        c.counted = (paid->ticks - watered->ticks) / DateTime::TicksPerDay;
    }
    return c;
}

// Days 0 and counted 3, as after a clock set back, give the watering plus 4 days.
DateTime DayCount::NextBonus() const {
    return DateTime{watering.ticks + (std::max(days, counted) + 1) * DateTime::TicksPerDay};
}

}  // namespace madobe
