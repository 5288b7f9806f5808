#pragma once

#include <cstdint>

namespace madobe {

// A handle to a call the TweenService makes once after a delay of real time.
class DelayedCall {
public:
    DelayedCall() = default;

    // the call will not be made
    void Kill();
    // still waiting to be made
    bool IsActive() const;

private:
    friend class TweenService;
    DelayedCall(std::uint32_t world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    std::uint32_t world_ = 0;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace madobe
