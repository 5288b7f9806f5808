#pragma once

#include <cstdint>

namespace madobe {

class TweenService;

// What a Tween, a Sequence and a DelayedCall share: the record of the TweenService they name,
// by its world, its index and its generation. A handle from an earlier world, or to a record
// that has ended, reaches nothing.
class TweenHandle {
public:
    bool IsActive() const { return Service() != nullptr; }

protected:
    friend class TweenService;
    TweenHandle() = default;
    TweenHandle(std::uint32_t world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}
    // the service holding the live record, or nullptr
    TweenService* Service() const;

    std::uint32_t world_ = 0;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace madobe
