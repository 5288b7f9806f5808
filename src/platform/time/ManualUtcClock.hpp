#pragma once

#include <atomic>
#include <cstdint>

#include "platform/time/UtcClock.hpp"

namespace madobe {

// A clock that moves only when told to, within the moments a save can hold. Atomic because the
// log reads it from other threads.
class ManualUtcClock : public UtcClock {
public:
    explicit ManualUtcClock(DateTime start = {});

    DateTime Now() const override;
    void Set(DateTime moment);
    void Advance(double seconds);
    void AdvanceTicks(std::int64_t ticks);

private:
    std::atomic<std::int64_t> ticks_;
};

}  // namespace madobe
