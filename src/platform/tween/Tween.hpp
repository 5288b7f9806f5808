#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace madobe {

// A small copyable handle to one tween of the TweenService. It reads inactive once the tween
// has finished, was killed or lost its target; every call on an inactive handle does nothing.
// Set the ease and delay before the tween starts (they are read when it does).
class Tween : public TweenHandle {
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

private:
    friend class TweenService;
    using TweenHandle::TweenHandle;
};

}  // namespace madobe
