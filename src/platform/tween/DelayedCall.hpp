#pragma once

#include "platform/tween/TweenHandle.hpp"

namespace madobe {

// A handle to a call the TweenService makes once after a delay of real time.
class DelayedCall : public TweenHandle {
public:
    DelayedCall() = default;

    // the call will not be made; IsActive reads whether it still waits to be made
    void Kill();

private:
    friend class TweenService;
    using TweenHandle::TweenHandle;
};

}  // namespace madobe
