#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.hpp"

namespace madobe {

// A small copyable handle to one tween of the TweenService. It reads inactive once the tween
// has finished, was killed or lost its target; every call on an inactive handle does nothing.
// Set the ease and delay before the tween starts (they are read when it does).
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // seconds of real time before it starts; inside a sequence, counted from its place there
    Tween& SetDelay(float seconds);
    // after every value the tween writes
    Tween& OnUpdate(std::function<void()> callback);
    // once, after the end value has been written; never when the tween is killed or its
    // target goes away
    Tween& OnComplete(std::function<void()> callback);
    // complete: jump to the end value and run OnComplete, as if it had finished
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class TweenService;
    friend class Sequence;
    Tween(std::uint32_t world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    std::uint32_t world_ = 0;  // a handle from an earlier world never reaches a later one
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace madobe
