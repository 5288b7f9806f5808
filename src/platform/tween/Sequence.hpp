#pragma once

#include <cstdint>
#include <functional>

#include "platform/object/ObjectId.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace madobe {

// A handle to a timeline of tweens, pauses and callbacks run by the TweenService. Build it
// in one go: the steps are laid out when it starts (at the next tween phase), and steps
// added after that are refused. A tween put into a sequence no longer runs on its own, and
// its delay counts from its place in the timeline.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // after everything appended so far has ended
    Sequence& Append(Tween tween);
    // together with the previously appended step, starting when it starts
    Sequence& Join(Tween tween);
    // at a fixed time from the start of the sequence
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // once, when the whole timeline has run; never when it is killed or ends quietly
    Sequence& OnComplete(std::function<void()> callback);
    // the sequence ends quietly when this object is destroyed
    Sequence& SetOwner(ObjectId owner);
    // stops it and all its tweens where they are, without callbacks
    void Kill();

private:
    friend class TweenService;
    using TweenHandle::TweenHandle;
};

}  // namespace madobe
