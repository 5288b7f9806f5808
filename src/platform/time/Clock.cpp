#include "platform/time/Clock.hpp"

#include <mutex>
#include <utility>

#include "platform/time/SystemUtcClock.hpp"

namespace madobe {

namespace {

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<UtcClock> clock = std::make_shared<SystemUtcClock>();
};

// Never destroyed: the log asks the time while other statics are being torn down at exit.
ClockState& State() {
    static ClockState* state = new ClockState;
    return *state;
}

}  // namespace

DateTime Clock::UtcNow() {
    ClockState& state = State();
    std::shared_ptr<UtcClock> clock;
    {
        std::lock_guard lock(state.mutex);
        clock = state.clock;
    }
    return clock->Now();
}

void Clock::Install(std::shared_ptr<UtcClock> clock) {
    if (!clock) clock = std::make_shared<SystemUtcClock>();
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.clock = std::move(clock);
}

}  // namespace madobe
